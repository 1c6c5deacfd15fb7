/*
 * Opens a document, builds the radio image in the workspace and writes it atomically to the output
 * file.
 */
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/document/image_codec.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "encode";
}  // namespace

int RunEncode(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"-o"}, {}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 1) return UsageError("exactly one document file is expected", kCommand);
  const auto out = args->Value("-o");
  if (!out) return UsageError("the output file (-o IMAGE.bin) is missing", kCommand);

  const std::string& docPath = args->positional().front();
  // The image would replace the document it is made from.
  if (SameFile(docPath, *out))
    return UsageError("the output (-o) and the document would be the same file: " + *out, kCommand);

  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, docPath)) return status;

  // The bytes written are env.ws.image after ClearImage and EncodeImage; encoded is looked at only
  // for failure.
  core::ClearImage(env.ws);
  const auto encoded = core::EncodeImage(env.ws);
  if (!encoded) return FailWithText(docPath + ": cannot build the radio image: " + encoded.error().context);

  const auto written = env.files.WriteAtomic(*out, core::Bytes(env.ws.image.begin(), env.ws.image.end()));
  if (!written) return FailWith(env, 9002, written.error().context);
  return 0;
}

}  // namespace veltro::cli
