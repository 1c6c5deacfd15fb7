#include <algorithm>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/document/catalogue.h"
#include "core/document/image_codec.h"
#include "core/document/new_document.h"
#include "platform/system_date.h"

namespace veltro::cli {

namespace {

constexpr const char* kCommand = "decode";
// Read this much at most, so the size of a wrong file can be named.
constexpr std::size_t kImageReadLimit = 16 << 20;

// Without a base document the image is decoded over a new document of the
// band the image names (when the model offers it), so the document-only
// values such as the test frequencies suit that band.
void StartFromNewDocument(CliEnvironment& env, const core::RadioImage& image) {
  std::string bandText = core::BandText(image[core::image_offset::kBand]);
  const auto offered = core::BandsOfModel(core::kModelId);
  if (std::find(offered.begin(), offered.end(), bandText) == offered.end()) bandText = core::BandText(0);
  env.ws.current.CurModelName = core::kModelId;
  env.ws.current.CurBandText = bandText;
  core::UpdateBandEdges(env.ws.current);
  CliPrompter prompter(env);
  core::NewDocument(env.ws, env.DocumentIo(prompter), platform::SystemToday());
}

}  // namespace

int RunDecode(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"-o", "--base"}, {}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 1) return UsageError("exactly one image file is expected", kCommand);
  const auto out = args->Value("-o");
  if (!out) return UsageError("the output file (-o OUT.dat) is missing", kCommand);

  const std::string& imagePath = args->positional().front();
  // The document would replace the image it is made from.
  if (SameFile(imagePath, *out))
    return UsageError("the output (-o) and the image would be the same file: " + *out, kCommand);

  CliEnvironment env;
  const auto bytes = env.files.Read(imagePath, kImageReadLimit);
  if (!bytes) return FailWith(env, 9002, bytes.error().context);
  if (bytes->size() != static_cast<std::size_t>(core::kImageSize)) {
    return FailWith(env, 9002,
                    imagePath + ": a radio image has " + std::to_string(core::kImageSize) + " bytes, this file has " +
                        std::to_string(bytes->size()));
  }
  core::RadioImage image{};
  std::copy(bytes->begin(), bytes->end(), image.begin());

  if (const auto base = args->Value("--base")) {
    if (const int status = OpenDocumentOrFail(env, *base)) return status;
  } else {
    StartFromNewDocument(env, image);
  }
  env.ws.image = image;
  core::DecodeImage(env.ws);
  return SaveDocumentOrFail(env, *out);
}

}  // namespace veltro::cli
