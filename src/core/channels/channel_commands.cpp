/*
 * Carries out the channel grid's edit commands on the workspace's channel table and its one-record
 * clipboard, then re-shows the affected rows. RunChannelCommand dispatches each command and,
 * except after Copy, re-validates the optional features' channel references. Delete and Paste
 * first ask the confirm dialog unless the matching no-prompt preference is set; the reply may
 * change and save preferences, and the command then reads DeleteShift or PasteInsert. Records are
 * found by ChannelNo, not position, so moves and shifts only renumber records where they sit.
 */
#include "core/channels/channel_commands.h"

#include "core/channels/channel_records.h"
#include "core/channels/channel_refs.h"

namespace veltro::core {

namespace {

void AskUnless(const ChannelCommandContext& ctx, bool noPrompt, ConfirmMode mode) {
  if (noPrompt) return;
  // The answer only sets the preferences; the command always goes on.
  ApplyConfirmReply(ctx.ws.preferences, mode, ctx.confirm.Ask(mode), ctx.preferencesSink);
}

// A clip that holds no channel pastes as a removal of the target.
bool ClipHoldsChannel(const ChannelRecord& clip) {
  const std::string rx = clip.RxFreq.Cut();
  return clip.IsEmpty == 0 && !rx.empty() && rx != "FFFFFFFF";
}

// Swaps numbers rather than records: each record numbered ch takes target and each numbered target
// takes ch, so a move onto a channel with no record simply renumbers ch. Example: moving 1 up
// wraps to 128 and swaps channels 1 and 128.
int Move(const ChannelCommandContext& ctx, int ch, int target) {
  RadioDocument& doc = ctx.ws.document;
  const int count = UsedChannelCount(doc);
  for (int position = 1; position <= count; ++position) {
    ChannelRecord& record = doc.Channel(position);
    if (record.ChannelNo == ch) {
      record.ChannelNo = static_cast<Int16>(target);
    } else if (record.ChannelNo == target) {
      record.ChannelNo = static_cast<Int16>(ch);
    }
  }
  RefreshChannel(ctx.views, ch);
  RefreshChannel(ctx.views, target);
  ctx.views.SetGridRow(target);
  return target;
}

}  // namespace

void RefreshChannel(ChannelViews& views, int ch) {
  if (views.GridOpen()) views.reShowGrid(ch);
  if (views.EditOpen() && views.EditChannel() == ch) views.SetGridEditData(false);
}

void RefreshAllChannels(ChannelViews& views) {
  if (views.GridOpen()) views.reShowAllGrid();
  if (views.EditOpen()) views.SetGridEditData(true);
}

void CopyChannel(const ChannelCommandContext& ctx, int ch) {
  if (!IsChannelNumber(ch)) return;
  if (const ChannelRecord* record = FindChannel(ctx.ws.document, ch)) {
    ctx.ws.ChannelClip = *record;
    ctx.ws.ClipFull = true;
  }
}

void CutChannel(const ChannelCommandContext& ctx, int ch) {
  CopyChannel(ctx, ch);
  DeleteChannel(ctx, ch);
}

void DeleteChannel(const ChannelCommandContext& ctx, int ch) {
  if (!IsChannelNumber(ch)) return;
  // The question comes before the removal; whatever the answer, the record goes, and the answer
  // only decides through DeleteShift whether the later channels close the gap.
  AskUnless(ctx, ctx.ws.preferences.DeleteNoPrompt, ConfirmMode::Delete);
  RemoveChannel(ctx.ws, ch);
  RefreshChannel(ctx.views, ch);
  if (!ctx.ws.preferences.DeleteShift) return;
  RadioDocument& doc = ctx.ws.document;
  const int count = UsedChannelCount(doc);
  for (int position = 1; position <= count; ++position) {
    ChannelRecord& record = doc.Channel(position);
    // Example: deleting 5 renumbers 6..128 to 5..127 and leaves 128 free; numbers above 128 are
    // not touched.
    if (record.ChannelNo > ch && record.ChannelNo <= kLastChannel) --record.ChannelNo;
  }
  RefreshAllChannels(ctx.views);
}

void InsertChannel(const ChannelCommandContext& ctx, int ch) {
  if (!IsChannelNumber(ch)) return;
  RadioDocument& doc = ctx.ws.document;
  // The former 128 falls off the end; found before the others move up so
  // that the channel renumbered to 128 stays.
  const int lastPosition = FindChannelPosition(doc, kLastChannel);
  const int count = UsedChannelCount(doc);
  for (int position = 1; position <= count; ++position) {
    ChannelRecord& record = doc.Channel(position);
    // Example: inserting at 10 moves 10..127 to 11..128, while the old 128 at lastPosition keeps
    // its number so it can be removed next.
    if (position != lastPosition && record.ChannelNo >= ch && record.ChannelNo < kLastChannel) ++record.ChannelNo;
  }
  // Runs after the loop because removal shifts later table positions down, which would break the
  // position walk if done inside it.
  if (lastPosition != 0) RemoveRecordAt(ctx.ws, lastPosition, true, ctx.views);
  RefreshAllChannels(ctx.views);
  RemoveChannel(ctx.ws, ch);
  RefreshChannel(ctx.views, ch);
}

void PasteChannel(const ChannelCommandContext& ctx, int ch) {
  // Paste is only offered while the clipboard holds something.
  if (!IsChannelNumber(ch) || !ctx.ws.ClipFull) return;
  AskUnless(ctx, ctx.ws.preferences.PasteNoPrompt, ConfirmMode::Paste);
  // With PasteInsert the target is emptied by InsertChannel, so the clip is then appended as a new
  // record instead of overwriting one.
  if (ctx.ws.preferences.PasteInsert) InsertChannel(ctx, ch);

  RadioDocument& doc = ctx.ws.document;
  const ChannelRecord& clip = ctx.ws.ChannelClip;
  if (!ClipHoldsChannel(clip)) {
    RemoveChannel(ctx.ws, ch);
  } else if (ChannelRecord* record = FindChannel(doc, ch)) {
    *record = clip;
    record->ChannelNo = static_cast<Int16>(ch);
  } else if (const int count = UsedChannelCount(doc); count < kChannelCapacity) {
    ChannelRecord& added = doc.Channel(count + 1);
    added = clip;
    added.ChannelNo = static_cast<Int16>(ch);
    doc.ChannelCount = static_cast<Int16>(count + 1);
  }
  RefreshChannel(ctx.views, ch);
}

int MoveChannelUp(const ChannelCommandContext& ctx, int ch) {
  if (!IsChannelNumber(ch)) return ch;
  return Move(ctx, ch, ch == kFirstChannel ? kLastChannel : ch - 1);
}

int MoveChannelDown(const ChannelCommandContext& ctx, int ch) {
  if (!IsChannelNumber(ch)) return ch;
  return Move(ctx, ch, ch == kLastChannel ? kFirstChannel : ch + 1);
}

int RunChannelCommand(const ChannelCommandContext& ctx, ChannelCommand command, int ch) {
  int row = ch;
  switch (command) {
    case ChannelCommand::Cut:
      CutChannel(ctx, ch);
      break;
    case ChannelCommand::Copy:
      CopyChannel(ctx, ch);
      // Copy leaves the document unchanged, so it returns before the reference refresh.
      return row;
    case ChannelCommand::Paste:
      PasteChannel(ctx, ch);
      break;
    case ChannelCommand::Insert:
      InsertChannel(ctx, ch);
      break;
    case ChannelCommand::Delete:
      DeleteChannel(ctx, ch);
      break;
    case ChannelCommand::MoveUp:
      row = MoveChannelUp(ctx, ch);
      break;
    case ChannelCommand::MoveDown:
      row = MoveChannelDown(ctx, ch);
      break;
  }
  RefreshChannelRefs(ctx.ws.document, ctx.views);
  return row;
}

}  // namespace veltro::core
