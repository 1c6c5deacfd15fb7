// How reading Version.ini grows with the number of [Firm] pairs: ten times
// the pairs should cost about ten times the time (one pass), not a hundred
// (a scan of the file per pair). Prints the figures of one run.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/document/version_table.h"

namespace {

std::string GeneratedTable(int pairs) {
  std::string text = "[Version]\r\nFirmVersionCount=" + std::to_string(pairs) + "\r\n[Firm]\r\n";
  for (int j = 0; j < pairs; ++j)
    text += "Firm" + std::to_string(j) + "=V100V" + std::to_string(100 + j % 900) + "\r\n";
  return text;
}

double SecondsToRead(int pairs) {
  const std::string text = GeneratedTable(pairs);
  const auto start = std::chrono::steady_clock::now();
  const auto table = veltro::core::VersionTable::FromProfileText(text);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (table.pairs().size() != static_cast<std::size_t>(pairs)) std::printf("wrong pair count\n");
  return spent.count();
}

}  // namespace

int main() {
  const double small = SecondsToRead(3000);
  const double large = SecondsToRead(30000);
  std::printf("Version.ini, 3000 pairs: %.4f s\n", small);
  std::printf("Version.ini, 30000 pairs (%zu bytes): %.4f s\n", GeneratedTable(30000).size(), large);
  std::printf("ratio for ten times the pairs: %.1f (one pass: about 10; a rescan per pair: about 100)\n",
              large / small);
  return 0;
}
