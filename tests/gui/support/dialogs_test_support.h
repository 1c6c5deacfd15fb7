#pragma once
// Helpers for the dialog and radio-session widget tests: texts that name
// their number, answering a modal dialog that a command opens, and the
// simulated radio as a process on a pseudo-terminal.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "core/common/text_source.h"

class QDialog;
class QWidget;

namespace veltro::test {

// Every text is "#" followed by its number, so a test sees which number a
// caption came from.
class NumberTexts : public core::TextSource {
 public:
  std::string Text(int number) const override { return std::string("#").append(std::to_string(number)); }
};
QString NumberText(int number);

// Runs action on the next modal dialog named objectName once it is shown
// (the code that opens it is blocked in exec()). Returns at once.
void WhenModalShown(const QString& objectName, std::function<void(QDialog*)> action, int timeoutMs = 10000);

// veltro-radiosim from VELTRO_BIN with the given options, serving on a
// pseudo-terminal until Stop (SIGTERM, so --save files are written).
class RadioSimulator {
 public:
  explicit RadioSimulator(const QStringList& options);
  ~RadioSimulator();
  RadioSimulator(const RadioSimulator&) = delete;
  RadioSimulator& operator=(const RadioSimulator&) = delete;

  bool started() const { return !device_.empty(); }
  const std::string& device() const { return device_; }
  QString errors();
  void Stop();
  void Kill();

 private:
  QProcess process_;
  std::string device_;
};

// <VELTRO_SOURCE>/data/program, the installation data in the source tree.
std::string SourceProgramFolder();

}  // namespace veltro::test
