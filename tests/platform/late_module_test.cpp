// Modules loaded at first use: where they are looked for, and a clear
// error naming the file when one cannot be had.
#include "platform/late_module.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using veltro::platform::LateModule;
using veltro::platform::ModuleFolders;

TEST(ModuleFolders, ProgramFolderFirstThenTheInstalledLibraryFolder) {
  // A folder install: the program folder is the executable's folder.
  EXPECT_EQ(ModuleFolders("/opt/veltro", "/opt/veltro"),
            (std::vector<std::string>{"/opt/veltro", "/opt/lib/veltro-cps"}));
  // An installed prefix: the data below share, the modules below lib.
  EXPECT_EQ(ModuleFolders("/usr/share/veltro-cps/program", "/usr/bin"),
            (std::vector<std::string>{"/usr/share/veltro-cps/program", "/usr/lib/veltro-cps"}));
}

TEST(LateModule, LoadsTheModuleAndFindsItsFunction) {
  const fs::path module(VELTRO_TEST_MODULE);
  LateModule late(module.filename().string(), {"/nonexistent", module.parent_path().string()});
  const auto answer = reinterpret_cast<int (*)()>(late.Function("veltro_test_answer"));
  ASSERT_NE(answer, nullptr) << late.error();
  EXPECT_EQ(answer(), 42);
  EXPECT_TRUE(late.error().empty());
}

TEST(LateModule, SaysWhyAModuleCannotBeHad) {
  veltro::test::TempDir temp;
  const fs::path module(VELTRO_TEST_MODULE);
  fs::copy_file(module, temp.File("answer.so"));
  veltro::test::WriteBytes(temp.File("damaged.so"), {'n', 'o', 't', ' ', 'E', 'L', 'F'});
  struct Case {
    const char* file;
    const char* symbol;
    std::vector<std::string> mentioned;  // in the error
  };
  const Case cases[] = {
      {"absent.so", "veltro_test_answer", {"absent.so", temp.path().string()}},
      {"damaged.so", "veltro_test_answer", {"damaged.so"}},
      {"answer.so", "veltro_other_function", {"answer.so", "veltro_other_function"}},
  };
  for (const Case& c : cases) {
    LateModule late(c.file, {temp.path().string()});
    EXPECT_EQ(late.Function(c.symbol), nullptr) << c.file;
    for (const std::string& word : c.mentioned) EXPECT_NE(late.error().find(word), std::string::npos) << late.error();
  }
}

}  // namespace
