// Several radios at once: write, read, information, clone and verification
// against simulated radios, one veltro-radiosim per radio.
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <set>

#include "e2e/radio_fixture.h"

namespace veltro::test {
namespace {

// Radios are numbered by their index in radios_, and that number is used in their file names,
// serials and the RadioHolds argument.
class FleetTest : public RadioTest {
 protected:
  // Radio n with its own log and saved memory (radioN.bin).
  SimulatedRadio& AddRadio(std::vector<std::string> args = {}) {
    const std::string n = std::to_string(radios_.size());
    // --save and --serial are added after the caller's arguments; the first radio gets radio0.bin
    // and SN-0.
    args.insert(args.end(), {"--save", Path("radio" + n + ".bin"), "--serial", "SN-" + n});
    radios_.push_back(std::make_unique<SimulatedRadio>(args, Path("radio" + n + ".log")));
    // Only EXPECT here, so a radio that failed to start is still added and returned.
    EXPECT_TRUE(radios_.back()->started()) << radios_.back()->errors();
    return *radios_.back();
  }
  void StopRadios() {
    // The tests call this before RadioHolds reads radioN.bin.
    for (auto& radio : radios_) radio->Stop();
  }
  std::vector<std::string> PortArgs(std::vector<std::string> args) const {
    // One --port per radio, in the order the radios were added, which is also the order of the
    // result lines.
    for (const auto& radio : radios_) args.insert(args.end(), {"--port", radio->device()});
    return args;
  }
  // A document with a channel of its own, so a radio that holds it is not
  // mistaken for an empty one.
  std::string MakeMarkedDocument(const std::string& name, const std::string& frequency = "438.125") {
    const std::string doc = MakeDocument(name);
    // Channel 5, field 1.
    const ProcessResult set = Cli({"set", doc, "5", "1", frequency});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    return doc;
  }
  // The document as the radio image carries it: encoded, then decoded.
  std::string Decoded(const std::string& image, const std::string& base, const std::string& name) {
    const std::string decoded = Path(name);
    const ProcessResult decode = Cli({"decode", image, "-o", decoded, "--base", base});
    EXPECT_EQ(decode.exitCode, 0) << decode.err;
    return decoded;
  }
  // Whether the memory radio n saved holds the document (veltro-cli diff says equal).
  ::testing::AssertionResult RadioHolds(std::size_t n, const std::string& doc) {
    const std::string image = Path("radio" + std::to_string(n) + ".bin");
    if (!std::filesystem::exists(image)) return ::testing::AssertionFailure() << "radio " << n << " saved nothing";
    // Both sides go through decode with the same base, so diff compares documents, not raw images.
    // expected.bin and expected.dat are overwritten on every call.
    WriteBytes(Path("expected.bin"), Encode(doc));
    const std::string expected = Decoded(Path("expected.bin"), doc, "expected.dat");
    const ProcessResult diff = Cli({"diff", expected, Decoded(image, doc, "decoded" + std::to_string(n) + ".dat")});
    if (diff.exitCode != 0) return ::testing::AssertionFailure() << "radio " << n << " differs:\n" << diff.out;
    return ::testing::AssertionSuccess();
  }
  // The result line of a port.
  static std::string LineOf(const std::string& out, const std::string& port) {
    for (const auto& line : Lines(out)) {
      // The two spaces after the port stop "/dev/pts/1" from matching the line of "/dev/pts/14".
      if (line.rfind(port + "  ", 0) == 0) return line;
    }
    return "";
  }

  std::vector<std::unique_ptr<SimulatedRadio>> radios_;
};

TEST_F(FleetTest, FourRadiosWrittenAtOnceAllHoldTheDocument) {
  const std::string doc = MakeMarkedDocument("doc.dat");
  for (int i = 0; i < 4; ++i) AddRadio();
  const ProcessResult write = Cli(PortArgs({"write", doc, "--yes"}));
  StopRadios();
  ASSERT_EQ(write.exitCode, 0) << write.out << write.err;
  // One result line per port.
  ASSERT_EQ(Lines(write.out).size(), 4u) << write.out;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(LineOf(write.out, radios_[i]->device()),
              radios_[i]->device() + "  VELTRO-7KT / 400 - 470 MHz / V100  OK");
    EXPECT_TRUE(RadioHolds(i, doc));
  }
}

// One radio is switched off, one dies halfway; the other two are written
// all the same, and every port says how it went.
TEST_F(FleetTest, ASilentAndADeadRadioFailAloneWithTheirOwnMessages) {
  const std::string doc = MakeMarkedDocument("doc.dat");
  AddRadio();
  AddRadio({"--silent"});
  AddRadio({"--pace"});  // paced: still busy when it is killed
  AddRadio();
  // Started through QProcess instead of RunCli, because the test has to act while the write runs.
  QProcess cli;
  QStringList args;
  for (const auto& arg : PortArgs({"write", doc, "--yes"})) args << QString::fromStdString(arg);
  cli.start(QString::fromStdString(BinFolder() + "/veltro-cli"), args);
  ASSERT_TRUE(cli.waitForStarted(20000));
  // Kill radio 2 once its write is under way.
  const std::string killed = radios_[2]->device();
  std::string err;
  // stderr is read until this progress line for the paced radio appears or the CLI exits. A
  // one-second waitForReadyRead that times out only repeats the loop.
  const std::string underWay = CliMessage(9028) + " " + killed + ": 10%";
  while (!Contains(err, underWay) && cli.state() != QProcess::NotRunning) {
    cli.waitForReadyRead(1000);
    err += cli.readAllStandardError().toStdString();
  }
  // If the CLI ended before the progress line appeared, the kill below would test nothing.
  ASSERT_EQ(cli.state(), QProcess::Running) << err;
  radios_[2]->Kill();
  ASSERT_TRUE(cli.waitForFinished(60000));
  const std::string out = cli.readAllStandardOutput().toStdString();
  err += cli.readAllStandardError().toStdString();
  StopRadios();

  // One failed radio is enough for exit 1, even though two radios were written.
  EXPECT_EQ(cli.exitCode(), 1);
  EXPECT_EQ(Lines(out).size(), 4u) << out;
  EXPECT_EQ(LineOf(out, radios_[0]->device()), radios_[0]->device() + "  VELTRO-7KT / 400 - 470 MHz / V100  OK");
  EXPECT_EQ(LineOf(out, radios_[3]->device()), radios_[3]->device() + "  VELTRO-7KT / 400 - 470 MHz / V100  OK");
  EXPECT_EQ(LineOf(out, radios_[1]->device()), radios_[1]->device() + "  no answer  FAILED: " + CliMessage(9008));
  EXPECT_TRUE(Contains(LineOf(out, killed), killed + "  VELTRO-7KT / 400 - 470 MHz / V100  FAILED: ")) << out;
  // Killed part-way, that radio holds part of the new configuration; the
  // silent one took nothing.
  EXPECT_TRUE(LineOf(out, killed).ends_with(" " + CliMessage(31002))) << out;
  // The last stderr line counts the failures and lists the failed ports in --port order.
  EXPECT_EQ(Lines(err).back(), "2 of 4 radios failed: " + radios_[1]->device() + ", " + killed) << err;
  EXPECT_TRUE(RadioHolds(0, doc));
  EXPECT_TRUE(RadioHolds(3, doc));
}

TEST_F(FleetTest, CloneWritesTheSourceRadioToEveryTarget) {
  const std::string source = MakeMarkedDocument("source.dat", "445.500");
  WriteBytes(Path("source.bin"), Encode(source));
  // Added without AddRadio, so this radio serves its image and gets no --save or --serial.
  radios_.push_back(
      std::make_unique<SimulatedRadio>(std::vector<std::string>{"--image", Path("source.bin")}, Path("source.log")));
  AddRadio();  // the targets save as radio1.bin and radio2.bin
  AddRadio();
  const ProcessResult clone = Cli(
      {"clone", "--from", radios_[0]->device(), "--to", radios_[1]->device(), "--to", radios_[2]->device(), "--yes"});
  StopRadios();
  ASSERT_EQ(clone.exitCode, 0) << clone.out << clone.err;
  // One line per target.
  EXPECT_EQ(Lines(clone.out).size(), 2u) << clone.out;
  EXPECT_TRUE(RadioHolds(1, source));
  EXPECT_TRUE(RadioHolds(2, source));
}

TEST_F(FleetTest, VerifyCatchesARadioThatStoresABlockWrong) {
  const std::string doc = MakeMarkedDocument("doc.dat");
  struct Case {
    std::vector<std::string> radioArgs;
    int exitCode;
    std::string result;
  };
  // The second radio stores the block at 0x0140 wrongly. Its expected result is message 33010 with
  // "%1" replaced by that address.
  const Case cases[] = {
      {{}, 0, "OK"},
      {{"--corrupt-store", "0x0140"},
       1,
       "FAILED: " + EnglishText(33010).replace(EnglishText(33010).find("%1"), 2, "0x0140")},
  };
  for (const Case& c : cases) {
    // Clearing radios_ destroys the previous radio, so each case gets radio0 and its file names
    // afresh.
    radios_.clear();
    AddRadio(c.radioArgs);
    const ProcessResult write = Cli(PortArgs({"write", doc, "--yes", "--verify"}));
    StopRadios();
    EXPECT_EQ(write.exitCode, c.exitCode) << write.err;
    const std::string& port = radios_[0]->device();
    EXPECT_EQ(LineOf(write.out, port), port + "  VELTRO-7KT / 400 - 470 MHz / V100  " + c.result);
    // The read-back asked the radio for every block of its memory.
    std::set<int> blocksRead;
    for (const auto& frame : FramesIn(radios_[0]->Frames(), "read")) {
      // A set counts each address once even if it was read again. 320 addresses below 5120 match
      // the 320 sixteen-byte lines of the 5120-byte image listed by hex.
      if (frame.addr >= 0 && frame.addr < 5120) blocksRead.insert(frame.addr);
    }
    EXPECT_EQ(blocksRead.size(), 320u);
  }
}

TEST_F(FleetTest, ReadAndInformationOfSeveralRadios) {
  const std::string first = MakeMarkedDocument("first.dat", "440.000");
  const std::string second = MakeMarkedDocument("second.dat", "450.000");
  WriteBytes(Path("first.bin"), Encode(first));
  WriteBytes(Path("second.bin"), Encode(second));
  AddRadio({"--image", Path("first.bin")});
  AddRadio({"--image", Path("second.bin")});

  const ProcessResult info = Cli(PortArgs({"info"}));
  EXPECT_EQ(info.exitCode, 0) << info.err;
  // The serials come from AddRadio's --serial SN-n.
  EXPECT_TRUE(Contains(info.out, "serialNumber:    SN-0")) << info.out;
  EXPECT_TRUE(Contains(info.out, "serialNumber:    SN-1")) << info.out;

  const std::string folder = Path("read");
  // With several ports, -o names a folder, and each radio gets its own file in it.
  const ProcessResult read = Cli(PortArgs({"read", "-o", folder, "--yes"}));
  StopRadios();
  ASSERT_EQ(read.exitCode, 0) << read.err;
  std::vector<std::string> documents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) documents.push_back(entry.path().string());
  ASSERT_EQ(documents.size(), 2u);
  // Named by port: each holds what its own radio held.
  const std::string firstHeld = Decoded(Path("first.bin"), first, "first-held.dat");
  const std::string secondHeld = Decoded(Path("second.bin"), second, "second-held.dat");
  // "/dev/pts/4" reads into "pts-4-<time>.dat" (and pts/14 into "pts-14-...").
  std::string firstPrefix = radios_[0]->device().substr(std::string("/dev/").size());
  std::replace(firstPrefix.begin(), firstPrefix.end(), '/', '-');
  firstPrefix += '-';
  for (const std::string& path : documents) {
    // Any file that does not start with the first radio's prefix is taken to belong to the second
    // radio.
    const bool isFirst = std::filesystem::path(path).filename().string().rfind(firstPrefix, 0) == 0;
    const ProcessResult diff = Cli({"diff", isFirst ? firstHeld : secondHeld, path});
    EXPECT_EQ(diff.exitCode, 0) << path << "\n" << diff.out;
  }
}

TEST_F(FleetTest, UsageErrors) {
  const std::string doc = MakeDocument();
  // The rows are: the same port twice, --trace with two ports, clone without --to, clone to its
  // own source, and --image with two ports. Each must be a usage error.
  const std::vector<std::string> cases[] = {
      {"write", doc, "--port", "/dev/null", "--port", "/dev/null", "--yes"},
      {"write", doc, "--port", "/dev/a", "--port", "/dev/b", "--trace", Path("t.log")},
      {"clone", "--from", "/dev/a"},
      {"clone", "--from", "/dev/a", "--to", "/dev/a"},
      {"read", "--port", "/dev/a", "--port", "/dev/b", "-o", Path("x"), "--image", Path("i.bin")},
  };
  for (const auto& args : cases) {
    const ProcessResult result = Cli(args);
    EXPECT_EQ(result.exitCode, 2) << args[0] << " " << result.err;
  }
}

}  // namespace
}  // namespace veltro::test
