// Where the programs find their data and put the user's files: the build
// tree and an installed prefix both work, and nothing is written beside the
// program unless a portable install asks for it.
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using veltro::platform::DataFolders;
using veltro::platform::FindDataFolders;
using veltro::platform::ResolveUserFolders;

// Parent folders are created first, then an empty file is written.
void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  veltro::test::WriteBytes(path.string(), {});
}

// Sets an environment variable for one test; unset when value is null.
class ScopedEnv {
 public:
  // The previous value, if any, is remembered so the destructor restores it exactly: it is reset
  // if it was set and unset if it was not. name_ keeps the pointer as passed, so that string must
  // outlive the object; the tests pass literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A build tree has bin/language beside the executable, so bin is the program folder and its parent
// is the root. A prefix has share/veltro-cps/program/language, which gives program and root below
// share. The opt prefix has the program folder but no language folder, and so it yields nothing.
TEST(FindDataFolders, EachLayout) {
  veltro::test::TempDir temp;
  const fs::path tree = temp.path() / "build";
  fs::create_directories(tree / "bin" / "language");
  const fs::path prefix = temp.path() / "usr";
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/veltro-cps/program/language");
  // A share folder without its data is no installation.
  const fs::path broken = temp.path() / "opt";
  fs::create_directories(broken / "bin");
  fs::create_directories(broken / "share/veltro-cps/program");

  const struct {
    const char* name;
    fs::path exe;
    std::optional<DataFolders> expected;
  } cases[] = {
      {"build tree", tree / "bin", DataFolders{(tree / "bin").string(), tree.string()}},
      {"installed prefix", prefix / "bin",
       DataFolders{(prefix / "share/veltro-cps/program").string(), (prefix / "share/veltro-cps").string()}},
      {"prefix given with a trailing slash", prefix / "bin/",
       DataFolders{(prefix / "share/veltro-cps/program").string(), (prefix / "share/veltro-cps").string()}},
      {"no data", broken / "bin", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = FindDataFolders(c.exe.string());
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (!found) continue;
    EXPECT_EQ(found->program, c.expected->program);
    EXPECT_EQ(found->root, c.expected->root);
  }
}

// Precedence is checked in three steps. With no VELTRO_HOME and no marker, the XDG folders with
// veltro-cps appended are used. The portable marker puts store in the program folder, setup in the
// root and data in program/userdata. VELTRO_HOME wins over the marker, which is still present, and
// puts all three in that folder.
TEST(ResolveUserFolders, HomeThenPortableMarkerThenXdg) {
  veltro::test::TempDir temp;
  const fs::path program = temp.path() / "stick" / "bin";
  fs::create_directories(program / "language");
  const DataFolders data{program.string(), program.parent_path().string()};
  const std::string config = (temp.path() / "config").string();
  const std::string share = (temp.path() / "share").string();
  // Both XDG variables point into the temporary folder, so the expected paths are known.
  ScopedEnv xdgConfig("XDG_CONFIG_HOME", config.c_str());
  ScopedEnv xdgData("XDG_DATA_HOME", share.c_str());

  {
    ScopedEnv home("VELTRO_HOME", nullptr);
    const auto user = ResolveUserFolders(data);
    EXPECT_EQ(user.store, config + "/veltro-cps");
    EXPECT_EQ(user.setupRoot, config + "/veltro-cps");
    EXPECT_EQ(user.data, share + "/veltro-cps");
  }
  // The marker stays for the rest of the test, so the VELTRO_HOME case below runs with it present.
  Touch(program / veltro::platform::kPortableMarker);
  {
    ScopedEnv home("VELTRO_HOME", nullptr);
    const auto user = ResolveUserFolders(data);
    EXPECT_EQ(user.store, data.program);
    EXPECT_EQ(user.setupRoot, data.root);
    EXPECT_EQ(user.data, (program / "userdata").string());
  }
  {
    const std::string home = (temp.path() / "home").string();
    ScopedEnv set("VELTRO_HOME", home.c_str());
    const auto user = ResolveUserFolders(data);
    EXPECT_EQ(user.store, home);
    EXPECT_EQ(user.setupRoot, home);
    EXPECT_EQ(user.data, home);
  }
}

}  // namespace
