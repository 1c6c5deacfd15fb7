#pragma once
// Workspaces on the two bands of the radio with an empty channel table, and
// the channel-list files from outside the project, read where they lie.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/document/workspace.h"
#include "core/interchange/import_notes.h"

namespace veltro::core {
inline void PrintTo(const ImportNote& note, std::ostream* out) {
  *out << "{" << static_cast<int>(note.kind) << " \"" << note.a << "\" \"" << note.b << "\"}";
}
}  // namespace veltro::core

namespace veltro::test {

inline core::Workspace WorkspaceOnBand(const std::string& band, double low, double high) {
  core::Workspace ws;
  ws.current.CurBandText = band;
  ws.current.BandLowMHz = low;
  ws.current.BandHighMHz = high;
  return ws;
}
inline core::Workspace Uhf() {
  return WorkspaceOnBand("400 - 470 MHz", 400, 470);
}
inline core::Workspace Vhf() {
  return WorkspaceOnBand("136 - 174 MHz", 136, 174);
}

// A file of shared/fixtures/chirp-csv; fails the test when it is missing.
inline std::string ChannelListFixture(const std::string& name) {
  const std::string path = std::string(VELTRO_FIXTURES_DIR) + "/chirp-csv/" + name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace veltro::test
