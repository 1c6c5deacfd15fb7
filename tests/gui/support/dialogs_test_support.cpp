/*
 * Helpers shared by the GUI tests. WhenModalShown arms a timer that waits for a modal dialog with
 * a given object name and runs an action on it. The action has to be armed before the code that
 * opens the dialog, because that code blocks while the dialog is shown. RadioSimulator starts the
 * veltro-radiosim program found under VELTRO_BIN and keeps the device name from the first line it
 * prints. SourceProgramFolder builds a path under VELTRO_SOURCE.
 */
#include "gui/support/dialogs_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

namespace veltro::test {

QString NumberText(int number) {
  return QStringLiteral("#%1").arg(number);
}

// Every 10 ms the timer checks the active modal widget. On the first visible dialog whose name
// matches, it runs the action once. After timeoutMs it gives up without running anything, so the
// caller's own checks then fail. Either way the timer stops and deletes itself.
void WhenModalShown(const QString& objectName, std::function<void(QDialog*)> action, int timeoutMs) {
  auto* poll = new QTimer(qApp);
  // Shared so that every copy of the lambda reads the same clock.
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, objectName, action, timeoutMs] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr && dialog->objectName() == objectName && dialog->isVisible()) {
      // The timer is stopped before the action runs. The action's clicks and key presses process
      // events, and a timer still running could fire again during them.
      poll->stop();
      poll->deleteLater();
      action(dialog);
    } else if (clock->elapsed() > timeoutMs) {
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start();
}

RadioSimulator::RadioSimulator(const QStringList& options) {
  const QString program = QDir(qEnvironmentVariable("VELTRO_BIN")).filePath(QStringLiteral("veltro-radiosim"));
  process_.setProgram(program);
  process_.setArguments(options);
  process_.start();
  // If the program does not start within 10 s, device_ stays empty.
  if (!process_.waitForStarted(10000)) return;
  QElapsedTimer clock;
  clock.start();
  while (!process_.canReadLine() && clock.elapsed() < 20000) process_.waitForReadyRead(200);
  if (process_.canReadLine()) device_ = QString::fromLocal8Bit(process_.readLine()).trimmed().toStdString();
}

RadioSimulator::~RadioSimulator() {
  Stop();
}

QString RadioSimulator::errors() {
  return QString::fromLocal8Bit(process_.readAllStandardError());
}

// Asks the process to end, and kills it if it has not finished after 10 s. Returns at once when
// nothing is running, so calling it again from the destructor does nothing.
void RadioSimulator::Stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(10000)) Kill();
}

void RadioSimulator::Kill() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(10000);
}

std::string SourceProgramFolder() {
  return QDir(qEnvironmentVariable("VELTRO_SOURCE")).filePath(QStringLiteral("data/program")).toStdString();
}

}  // namespace veltro::test
