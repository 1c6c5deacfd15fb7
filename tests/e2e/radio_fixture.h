#pragma once
// Shared ground for the radio end-to-end tests: a temporary folder, the
// simulated radio, documents and images made with veltro-cli itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/cli_process.h"
#include "e2e/sim_process.h"
#include "support/test_support.h"

namespace veltro::test {

// Frame numbers on the radio's side of a read or write that starts in the
// program's first (echo) mode: 1 handshake, 2 identification, 3 password
// block, then one frame per block.
inline long BlockFrame(int address) {
  return 4 + address / 16;
}

class RadioTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.File(name); }

  // The radio with extra options; its log goes to radio.log.
  SimulatedRadio& StartRadio(const std::vector<std::string>& args) {
    radio_ = std::make_unique<SimulatedRadio>(args, Path("radio.log"));
    EXPECT_TRUE(radio_->started()) << radio_->errors();
    return *radio_;
  }
  std::vector<SimFrame> StopAndReadLog() {
    radio_->Stop();
    return radio_->Frames();
  }

  ProcessResult Cli(const std::vector<std::string>& args) { return RunCli(args, {}, 60000); }

  // A new document as veltro-cli makes it.
  std::string MakeDocument(const std::string& name = "doc.dat") {
    const std::string path = Path(name);
    const ProcessResult made = Cli({"new", "-o", path});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    return path;
  }
  // ClearImage + EncodeImage of a document, through veltro-cli.
  core::Bytes Encode(const std::string& document) {
    const std::string path = Path("encoded.bin");
    const ProcessResult encoded = Cli({"encode", document, "-o", path});
    EXPECT_EQ(encoded.exitCode, 0) << encoded.err;
    return ReadBytes(path);
  }

  TempDir dir_;
  std::unique_ptr<SimulatedRadio> radio_;
};

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace veltro::test
