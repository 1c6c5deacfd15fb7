// veltro-cli diff: the differences between two documents by the names show
// uses, with diff's exit status (0 equal, 1 different, 2 trouble).
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/cli_process.h"
#include "support/test_support.h"

namespace veltro::test {
namespace {

// Each test gets a fresh fixture and so its own TempDir, which lets every test reuse names such as
// a.dat.
class CliDiffTest : public ::testing::Test {
 protected:
  // Creates a document with the new command and returns its full path. A failed new is recorded
  // but the path is still returned, so later commands report the file as missing.
  std::string New(const std::string& name) {
    const std::string path = dir.File(name);
    EXPECT_EQ(RunCli({"new", "-o", path}).exitCode, 0);
    return path;
  }
  // Runs set on one channel field and attaches stderr to a failure, so a rejected value shows why
  // it was rejected.
  void Set(const std::string& doc, const std::string& channel, const std::string& field, const std::string& value) {
    const ProcessResult set = RunCli({"set", doc, channel, field, value});
    EXPECT_EQ(set.exitCode, 0) << set.err;
  }
  TempDir dir;
};

TEST_F(CliDiffTest, ListsTheDifferencesAndExitsLikeDiff) {
  struct Case {
    const char* what;
    std::function<void(const std::string& doc)> change;
    int exitCode;
    std::vector<std::string> lines;
  };
  // Both documents start equal, with channel 1 at 440.000, and only b is changed by a case, so
  // each expected list names only what that change brings.
  const Case cases[] = {
      {"equal", [](const std::string&) {}, 0, {}},
      {"one channel field",
       [this](const std::string& doc) { Set(doc, "1", "1", "445.000"); },
       1,
       // The transmit frequency stays, so the offset follows.
       {"Channels[1].RxFreq: 440.00000 -> 445.00000", "Channels[1].ShiftFreq: 5.00000 -> 10.00000"}},
      {"a channel in the second only",
       [this](const std::string& doc) { Set(doc, "20", "1", "445.000"); },
       1,
       {"ChannelCount: 1 -> 2", "Channels[20]: only in B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New writes over a.dat and copy_file overwrites b.dat, so each case starts from fresh files
    // and nothing carries over from the case before.
    const std::string a = New("a.dat");
    Set(a, "1", "1", "440.000");
    const std::string b = dir.File("b.dat");
    std::filesystem::copy_file(a, b, std::filesystem::copy_options::overwrite_existing);
    c.change(b);
    ProcessResult diff = RunCli({"diff", a, b});
    EXPECT_EQ(diff.exitCode, c.exitCode) << diff.err;
    std::vector<std::string> lines;
    for (std::string line : Lines(diff.out)) {
      // The file names stand as given; shorten them for the table.
      for (const auto& [path, name] : {std::pair{a, std::string("A")}, std::pair{b, std::string("B")}}) {
        // Only the first occurrence of each path in a line is replaced, and a's path is replaced
        // before b's.
        if (const auto at = line.find(path); at != std::string::npos) line.replace(at, path.size(), name);
      }
      lines.push_back(line);
    }
    EXPECT_EQ(lines, c.lines) << diff.out;
  }
}

TEST_F(CliDiffTest, JsonNamesTheFieldAndBothValues) {
  const std::string a = New("a.dat");
  const std::string b = New("b.dat");
  // b gets channel 3 while a has none, so the second entry is that channel: null on the left and
  // "present" on the right.
  Set(b, "3", "1", "445.000");
  const ProcessResult diff = RunCli({"diff", a, b, "--json"});
  EXPECT_EQ(diff.exitCode, 1) << diff.err;
  const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(diff.out)).array();
  ASSERT_EQ(list.size(), 2) << diff.out;
  EXPECT_EQ(list[1].toObject()["field"].toString(), QStringLiteral("Channels[3]"));
  EXPECT_TRUE(list[1].toObject()["left"].isNull());
  EXPECT_EQ(list[1].toObject()["right"].toString(), QStringLiteral("present"));
}

TEST_F(CliDiffTest, BadInputIsTroubleNotADifference) {
  const std::string a = New("a.dat");
  WriteBytes(dir.File("junk.dat"), core::Bytes(100, 0x41));
  // The calls are a missing file, 100 equal bytes that are no document, one file, three files and
  // an unknown option. Each must exit 2 with empty stdout, which keeps them apart from the exit 1
  // of a real difference.
  const std::vector<std::string> cases[] = {
      {"diff", a, dir.File("missing.dat")}, {"diff", dir.File("junk.dat"), a}, {"diff", a}, {"diff", a, a, a},
      {"diff", a, a, "--colour"},
  };
  for (const auto& args : cases) {
    const ProcessResult diff = RunCli(args);
    EXPECT_EQ(diff.exitCode, 2) << args.back() << "\n" << diff.err;
    EXPECT_EQ(diff.out, "");
  }
}

}  // namespace
}  // namespace veltro::test
