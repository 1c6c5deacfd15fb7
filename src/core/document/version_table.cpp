#include "core/document/version_table.h"

#include <algorithm>
#include <string>

#include "core/common/numeric_text.h"
#include "core/document/text_field.h"
#include "core/shell/profile_file.h"

namespace veltro::core {

namespace {

// Values of Version.ini are read through a 512-character buffer.
constexpr std::size_t kProfileValueLimit = 512;

std::string LimitedValue(std::string value) {
  if (value.size() > kProfileValueLimit - 1) value.resize(kProfileValueLimit - 1);
  return CutText(value);
}

int CountOf(const ProfileFile& file, const char* key) {
  return std::max(0, ParseInt16Or(LimitedValue(file.Get("Version", key)), 0));
}

}  // namespace

bool IsVersionTag(std::string_view text) {
  const std::string tag = CutText(text);
  return tag.size() == 4 && tag[0] == 'V' && IsNumeric(std::string_view(tag).substr(1));
}

std::string ShowVersion(std::string_view tag) {
  const std::string_view head = tag.substr(0, std::min<std::size_t>(2, tag.size()));
  const std::string_view tail = tag.size() >= 2 ? tag.substr(tag.size() - 2) : tag;
  return std::string(head) + "." + std::string(tail);
}

VersionTable VersionTable::FromProfileText(std::string_view content) {
  const ProfileFile file = ProfileFile::Parse(content);
  VersionTable table;
  // The installed program versions (section Soft) are listed for information
  // only; the pairs of section Firm decide who handles what.
  const int firmCount = CountOf(file, "FirmVersionCount");
  // One pass over the section: a table of thousands of pairs must not cost
  // a scan of the whole file per pair.
  const auto firm = file.SectionValues("Firm");
  for (int j = 0; j < firmCount; ++j) {
    const auto found = firm.find("firm" + std::to_string(j));
    const std::string value = found == firm.end() ? std::string() : LimitedValue(found->second);
    // First four characters name the handler, last four the handled version;
    // a value shorter than eight gives two overlapping halves.
    const std::string handler = value.substr(0, std::min<std::size_t>(4, value.size()));
    const std::string handled = value.size() > 4 ? value.substr(value.size() - 4) : value;
    table.AddPair(handler, handled);
  }
  return table;
}

bool VersionTable::VersionHandled(std::string_view handler, std::string_view handled) const {
  return std::any_of(pairs_.begin(), pairs_.end(),
                     [&](const Pair& pair) { return pair.handler == handler && pair.handled == handled; });
}

std::string VersionTable::HandlerFolder(std::string_view handled) const {
  for (const Pair& pair : pairs_) {
    if (pair.handled == handled) return pair.handler;
  }
  return "";
}

std::string VersionQuestion(const TextSource& texts, std::string_view own, std::string_view other, VersionKind kind) {
  std::string question = texts.Text(9062);
  if (kind == VersionKind::Radio) {
    question += "\r\n" + texts.Text(9060) + " " + ShowVersion(other);
  } else if (kind == VersionKind::Document) {
    question += "\r\n" + texts.Text(9064) + " " + ShowVersion(other);
  }
  question += "\r\n" + texts.Text(9061) + " " + ShowVersion(own);
  return question;
}

void StartHandler(const VersionTable& table, std::string_view handled, const std::string& rootFolder,
                  const std::string& executableName, ProcessStarter& starter, Prompter& prompter) {
  const std::string folder = table.HandlerFolder(handled);
  if (folder.empty()) {
    Prompt prompt;
    prompt.textId = 9063;
    prompt.buttons = Buttons::Ok;
    prompter.Ask(prompt);
    return;
  }
  // The other version's program is not awaited, and a failed start is not
  // reported: the user has already chosen to leave this program.
  starter.Start(rootFolder + "/" + folder + "/" + executableName);
}

}  // namespace veltro::core
