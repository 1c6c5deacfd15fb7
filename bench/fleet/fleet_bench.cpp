// veltro-fleet-bench: writes one document to N = 1, 2 and 4 paced simulated
// radios at once (veltro-cli write --port A --port B ...) and prints the
// time of each run and its ratio to the time for one radio. The wire, not the
// program, should set the pace: the target is N radios within 1.10 x one.
//
// Usage: veltro-fleet-bench [--runs N]   (the best of N runs per count;
// the programs are looked for beside this one, or in VELTRO_BIN)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/radio_bench_start.h"
#include "core/common/numeric_text.h"

namespace {

using veltro::core::FormatFixed;

QString binFolder;

// Seconds for one write to `count` fresh paced radios; negative on failure.
double WriteSeconds(int count, const QString& doc) {
  std::vector<std::unique_ptr<QProcess>> radios;
  QStringList args = {"write", doc, "--yes"};
  for (int i = 0; i < count; ++i) {
    auto& radio = *radios.emplace_back(std::make_unique<QProcess>());
    radio.start(binFolder + "/veltro-radiosim", {"--pace", "--serial", QString("BENCH-%1").arg(i)});
    if (!radio.waitForStarted(20000) || !radio.waitForReadyRead(20000)) return -1;
    args << "--port" << QString::fromUtf8(radio.readLine()).trimmed();
  }
  QProcess cli;
  QElapsedTimer clock;
  clock.start();
  cli.start(binFolder + "/veltro-cli", args);
  cli.waitForFinished(180000);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  if (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
    std::fprintf(stderr, "veltro-cli failed:\n%s%s", cli.readAllStandardOutput().constData(),
                 cli.readAllStandardError().constData());
    return -1;
  }
  for (auto& radio : radios) {
    radio->terminate();
    radio->waitForFinished(10000);
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto start = veltro::bench::StartRadioBench(app, 1);
  if (!start) return 1;
  const int runs = start->runs;
  binFolder = start->binFolder;
  QTemporaryDir work;
  const QString doc = work.path() + "/doc.dat";
  QProcess::execute(binFolder + "/veltro-cli", {"new", "-o", doc});

  std::printf("Writing paced radios (9600 baud) at once: time for N / time for 1 (target <= 1.10)\n");
  double one = 0;
  for (const int count : {1, 2, 4}) {
    double best = -1;
    for (int run = 0; run < runs; ++run) {
      const double seconds = WriteSeconds(count, doc);
      if (seconds < 0) return 1;
      best = best < 0 ? seconds : std::min(best, seconds);
    }
    if (count == 1) one = best;
    std::printf("  N = %d  %s s  ratio %s\n", count, FormatFixed(best, 3).c_str(), FormatFixed(best / one, 3).c_str());
    std::fflush(stdout);
  }
  return 0;
}
