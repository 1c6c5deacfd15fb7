// Start-up time and peak memory of veltro-cps --exit-when-ready --no-splash
// against a minimal Qt Widgets program, both under QT_QPA_PLATFORM=offscreen.
// Each program runs alternately (after one warm-up run each); wall time is
// from fork to exit, peak memory is the child's maximum resident set size.
// veltro-cps runs on a temporary copy of its installation data, with its
// per-user settings in that copy too, so nothing of the user's changes.
//
//   veltro-bench-startup [RUNS]        (default 15)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Run {
  double millis = 0;
  long peakKb = 0;
  int status = -1;
};

Run RunOnce(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // Quiet children: the benchmark prints its own lines only.
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) return run;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.peakKb = usage.ru_maxrss;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// language/, Init/, PIC/, help/ and the pictures of the program folder, with
// Version.ini in the root above it.
bool CopyProgramData(const fs::path& from, const fs::path& root) {
  std::error_code error;
  const fs::path program = root / "program";
  fs::create_directories(program, error);
  for (const char* sub : {"language", "Init", "PIC", "help"}) {
    if (fs::exists(from / sub)) fs::copy(from / sub, program / sub, fs::copy_options::recursive, error);
  }
  for (const char* file : {"StartE.jpg", "StartC.jpg"}) {
    if (fs::exists(from / file)) fs::copy_file(from / file, program / file, error);
  }
  if (fs::exists(from.parent_path() / "Version.ini"))
    fs::copy_file(from.parent_path() / "Version.ini", root / "Version.ini", error);
  return fs::exists(program / "language");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;

  char pattern[] = "/tmp/veltro-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (made == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path root = made;
  if (!CopyProgramData(VELTRO_BENCH_PROGRAM_DIR, root)) {
    std::fprintf(stderr, "no installation data in %s (build the veltro_data target)\n", VELTRO_BENCH_PROGRAM_DIR);
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("VELTRO_HOME", root.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);

  const std::vector<std::string> cps{VELTRO_BENCH_CPS, "--exit-when-ready", "--no-splash"};
  const std::vector<std::string> minimal{VELTRO_BENCH_MINIMAL};
  // Warm-up: the first start of each fills the file cache (and makes the
  // first-run settings of veltro-cps).
  RunOnce(cps);
  RunOnce(minimal);

  std::vector<double> cpsMs, minimalMs;
  std::vector<long> cpsKb, minimalKb;
  for (int i = 0; i < runs; ++i) {
    const Run a = RunOnce(cps);
    const Run b = RunOnce(minimal);
    if (a.status != 0 || b.status != 0) {
      std::fprintf(stderr, "a run failed: veltro-cps exit %d, minimal exit %d\n", a.status, b.status);
      return 1;
    }
    cpsMs.push_back(a.millis);
    minimalMs.push_back(b.millis);
    cpsKb.push_back(a.peakKb);
    minimalKb.push_back(b.peakKb);
  }
  fs::remove_all(root);

  const double cpsTime = Median(cpsMs), minimalTime = Median(minimalMs);
  const long cpsPeak = Median(cpsKb), minimalPeak = Median(minimalKb);
  std::printf("start-up to exit, median of %d runs (offscreen):\n", runs);
  std::printf("  veltro-cps --exit-when-ready --no-splash  %8.1f ms  (min %.1f)  peak %6ld KiB\n", cpsTime,
              *std::min_element(cpsMs.begin(), cpsMs.end()), cpsPeak);
  std::printf("  minimal Qt Widgets program                %8.1f ms  (min %.1f)  peak %6ld KiB\n", minimalTime,
              *std::min_element(minimalMs.begin(), minimalMs.end()), minimalPeak);
  std::printf("ratio veltro-cps / minimal: time %.2f, peak memory %.2f\n", cpsTime / minimalTime,
              static_cast<double>(cpsPeak) / static_cast<double>(minimalPeak));
  return 0;
}
