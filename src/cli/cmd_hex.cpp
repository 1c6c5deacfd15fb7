#include <cstdio>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/document/image_codec.h"
#include "core/factory/hex_listing.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "hex";
}  // namespace

// The memory image a write of the document would send, as the hex view lists
// it: one line per 16 bytes, the address, a space and the bytes.
int RunHex(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {}, {}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 1) return UsageError("exactly one document file is expected", kCommand);

  const std::string& docPath = args->positional().front();
  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, docPath)) return status;
  const auto image = core::EncodedImageOf(env.ws);
  if (!image) return FailWithText(docPath + ": cannot build the radio image: " + image.error().context);

  for (int line = 0; line < core::HexLineCount(image->size()); ++line) {
    std::printf("%s %s\n", core::HexAddressText(line).c_str(), core::HexBytesText(*image, line).c_str());
  }
  return 0;
}

}  // namespace veltro::cli
