// veltro-cli import DOC.dat FILE.csv [--dry-run] [--json]: the channels of a
// channel list into the document by Location, with a report of every row.
#include <cstdio>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/interchange/channel_import.h"
#include "core/interchange/csv_table.h"
#include "core/interchange/import_report_text.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "import";
}  // namespace

int RunImport(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {}, {"--dry-run", "--json"}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 2) return UsageError("a document file and a channel list are expected", kCommand);
  const std::string& docPath = args->positional()[0];
  const std::string& listPath = args->positional()[1];

  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, docPath)) return status;
  // The read is capped at kMaxCsvBytes.
  const auto bytes = env.files.Read(listPath, core::kMaxCsvBytes);
  if (!bytes) return FailWith(env, 9002, bytes.error().context);
  const std::string text(bytes->begin(), bytes->end());

  CliPrompter prompter(env);
  // Questions during import are answered No or Cancel by the default policy; OK-only messages
  // become warnings.
  const core::ChannelContext ctx{env.ws, prompter};
  // With --dry-run PreviewImport works from the workspace and no prompter; only ImportChannels
  // changes env.ws.
  const auto report = args->Flag("--dry-run") ? core::PreviewImport(text, env.ws) : core::ImportChannels(text, ctx);
  if (!report) return FailWithText(listPath + ": not a channel list: " + report.error().context);

  const std::string shown = args->Flag("--json") ? core::ImportReportJson(*report) : core::ImportReportText(*report);
  // fwrite writes the report's exact size, so a NUL inside the text does not cut it short as fputs
  // would.
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  // The report is printed first, so the reason for each rejected row is shown even when nothing
  // was stored and nothing is saved.
  if (!report->AnyStored()) return FailWithText(listPath + ": no row could be imported; the document is unchanged");
  // A dry run never saves, even when rows would be stored.
  if (args->Flag("--dry-run")) return 0;
  return SaveDocumentOrFail(env, docPath);
}

}  // namespace veltro::cli
