/*
 * Reads the service record of one radio or of several. With one port the record is read into
 * env.ws and printed as aligned fields or JSON; with more ports RunFleet reads each radio and a
 * callback prints that radio's record, indented, from the fleet's own workspace for that index.
 * JSON output is refused for several ports.
 */
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "cli/fleet_session.h"
#include "cli/radio_session.h"
#include "core/common/json_text.h"

namespace veltro::cli {

namespace {

constexpr const char* kCommand = "info";

using Fields = std::vector<std::pair<std::string, std::string>>;

// The information read does not look at the identification, so only the
// radio's service record is shown.
Fields Describe(const core::RadioInfoRecord& info) {
  // InfoStr3 is shown as it is; the text fields pass through Cut first.
  Fields fields = {
      {"salesArea", info.InfoStr3},
      {"serialNumber", info.InfoText2.Cut()},
      {"factoryDate", info.InfoText3.Cut()},
      {"repairDate", info.InfoText4.Cut()},
      {"repairReason", info.InfoText96.Cut()},
      {"productionBatch", info.InfoText8.Cut()},
      {"customerCode", info.InfoText4c.Cut()},
  };
  // The four names pair by index with DealerText entries 0 to 3.
  const char* dealer[] = {"dealerCode", "stockInTime", "saleTime", "handledBy"};
  for (int i = 0; i < 4; ++i) fields.emplace_back(dealer[i], info.DealerText[static_cast<std::size_t>(i)].Cut());
  return fields;
}

void PrintFields(const Fields& fields, const char* indent) {
  for (const auto& [name, value] : fields)
    std::printf("%s%-16s %s\n", indent, (name + ":").c_str(), Printable(value).c_str());
}

}  // namespace

int RunInfo(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"--port", "--trace"}, {"--json"}, error);
  if (!args) return UsageError(error, kCommand);
  if (!args->positional().empty()) return UsageError("unexpected argument " + args->positional().front(), kCommand);
  RadioOptions radio;
  if (const std::string problem = ReadRadioOptions(*args, radio); !problem.empty())
    return UsageError(problem, kCommand);

  CliEnvironment env;
  // More than one --port switches to the fleet path; JSON is refused there before any radio is
  // contacted.
  if (radio.ports.size() > 1) {
    if (args->Flag("--json")) return UsageError("--json works with one --port only", kCommand);
    // The callback gets each radio's index and reads that radio's record from its workspace in the
    // fleet, not from env.ws.
    return RunFleet(env, radio, core::LinkOperation::ReadInfo, false, {}, [](platform::FleetRunner& fleet, int index) {
      PrintFields(Describe(fleet.workspace(index).RadioInfo), "    ");
    });
  }
  core::LinkMemory memory;
  if (!RunRadioSession(env, memory, radio, core::LinkOperation::ReadInfo)) return 1;

  const Fields fields = Describe(env.ws.RadioInfo);
  if (args->Flag("--json")) {
    std::string json = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // A comma goes before every field but the first, so the object has no trailing comma.
      if (i) json += ",";
      json += "\n  " + core::JsonString(fields[i].first) + ": ";
      json += core::JsonString(fields[i].second);
    }
    json += "\n}\n";
    std::fputs(json.c_str(), stdout);
  } else {
    PrintFields(fields, "");
  }
  return 0;
}

}  // namespace veltro::cli
