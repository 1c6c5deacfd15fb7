#pragma once
// What every benchmark that drives veltro-cli against veltro-radiosim starts
// from: the option --runs N, and the two programs, found in VELTRO_BIN or
// beside the benchmark.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace veltro::bench {

struct RadioBenchStart {
  int runs = 1;
  QString binFolder;
};

// nullopt (with the reason on stderr) when the simulator is not there.
inline std::optional<RadioBenchStart> StartRadioBench(const QCoreApplication& app, int defaultRuns) {
  RadioBenchStart start{defaultRuns, qEnvironmentVariable("VELTRO_BIN", QCoreApplication::applicationDirPath())};
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--runs" && i + 1 < args.size()) start.runs = std::max(1, args[++i].toInt());
  }
  if (!QFileInfo::exists(start.binFolder + "/veltro-radiosim")) {
    std::fprintf(stderr, "veltro-radiosim not found in %s (set VELTRO_BIN)\n", start.binFolder.toUtf8().constData());
    return std::nullopt;
  }
  return start;
}

}  // namespace veltro::bench
