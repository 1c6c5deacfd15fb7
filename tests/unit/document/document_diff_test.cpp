// Comparing two documents: every differing field under the name `show` uses,
// channels matched by channel number wherever they sit in the table.
#include "core/document/document_diff.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "image_codec_fixtures.h"

namespace veltro::core {
namespace {

using testing::Channel;
using testing::WorkspaceWith;

// Renders each difference with the sides labelled A and B, so expectations read as plain text
// lines in the order returned.
std::vector<std::string> Lines(const std::vector<FieldDifference>& differences) {
  std::vector<std::string> lines;
  for (const auto& d : differences) lines.push_back(DifferenceLine(d, "A", "B"));
  return lines;
}

// One case: a label, a change made to the right document only, and the difference lines expected.
struct DiffCase {
  const char* what;
  std::function<void(RadioDocument&)> change;
  std::vector<std::string> expected;
};

TEST(CompareDocuments, NamesEachDifferingField) {
  // The left side holds channel 3 in table slot 1 and channel 7 in slot 2, so Channel(2) edits
  // channel 7. Lines name channels by number, count list lines from 1, and show frequencies and
  // tones as text.
  const DiffCase cases[] = {
      {"equal documents", [](RadioDocument&) {}, {}},
      {"one channel field",
       [](RadioDocument& d) { d.Channel(2).RxFreq.Set("14600000"); },
       {"Channels[7].RxFreq: 145.00000 -> 146.00000"}},
      {"a tone shows its name beside the index",
       [](RadioDocument& d) { d.Channel(1).TxTone = 12; },
       {"Channels[3].TxTone: 0 (off) -> 12 (CT12)"}},
      {"a channel name",
       [](RadioDocument& d) { d.Channel(1).ChName.Set("HOME"); },
       {"Channels[3].ChName: \"\" -> \"HOME\""}},
      {"a settings field",
       [](RadioDocument& d) { d.RadioSettings.OptFeat.SquelchLevel = 5; },
       {"RadioSettings.OptFeat.SquelchLevel: 0 -> 5"}},
      {"a line of a text list, counted from 1",
       [](RadioDocument& d) { d.RadioSettings.PowerOnMsg.MsgLine[1].Set("HI"); },
       {"RadioSettings.PowerOnMsg.MsgLine[2]: \"\" -> \"HI\""}},
      {"the frequency of an FM slot neither side uses (a read gives zeros, a new document a blank)",
       [](RadioDocument& d) { d.FmChannels[4].Freq.Set("00000000"); },
       {}},
      {"an FM slot used on one side",
       [](RadioDocument& d) {
         // Marking the slot used makes its frequency count, and the blank side prints as "-".
         d.FmChannels[4].IsEmpty = 0;
         d.FmChannels[4].Freq.Set("08750000");
       },
       {"FmChannels[4].IsEmpty: 1 -> 0", "FmChannels[4].Freq: - -> 87.50000"}},
      {"a channel present in the second only",
       [](RadioDocument& d) { d.Channel(++d.ChannelCount) = Channel(9, "43000000"); },
       {"ChannelCount: 2 -> 3", "Channels[9]: only in B"}},
      {"a channel present in the first only",
       [](RadioDocument& d) {
         // Slot 1 gets a copy of channel 7 and the count drops to 1, so channel 3 remains only on
         // the left.
         d.Channel(1) = d.Channel(2);
         d.ChannelCount = 1;
       },
       {"ChannelCount: 2 -> 1", "Channels[3]: only in A"}},
  };
  for (const DiffCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto left = WorkspaceWith({Channel(3, "44000000"), Channel(7, "14500000")});
    // The right workspace is a copy of the left, so only the case's change separates them.
    auto right = std::make_unique<Workspace>(*left);
    c.change(right->document);
    EXPECT_EQ(Lines(CompareDocuments(left->document, right->document)), c.expected);
  }
}

// The table order is no difference: channel 7 stored before channel 3 is
// still the same channel 7.
TEST(CompareDocuments, MatchesChannelsByNumberNotByPosition) {
  const auto left = WorkspaceWith({Channel(3, "44000000"), Channel(7, "14500000")});
  const auto right = WorkspaceWith({Channel(7, "14500000"), Channel(3, "44000000")});
  EXPECT_TRUE(CompareDocuments(left->document, right->document).empty());
}

TEST(CompareDocuments, JsonCarriesNullForAMissingRecord) {
  const auto left = WorkspaceWith({Channel(3, "44000000")});
  const auto right = WorkspaceWith({Channel(3, "44000000"), Channel(4, "44100000")});
  // A record present on one side only appears with null for the other side and "present" for its
  // own, while counts appear as strings.
  EXPECT_EQ(DifferencesAsJson(CompareDocuments(left->document, right->document)),
            "[\n"
            "  {\"field\": \"ChannelCount\", \"left\": \"1\", \"right\": \"2\"},\n"
            "  {\"field\": \"Channels[4]\", \"left\": null, \"right\": \"present\"}\n"
            "]\n");
}

}  // namespace
}  // namespace veltro::core
