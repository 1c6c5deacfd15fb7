/*
 * Drives the channel commands (insert, delete, move, copy, cut and paste) through
 * RunChannelCommand on a small table. A scripted confirm dialog and a recording preferences sink
 * stand in for the user. The tests then check which channel numbers hold which records, identified
 * by their receive frequency. They also check which questions were asked, which preferences were
 * saved, and what the recording views were told to re-show. Channel command states and the refresh
 * helpers are covered at the end.
 */
#include "core/channels/channel_commands.h"

#include <gtest/gtest.h>

#include <deque>

#include "channel_fixture.h"
#include "core/channels/command_states.h"

namespace veltro::core {
namespace {

using test::ChannelTable;

// Hands out queued replies in order and logs each mode it was asked for. Once the queue runs out
// it answers with a default-constructed reply.
struct ScriptedConfirm : ConfirmDialog {
  std::deque<ConfirmReply> replies;
  std::vector<ConfirmMode> asked;
  ConfirmReply Ask(ConfirmMode mode) override {
    asked.push_back(mode);
    if (replies.empty()) return {};
    const ConfirmReply reply = replies.front();
    replies.pop_front();
    return reply;
  }
};

// Keeps a copy of every Preferences value saved, so the tests can check what an answer to a
// question stored.
struct RecordingSink : PreferencesSink {
  std::vector<Preferences> saved;
  void SavePreferences(const Preferences& preferences) override { saved.push_back(preferences); }
};

// A channel table whose records are told apart by their receive frequency.
class Commands : public ::testing::Test {
 protected:
  // Gives each channel a distinct frequency derived from its number, so moved records can be
  // traced by frequency.
  void Use(std::initializer_list<int> channels) {
    for (int ch : channels) table.Add(ch, FreqOf(ch));
  }
  // The frequency text for a channel. For example, channel 10 gives "410.5", and channel 80 gives
  // "410.5" too, since 80 % 70 is 10.
  static std::string FreqOf(int ch) { return std::to_string(400 + ch % 70) + ".5"; }
  // The stored form of FreqOf as RxFreq.Cut() returns it: channel 10 gives "41050000".
  static std::string CodeOf(int ch) { return std::to_string(400 + ch % 70) + "50000"; }

  // Channel number -> the channel it came from (by frequency), sorted by number.
  std::vector<std::pair<int, std::string>> Channels() {
    std::vector<std::pair<int, std::string>> out;
    // Walks every number 1..128 instead of table order, so the result comes out sorted by channel
    // number.
    for (int ch = 1; ch <= 128; ++ch) {
      if (table.Has(ch)) out.emplace_back(ch, table.At(ch).RxFreq.Cut());
    }
    return out;
  }

  ChannelCommandContext Context() { return ChannelCommandContext{table.ws, table.views, confirm, sink}; }
  int Run(ChannelCommand command, int ch) { return RunChannelCommand(Context(), command, ch); }

  // Both no-prompt flags are set, so Delete and Paste run without consulting the confirm dialog.
  void NoPrompts() {
    table.ws.preferences.PasteNoPrompt = true;
    table.ws.preferences.DeleteNoPrompt = true;
  }

  ChannelTable table;
  ScriptedConfirm confirm;
  RecordingSink sink;
};

// Insert at 10 moves every record at 10 or above up by one. 10 becomes 11 and 50 becomes 51, and
// the record at 128 has nowhere to go and is dropped.
TEST_F(Commands, InsertShiftsUpAndLosesChannel128) {
  Use({128, 50, 10});
  Run(ChannelCommand::Insert, 10);
  EXPECT_EQ(Channels(), (std::vector<std::pair<int, std::string>>{{11, CodeOf(10)}, {51, CodeOf(50)}}));
}

TEST_F(Commands, InsertKeepsTheChannelThatMovesTo128) {
  // 127 moves onto 128 once the old 128 is dropped. Inserting at 128 itself then just removes that
  // record.
  Use({127, 128, 3});
  Run(ChannelCommand::Insert, 3);
  EXPECT_EQ(Channels(), (std::vector<std::pair<int, std::string>>{{4, CodeOf(3)}, {128, CodeOf(127)}}));
  Run(ChannelCommand::Insert, 128);
  EXPECT_EQ(Channels(), (std::vector<std::pair<int, std::string>>{{4, CodeOf(3)}}));
}

TEST_F(Commands, DeleteWithAndWithoutClosingTheGap) {
  struct Case {
    bool shift;
    std::vector<std::pair<int, std::string>> left;
  };
  // With DeleteShift, the records above the deleted one move down: 11 becomes 10 and 20 becomes
  // 19. Without it they keep their numbers.
  const Case cases[] = {
      {true, {{10, CodeOf(11)}, {19, CodeOf(20)}}},
      {false, {{11, CodeOf(11)}, {20, CodeOf(20)}}},
  };
  for (const auto& c : cases) {
    table = ChannelTable();
    Use({20, 10, 11});
    NoPrompts();
    table.ws.preferences.DeleteShift = c.shift;
    Run(ChannelCommand::Delete, 10);
    EXPECT_EQ(Channels(), c.left) << "shift " << c.shift;
  }
}

TEST_F(Commands, DeleteAsksAndTheAnswerBecomesThePreference) {
  Use({1, 2, 3});
  // The replies are {result, do-not-ask-again}. Yes maps to closing the gap, No to blanking. Each
  // answer is saved as a preference.
  confirm.replies = {{ConfirmResult::Yes, false}, {ConfirmResult::No, true}};
  Run(ChannelCommand::Delete, 1);  // Yes: close the gap
  EXPECT_EQ(Channels(), (std::vector<std::pair<int, std::string>>{{1, CodeOf(2)}, {2, CodeOf(3)}}));
  Run(ChannelCommand::Delete, 1);  // No + do not ask again: blank it
  EXPECT_EQ(Channels(), (std::vector<std::pair<int, std::string>>{{2, CodeOf(3)}}));
  Run(ChannelCommand::Delete, 2);  // no question any more
  // Only two questions were asked: after the second reply set DeleteNoPrompt, the third delete ran
  // silently.
  EXPECT_EQ(confirm.asked, (std::vector<ConfirmMode>{ConfirmMode::Delete, ConfirmMode::Delete}));
  ASSERT_EQ(sink.saved.size(), 2u);
  EXPECT_TRUE(sink.saved[0].DeleteShift);
  EXPECT_FALSE(sink.saved[1].DeleteShift);
  EXPECT_TRUE(sink.saved[1].DeleteNoPrompt);
  // Answering the delete question must leave the paste preference untouched.
  EXPECT_FALSE(sink.saved[1].PasteNoPrompt);
}

TEST_F(Commands, ClosingTheQuestionChangesAndSavesNothing) {
  Use({1, 2});
  const Preferences before = table.ws.preferences;
  // A closed dialog saves nothing even with its do-not-ask box ticked. The delete below still runs
  // with the old preference, which leaves channel 2 where it was.
  confirm.replies = {{ConfirmResult::Closed, true}};
  Run(ChannelCommand::Delete, 1);
  EXPECT_TRUE(sink.saved.empty());
  EXPECT_EQ(table.ws.preferences.DeleteShift, before.DeleteShift);
  EXPECT_EQ(table.ws.preferences.DeleteNoPrompt, before.DeleteNoPrompt);
  EXPECT_EQ(Channels(), (std::vector<std::pair<int, std::string>>{{2, CodeOf(2)}})) << "the delete still happens";
}

TEST_F(Commands, MoveSwapsAndWrapsAround) {
  struct Case {
    ChannelCommand command;
    int ch;
    int target;
  };
  // Moving up from 1 wraps to 128, and moving down from 128 wraps to 1. When both channels hold
  // records, the two records are swapped.
  const Case cases[] = {
      {ChannelCommand::MoveUp, 1, 128},
      {ChannelCommand::MoveDown, 128, 1},
      {ChannelCommand::MoveUp, 6, 5},
      {ChannelCommand::MoveDown, 5, 6},
  };
  for (const auto& c : cases) {
    table = ChannelTable();
    Use({1, 5, 6, 128});
    EXPECT_EQ(Run(c.command, c.ch), c.target);
    EXPECT_EQ(table.At(c.target).RxFreq.Cut(), CodeOf(c.ch));
    EXPECT_EQ(table.At(c.ch).RxFreq.Cut(), CodeOf(c.target));
  }
  // A plain move when the target has no record.
  table = ChannelTable();
  Use({7});
  table.views.grid = true;
  // The returned value is the target channel. With the grid open, both rows are re-shown and the
  // grid selection follows the record.
  EXPECT_EQ(Run(ChannelCommand::MoveDown, 7), 8);
  EXPECT_EQ(Channels(), (std::vector<std::pair<int, std::string>>{{8, CodeOf(7)}}));
  EXPECT_EQ(table.views.calls, (std::vector<std::string>{"reShowGrid 7", "reShowGrid 8", "SetGridRow 8"}));
}

TEST_F(Commands, PasteOverwritesAppendsOrInserts) {
  Use({2, 3});
  NoPrompts();
  table.At(2).ChName.Set("TWO");
  Run(ChannelCommand::Copy, 2);
  Run(ChannelCommand::Paste, 3);  // overwrite
  // Pasting onto a channel with no record appends a new record. It keeps the clipboard's name but
  // takes the target's channel number.
  Run(ChannelCommand::Paste, 9);  // append
  EXPECT_EQ(table.Numbers(), (std::vector<int>{2, 3, 9}));
  EXPECT_EQ(table.At(3).ChName.Cut(), "TWO");
  EXPECT_EQ(table.At(9).ChName.Cut(), "TWO");
  EXPECT_EQ(table.At(9).ChannelNo, 9);

  table.ws.preferences.PasteInsert = true;
  table.At(3).ChName.Set("THREE");
  // With PasteInsert, the channels from 3 up shift by one before the paste. That is why the copy
  // appended at 9 is now found at 10.
  Run(ChannelCommand::Paste, 3);  // insert: the old 3 moves to 4
  EXPECT_EQ(table.At(3).ChName.Cut(), "TWO");
  EXPECT_EQ(table.At(4).ChName.Cut(), "THREE");
  EXPECT_EQ(table.At(10).ChName.Cut(), "TWO");
}

TEST_F(Commands, PasteAsksAndAnEmptyClipRemovesTheTarget) {
  Use({1, 4});
  Run(ChannelCommand::Copy, 1);
  // A clipboard marked empty makes paste remove the target channel's record instead of writing
  // one.
  table.ws.ChannelClip.IsEmpty = 1;
  // No with do-not-ask-again is saved as overwrite (PasteInsert false) plus no further paste
  // prompts.
  confirm.replies = {{ConfirmResult::No, true}};
  Run(ChannelCommand::Paste, 4);
  EXPECT_EQ(confirm.asked, std::vector<ConfirmMode>{ConfirmMode::Paste});
  EXPECT_TRUE(table.ws.preferences.PasteNoPrompt);
  EXPECT_FALSE(table.ws.preferences.PasteInsert);
  EXPECT_EQ(table.Numbers(), std::vector<int>{1});
}

TEST_F(Commands, NothingToPasteBeforeACopy) {
  Use({1});
  NoPrompts();
  const RadioDocument before = table.ws.document;
  Run(ChannelCommand::Paste, 5);
  // Copying a channel without a record leaves ClipFull false, so neither paste has anything to
  // write.
  Run(ChannelCommand::Copy, 5);  // channel 5 has no record: the clipboard stays empty
  Run(ChannelCommand::Paste, 6);
  EXPECT_FALSE(table.ws.ClipFull);
  EXPECT_EQ(table.ws.document, before);
}

TEST_F(Commands, CutThenPasteMovesAChannel) {
  Use({1, 2});
  NoPrompts();
  table.At(2).ChName.Set("MOVE");
  Run(ChannelCommand::Cut, 2);
  EXPECT_FALSE(table.Has(2));
  // Cut removes channel 2 at once. The later paste re-creates it at 40.
  Run(ChannelCommand::Paste, 40);
  EXPECT_EQ(table.At(40).ChName.Cut(), "MOVE");
  EXPECT_EQ(table.Numbers(), (std::vector<int>{1, 40}));
}

TEST_F(Commands, ReferencesAreRefreshedAfterEveryCommandButCopy) {
  Use({1, 5, 9});
  NoPrompts();
  OptFeatRecord& opt = table.ws.document.RadioSettings.OptFeat;
  opt.CurrentCh = 77;
  // Copy leaves CurrentCh at 77 even though channel 77 does not exist. Delete then moves CurrentCh
  // from the deleted 5 to 9, the table's last record.
  Run(ChannelCommand::Copy, 5);
  EXPECT_EQ(opt.CurrentCh, 77);
  opt.CurrentCh = 5;
  Run(ChannelCommand::Delete, 5);
  EXPECT_EQ(opt.CurrentCh, 9);
  opt.RadioWorkMode = 1;
  Run(ChannelCommand::Delete, 1);
  Run(ChannelCommand::Delete, 9);
  // Deleting the last two channels leaves an empty table, and the refresh turns the radio work
  // mode off.
  EXPECT_EQ(opt.RadioWorkMode, 0) << "no channel left";
}

TEST_F(Commands, ChannelsOutsideTheTableAreIgnored) {
  Use({1, 128});
  NoPrompts();
  table.ws.preferences.DeleteShift = true;
  const RadioDocument before = table.ws.document;
  for (int ch : {0, 129, -1}) {
    // Runs the seven command codes 1..7, cast straight to ChannelCommand, against each
    // out-of-range number. None of them may change the document or ask anything.
    for (int code = 1; code <= 7; ++code) Run(static_cast<ChannelCommand>(code), ch);
  }
  EXPECT_EQ(table.ws.document, before);
  EXPECT_TRUE(confirm.asked.empty());
}

TEST_F(Commands, RefreshTellsOnlyTheWindowsThatShowTheChannel) {
  table.views.grid = true;
  table.views.edit = true;
  table.views.editChannel = 3;
  // With the edit window showing channel 3, only the refresh of channel 3 reaches it. The refresh
  // of 4 only re-shows grid row 4.
  RefreshChannel(table.views, 4);
  RefreshChannel(table.views, 3);
  RefreshAllChannels(table.views);
  EXPECT_EQ(table.views.calls, (std::vector<std::string>{"reShowGrid 4", "reShowGrid 3", "SetGridEditData false",
                                                         "reShowAllGrid", "SetGridEditData true"}));
}

// One flag per command. A channel without data clears the first two flags. An out-of-range channel
// clears every flag but the third, which follows ClipFull.
TEST(UpdateChannelCommandStates, SevenStatesFromRowDataAndClipboard) {
  ChannelTable table({{3, "435"}});
  using S = ChannelCommandStates;
  EXPECT_EQ(UpdateChannelCommandStates(table.ws, 3), (S{true, true, false, true, true, true, true}));
  EXPECT_EQ(UpdateChannelCommandStates(table.ws, 4), (S{false, false, false, true, true, true, true}));
  table.ws.ClipFull = true;
  EXPECT_EQ(UpdateChannelCommandStates(table.ws, 0), (S{false, false, true, false, false, false, false}));
  EXPECT_EQ(UpdateChannelCommandStates(table.ws, 129), (S{false, false, true, false, false, false, false}));
}

}  // namespace
}  // namespace veltro::core
