// veltro-cli export DOC.dat -o FILE.csv [--all-fields]: the channel table as a
// channel list that other programs and spreadsheets read.
#include <cstdio>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/interchange/channel_export.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "export";
}  // namespace

int RunExport(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"-o"}, {"--all-fields"}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 1) return UsageError("exactly one document file is expected", kCommand);
  const auto out = args->Value("-o");
  if (!out) return UsageError("the output file (-o FILE.csv) is missing", kCommand);
  // Checked before the document is opened, so the atomic write below can never land on the
  // document itself.
  if (SameFile(args->positional().front(), *out)) return UsageError("the output would replace the document", kCommand);

  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, args->positional().front())) return status;
  const std::string csv = core::ChannelsAsCsv(env.ws.document, args->Flag("--all-fields"));
  // The CSV text goes to the file store as bytes; a failed write is reported with message 9002 and
  // the store's context.
  if (const auto written = env.files.WriteAtomic(*out, core::Bytes(csv.begin(), csv.end())); !written) {
    return FailWith(env, 9002, written.error().context);
  }
  // The summary goes to stderr, and the count comes from ExportableChannelCount on the document,
  // not from the written rows.
  std::fprintf(stderr, "%d channels written to %s\n", core::ExportableChannelCount(env.ws.document),
               Printable(*out).c_str());
  return 0;
}

}  // namespace veltro::cli
