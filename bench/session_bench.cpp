// veltro-session-bench: reads and writes the simulated radio with veltro-cli
// and prints how close the sessions come to the serial line's limit.
//
//  (a) paced (the radio's bytes take their 9600-baud time): session time on
//      the radio's side, first byte of the handshake to the last byte of the
//      end acknowledgement, divided by the wire-time minimum, the bytes of
//      every frame and every answer x 10 bits / 9600 baud. 1.00 is a program
//      that never makes the line wait.
//  (b) unpaced: the program's turnaround per block, from the last byte of
//      the radio's answer to the first byte of the next frame, as the radio's
//      frame log times them: median and 99th percentile.
//
// Usage: veltro-session-bench [--runs N]   (the programs are looked for
// beside this one, or in VELTRO_BIN)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/radio_bench_start.h"
#include "core/common/numeric_text.h"

namespace {

using veltro::core::FormatFixed;

struct LogLine {
  std::string dir;
  std::string kind;
  long long start = 0;
  long long end = 0;
  int bytes = 0;
};

QString binFolder;
QString workFolder;

std::vector<LogLine> ReadLog(const QString& path) {
  std::vector<LogLine> lines;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return lines;
  while (!file.atEnd()) {
    const QJsonObject o = QJsonDocument::fromJson(file.readLine()).object();
    if (!o.contains("dir")) continue;
    LogLine line;
    line.dir = o["dir"].toString().toStdString();
    line.kind = o["kind"].toString().toStdString();
    line.start = o["t_us"].toInteger();
    line.end = o["end_us"].toInteger();
    const QString hex = o["bytes"].toString();
    line.bytes = hex.isEmpty() ? 0 : static_cast<int>((hex.size() + 1) / 3);
    lines.push_back(line);
  }
  return lines;
}

// One session against a fresh radio; returns its frame log.
std::vector<LogLine> Session(const QStringList& radioOptions, const QStringList& cliArgs, const QString& name) {
  const QString log = workFolder + "/" + name + ".log";
  QProcess radio;
  radio.start(binFolder + "/veltro-radiosim", QStringList(radioOptions) << "--log" << log);
  if (!radio.waitForStarted(20000) || !radio.waitForReadyRead(20000)) {
    std::fprintf(stderr, "the simulated radio did not start\n");
    std::exit(1);
  }
  const QString device = QString::fromUtf8(radio.readLine()).trimmed();
  QProcess cli;
  QStringList args = cliArgs;
  args.replaceInStrings("@PORT@", device);
  cli.start(binFolder + "/veltro-cli", args);
  cli.waitForFinished(120000);
  if (cli.exitCode() != 0) {
    std::fprintf(stderr, "veltro-cli %s failed: %s\n", args.join(' ').toUtf8().constData(),
                 cli.readAllStandardError().constData());
    std::exit(1);
  }
  radio.terminate();
  radio.waitForFinished(10000);
  return ReadLog(log);
}

struct Paced {
  double seconds = 0;
  double minimum = 0;
};

Paced MeasurePaced(const std::vector<LogLine>& lines) {
  Paced paced;
  long long first = -1, last = 0, bytes = 0;
  for (const LogLine& line : lines) {
    if (line.dir != "in" && line.dir != "out") continue;
    if (first < 0) first = line.start;
    last = std::max(last, line.end);
    bytes += line.bytes;
  }
  paced.seconds = static_cast<double>(last - first) / 1e6;
  paced.minimum = static_cast<double>(bytes) * 10.0 / 9600.0;
  return paced;
}

// From each answer to the next read or write frame.
void CollectTurnarounds(const std::vector<LogLine>& lines, std::vector<double>& micros) {
  const LogLine* answer = nullptr;
  for (const LogLine& line : lines) {
    if (line.dir == "out") {
      answer = &line;
    } else if (line.dir == "in") {
      if (answer && (line.kind == "read" || line.kind == "write"))
        micros.push_back(static_cast<double>(line.start - answer->end));
      answer = nullptr;
    }
  }
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto start = veltro::bench::StartRadioBench(app, 5);
  if (!start) return 1;
  const int runs = start->runs;
  binFolder = start->binFolder;
  QTemporaryDir work;
  workFolder = work.path();
  const QString doc = workFolder + "/doc.dat";
  QProcess::execute(binFolder + "/veltro-cli", {"new", "-o", doc});

  const QStringList read = {"read", "--port", "@PORT@", "-o", workFolder + "/read.dat", "--yes"};
  const QStringList write = {"write", "--port", "@PORT@", doc, "--yes"};

  std::printf("(a) paced radio, 9600 baud: session time / wire-time minimum (target <= 1.05)\n");
  for (const auto& [name, cli] : {std::pair{"read ", read}, std::pair{"write", write}}) {
    const Paced paced = MeasurePaced(Session({"--pace"}, cli, QString("paced-") + name));
    std::printf("  %s  %s s / %s s = %s\n", name, FormatFixed(paced.seconds, 3).c_str(),
                FormatFixed(paced.minimum, 3).c_str(), FormatFixed(paced.seconds / paced.minimum, 3).c_str());
  }

  std::printf(
      "(b) unpaced radio: turnaround per block, last byte of the answer to the next frame (target median <= 1 ms)\n");
  for (const auto& [name, cli] : {std::pair{"read ", read}, std::pair{"write", write}}) {
    std::vector<double> micros;
    for (int run = 0; run < runs; ++run)
      CollectTurnarounds(Session({}, cli, QString("fast-") + name + QString::number(run)), micros);
    std::printf("  %s  median %s ms, 99th percentile %s ms (%zu blocks, %d sessions)\n", name,
                FormatFixed(Percentile(micros, 0.5) / 1000, 3).c_str(),
                FormatFixed(Percentile(micros, 0.99) / 1000, 3).c_str(), micros.size(), runs);
  }
  return 0;
}
