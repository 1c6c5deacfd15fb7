#pragma once
// --demo: a simulated radio (veltro-radiosim, beside this program) on a
// pseudo-terminal, holding a sample memory made from the factory template
// with all its channels. Its memory is kept in the per-user data folder, so
// what a newcomer writes is there to read back next time.
#include <QProcess>
#include <QString>
#include <optional>
#include <string>

namespace veltro::app {

class AppContext;

class DemoRadio {
 public:
  DemoRadio() = default;
  ~DemoRadio();
  DemoRadio(const DemoRadio&) = delete;
  DemoRadio& operator=(const DemoRadio&) = delete;

  // Starts the radio and returns its device; nullopt with error set when it
  // cannot be started. program: the simulator to run (default: the
  // veltro-radiosim beside this program).
  std::optional<std::string> Start(AppContext& ctx, QString& error, QString program = {});
  // The file that holds the radio's memory between runs.
  static QString MemoryFile(const AppContext& ctx);
  void Stop();

 private:
  QProcess process_;
};

// The sample memory: a new document of the current model and band with every
// template channel, encoded. Written to path; false when that fails.
bool WriteSampleImage(AppContext& ctx, const std::string& path);

}  // namespace veltro::app
