#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "cli/fleet_session.h"
#include "cli/radio_session.h"
#include "core/link/fleet_report.h"
#include "core/link/read_result.h"
#include "platform/atomic_file.h"
#include "platform/system_date.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "read";

// Several radios: one document per radio in the folder `folder`, named by
// port and the time its read ended.
int ReadSeveral(CliEnvironment& env, const RadioOptions& radio, const std::string& folder) {
  const QFileInfo info(QString::fromStdString(folder));
  if (!info.isDir() && !QDir().mkpath(info.filePath()))
    return FailWithText("cannot make the folder " + folder + " for the documents");
  return RunFleet(
      env, radio, core::LinkOperation::Read, false,
      [&env, &folder](platform::FleetRunner& fleet, int index) -> std::string {
        core::Workspace& ws = fleet.workspace(index);
        core::ApplyReadImage(ws);
        const std::string stamp =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
        ws.CurFilePath = folder + "/" + core::FleetDocumentName(fleet.port(index), stamp);
        const auto saved = core::SaveDocumentFile(ws, env.files);
        if (!saved) return env.Message(core::DocumentErrorMessage(saved.error())) + " (" + saved.error().context + ")";
        std::fprintf(stderr, "%s: saved %s\n", Printable(fleet.port(index)).c_str(), Printable(ws.CurFilePath).c_str());
        return {};
      });
}

}  // namespace

int RunRead(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"--port", "-o", "--image", "--password", "--base", "--trace"},
                                {"--yes", "--test-data"}, error);
  if (!args) return UsageError(error, kCommand);
  if (!args->positional().empty()) return UsageError("unexpected argument " + args->positional().front(), kCommand);
  RadioOptions radio;
  if (const std::string problem = ReadRadioOptions(*args, radio); !problem.empty())
    return UsageError(problem, kCommand);
  const auto out = args->Value("-o");
  if (!out) return UsageError("the output file (-o OUT.dat) is missing", kCommand);
  const bool several = radio.ports.size() > 1;
  if (several && args->Value("--image")) return UsageError("--image works with one --port only", kCommand);
  if (const auto imagePath = args->Value("--image"); imagePath && SameFile(*imagePath, *out))
    return UsageError("the image (--image) and the document (-o) would be the same file: " + *out, kCommand);

  // The document the read replaces: the base document, or a new one. Its
  // model is what the radio is checked against; what the image does not
  // carry (the test frequencies) stays from it.
  CliEnvironment env;
  // The factory calibration block too: read from the radio, saved as OUT.ted.
  env.ws.TestDataMode = args->Flag("--test-data");
  if (const auto base = args->Value("--base")) {
    if (const int status = OpenDocumentOrFail(env, *base)) return status;
  } else {
    StartFromNewDocument(env);
  }

  if (several && env.ws.TestDataMode) return UsageError("--test-data reads one radio", kCommand);
  if (several) return ReadSeveral(env, radio, *out);

  // A read takes seconds: find out first that its results can be saved.
  for (const auto& path : {args->Value("--image"), out}) {
    if (!path) continue;
    if (const std::string problem = platform::CheckWritable(*path); !problem.empty())
      return FailWith(env, 9002, problem);
  }
  core::LinkMemory memory;
  if (!RunRadioSession(env, memory, radio, core::LinkOperation::Read)) return 1;

  // Only a complete read becomes a document; nothing is written before.
  if (const auto imagePath = args->Value("--image")) {
    const core::Bytes image(env.ws.image.begin(), env.ws.image.end());
    if (const auto saved = env.files.WriteAtomic(*imagePath, image); !saved)
      return FailWith(env, 9002, saved.error().context);
  }
  core::ApplyReadImage(env.ws);
  return SaveDocumentOrFail(env, *out);
}

}  // namespace veltro::cli
