/*
 * Runs veltro-radiosim as a child process for the tests and reads back its JSON-lines frame log.
 * The constructor appends --log and takes the device path from the first line of standard output.
 * device_ stays empty if the process fails to start or prints no line in time, which started()
 * reports. Stop terminates, falling back to Kill, before Frames parses the log; FramesIn keeps
 * only the PC's frames of one kind.
 */
#include "e2e/sim_process.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "e2e/cli_process.h"

namespace veltro::test {

namespace {
constexpr int kStartTimeoutMs = 20000;  // a loaded machine may be slow to start a process
}

SimulatedRadio::SimulatedRadio(const std::vector<std::string>& args, const std::string& logPath) : logPath_(logPath) {
  QStringList arguments;
  for (const auto& arg : args) arguments << QString::fromStdString(arg);
  arguments << "--log" << QString::fromStdString(logPath);
  process_.start(QString::fromStdString(BinFolder() + "/veltro-radiosim"), arguments);
  if (!process_.waitForStarted(kStartTimeoutMs)) return;
  // The first line of standard output names the device.
  while (!process_.canReadLine()) {
    // A timeout before a whole line arrives returns with device_ still empty.
    if (!process_.waitForReadyRead(kStartTimeoutMs)) return;
  }
  device_ = process_.readLine().trimmed().toStdString();
}

SimulatedRadio::~SimulatedRadio() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

void SimulatedRadio::Stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  // If SIGTERM has not ended it within ten seconds, SIGKILL is sent.
  if (!process_.waitForFinished(10000)) Kill();
}

void SimulatedRadio::Kill() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(10000);
}

std::vector<SimFrame> SimulatedRadio::Frames() const {
  std::vector<SimFrame> frames;
  QFile file(QString::fromStdString(logPath_));
  // A missing or unreadable log gives an empty list.
  if (!file.open(QIODevice::ReadOnly)) return frames;
  while (!file.atEnd()) {
    const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
    // An unparsable line yields an empty object, so it is skipped here too.
    if (!line.contains("dir")) continue;
    SimFrame frame;
    frame.dir = line["dir"].toString().toStdString();
    frame.frame = line["frame"].toInteger();
    frame.kind = line["kind"].toString().toStdString();
    // -1 marks frames that carry no address, such as handshakes.
    frame.addr = line.contains("addr") ? line["addr"].toInt() : -1;
    frame.fault = line["fault"].toString().toStdString();
    frame.bytes = line["bytes"].toString().toStdString();
    frame.startMicros = line["t_us"].toInteger();
    frame.endMicros = line["end_us"].toInteger();
    frames.push_back(frame);
  }
  return frames;
}

std::vector<SimFrame> FramesIn(const std::vector<SimFrame>& frames, const std::string& kind) {
  std::vector<SimFrame> selected;
  for (const auto& frame : frames) {
    // Radio replies ("out") and "noise" are never selected.
    if (frame.dir == "in" && frame.kind == kind) selected.push_back(frame);
  }
  return selected;
}

}  // namespace veltro::test
