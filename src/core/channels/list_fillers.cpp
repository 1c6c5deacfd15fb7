/*
 * Builds the text entries of three selection lists from the document: the off text followed by
 * each auto-dial memory with a stored code, the used channel numbers in ascending order, and the
 * FM slots in use numbered from 1.
 */
#include "core/channels/list_fillers.h"

#include <algorithm>

#include "core/channels/channel_records.h"
#include "core/channels/channel_refs.h"

namespace veltro::core {

std::vector<std::string> FillAutoDialList(const RadioDocument& doc, std::string_view offText) {
  std::vector<std::string> entries{std::string(offText)};
  for (int memory = 1; memory <= kAutoDialMemories; ++memory) {
    if (doc.RadioSettings.Dtmf.AutoDial[static_cast<std::size_t>(memory - 1)].CodeLen > 0) {
      entries.push_back(std::to_string(memory));
    }
  }
  return entries;
}

std::vector<std::string> FillChannelNoList(const RadioDocument& doc) {
  std::vector<int> numbers;
  const int count = UsedChannelCount(doc);
  for (int position = 1; position <= count; ++position) {
    const int ch = doc.Channel(position).ChannelNo;
    // Numbers outside 1..128 are dropped, and sorting is needed because table positions are not in
    // channel order; example: records 12, 3, 40 give "3", "12", "40".
    if (IsChannelNumber(ch)) numbers.push_back(ch);
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> entries;
  for (int ch : numbers) entries.push_back(std::to_string(ch));
  return entries;
}

std::vector<std::string> FillFmChannelNoList(const RadioDocument& doc) {
  std::vector<std::string> entries;
  for (int slot = 0; slot < kFmSlots; ++slot) {
    if (doc.FmChannels[static_cast<std::size_t>(slot)].IsEmpty == 0) entries.push_back(std::to_string(slot + 1));
  }
  return entries;
}

}  // namespace veltro::core
