#pragma once
// --demo: two simulated radios (veltro-radiosim, beside this program) on
// pseudo-terminals, each holding a sample memory made from the factory
// template with all its channels and a serial number of its own. Their
// memories are kept in the per-user data folder, so what a newcomer writes
// is there to read back next time. The radios end with this program, also
// when it is killed.
#include <QProcess>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro::app {

class AppContext;

class DemoRadio {
 public:
  DemoRadio() = default;
  ~DemoRadio();
  DemoRadio(const DemoRadio&) = delete;
  DemoRadio& operator=(const DemoRadio&) = delete;

  static constexpr int kRadios = 2;

  // Starts the radios and returns the first one's device; nullopt with error
  // set when one cannot be started. program: the simulator to run (default:
  // the veltro-radiosim beside this program).
  std::optional<std::string> Start(AppContext& ctx, QString& error, QString program = {});
  // The devices of the running radios, the first one first.
  std::vector<std::string> devices() const { return devices_; }
  // The file that holds a radio's memory between runs (radio 0, 1, ...).
  static QString MemoryFile(const AppContext& ctx, int radio = 0);
  void Stop();

 private:
  std::optional<std::string> StartOne(AppContext& ctx, int radio, const QString& program, QString& error);

  std::vector<std::unique_ptr<QProcess>> processes_;
  std::vector<std::string> devices_;
};

// The sample memory: a new document of the current model and band with every
// template channel, encoded. Written to path; false when that fails.
bool WriteSampleImage(AppContext& ctx, const std::string& path);

}  // namespace veltro::app
