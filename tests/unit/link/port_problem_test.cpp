// The reasons a port cannot be opened, in the user's language: every kind
// has its text in both language files, with the device, group, user and
// remedies filled in; the Chinese text is Chinese throughout.
#include "core/link/port_problem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/shell/lang_text.h"

namespace veltro::core {
namespace {

using Kind = PortProblem::Kind;

LanguageTexts LanguageFile(const char* name) {
  const char* source = std::getenv("VELTRO_SOURCE");
  std::ifstream in(std::string(source ? source : ".") + "/data/program/language/" + name, std::ios::binary);
  return LanguageTexts::FromProfileText(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

PortProblem Problem(Kind kind) {
  return PortProblem{kind, "/dev/ttyUSB0", "dialout", "ham", kind == Kind::Other ? "Input/output error" : ""};
}

// Letters of the Latin alphabet in the text once the names filled in are taken out.
bool HasEnglishWords(std::string text, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    for (std::size_t at; (at = text.find(name)) != std::string::npos;) text.erase(at, name.size());
  }
  int run = 0;
  for (const char c : text) {
    run = ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

TEST(PortProblem, EachCauseInBothLanguagesWithItsRemedy) {
  const struct {
    Kind kind;
    std::vector<std::string> mentions;
  } cases[] = {
      {Kind::NoDevice, {}},
      {Kind::Missing, {"/dev/ttyUSB0"}},
      {Kind::Busy, {"/dev/ttyUSB0"}},
      {Kind::NoAccess, {"/dev/ttyUSB0"}},
      {Kind::NoAccessJoinGroup, {"/dev/ttyUSB0", "70-veltro-cps.rules", "dialout", "sudo usermod -aG dialout ham"}},
      {Kind::NoAccessLogInAgain, {"/dev/ttyUSB0", "dialout"}},
      {Kind::Other, {"/dev/ttyUSB0", "Input/output error"}},
  };
  const LanguageTexts english = LanguageFile("english.ini");
  const LanguageTexts chinese = LanguageFile("chinese.ini");
  // The names a text may carry in either language.
  const std::vector<std::string> names = {"/dev/ttyUSB0", "70-veltro-cps.rules", "dialout", "sudo usermod -aG", "ham",
                                          "udev",         "Input/output error"};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const std::string inEnglish = DescribePortProblem(english, Problem(c.kind));
    const std::string inChinese = DescribePortProblem(chinese, Problem(c.kind));
    for (const std::string& text : {inEnglish, inChinese}) {
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find('%'), std::string::npos) << text;  // every blank filled
      for (const std::string& part : c.mentions) EXPECT_NE(text.find(part), std::string::npos) << text;
    }
    EXPECT_TRUE(HasEnglishWords(inEnglish, names)) << inEnglish;
    EXPECT_FALSE(HasEnglishWords(inChinese, names)) << inChinese;
  }
}

TEST(PortProblem, NothingToSayAndMissingTexts) {
  const LanguageTexts none;
  EXPECT_EQ(DescribePortProblem(LanguageFile("english.ini"), PortProblem{}), "");
  // A language file without the texts still names the device.
  EXPECT_EQ(DescribePortProblem(none, Problem(Kind::Busy)), "/dev/ttyUSB0");
  EXPECT_EQ(DescribePortProblem(none, Problem(Kind::Other)), "/dev/ttyUSB0: Input/output error");
}

}  // namespace
}  // namespace veltro::core
