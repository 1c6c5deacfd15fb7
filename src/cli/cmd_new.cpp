/*
 * Creates a new document of the program's model in a chosen band and saves it to the output file.
 * The band code is checked against the bands the model offers before any state is built, and the
 * model, band and band edges are set in the workspace before NewDocument runs.
 */
#include <algorithm>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/document/catalogue.h"
#include "core/document/new_document.h"
#include "platform/system_date.h"

namespace veltro::cli {

namespace {

constexpr const char* kCommand = "new";

bool IsDigits(const std::string& text) {
  // At most four digits keeps std::stoi from overflowing, so "12345" is rejected as not a band
  // code.
  return !text.empty() && text.size() <= 4 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string OfferedBandCodes() {
  std::string codes;
  for (const auto& text : core::BandsOfModel(core::kModelId)) {
    // Codes are listed as "code (text)" joined by ", ", for use in the usage error.
    codes += (codes.empty() ? "" : ", ") + std::to_string(core::BandCode(text)) + " (" + text + ")";
  }
  return codes;
}

}  // namespace

int RunNew(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"-o", "--band"}, {}, error);
  if (!args) return UsageError(error, kCommand);
  if (!args->positional().empty()) return UsageError("unexpected argument " + args->positional().front(), kCommand);
  const auto out = args->Value("-o");
  if (!out) return UsageError("the output file (-o OUT.dat) is missing", kCommand);

  std::string bandText = core::BandText(0);
  if (const auto code = args->Value("--band")) {
    const auto offered = core::BandsOfModel(core::kModelId);
    // A code that is not digits gives empty text and fails the same way as one the model does not
    // offer.
    bandText = IsDigits(*code) ? core::BandText(std::stoi(*code)) : "";
    if (bandText.empty() || std::find(offered.begin(), offered.end(), bandText) == offered.end()) {
      return UsageError(
          "band code " + *code + " is not offered by " + core::kModelDisplay + "; use " + OfferedBandCodes(), kCommand);
    }
  }

  CliEnvironment env;
  // Model and band are set before UpdateBandEdges and NewDocument, which are given env.ws.current
  // and env.ws.
  env.ws.current.CurModelName = core::kModelId;
  env.ws.current.CurBandText = bandText;
  core::UpdateBandEdges(env.ws.current);
  CliPrompter prompter(env);
  core::NewDocument(env.ws, env.DocumentIo(prompter), platform::SystemToday());
  return SaveDocumentOrFail(env, *out);
}

}  // namespace veltro::cli
