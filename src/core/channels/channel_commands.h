#pragma once
// The channel commands of the main window for the channel grid's current
// row: Cut, Copy, Paste, Insert, Delete, Move up, Move down, with the
// one-record clipboard (Workspace::ChannelClip / ClipFull).
#include "core/channels/channel_views.h"
#include "core/channels/confirm_paste_delete.h"
#include "core/document/workspace.h"

namespace veltro::core {

struct ChannelCommandContext {
  Workspace& ws;
  ChannelViews& views;
  ConfirmDialog& confirm;
  PreferencesSink& preferencesSink;
};

// The main window's command codes.
enum class ChannelCommand { Cut = 1, Copy = 2, Paste = 3, Insert = 4, Delete = 5, MoveUp = 6, MoveDown = 7 };

// Every command ignores a channel outside 1..128.
void CopyChannel(const ChannelCommandContext& ctx, int ch);
void CutChannel(const ChannelCommandContext& ctx, int ch);
// Asks unless PasteNoPrompt; inserts first when PasteInsert.
void PasteChannel(const ChannelCommandContext& ctx, int ch);
// Channels ch..127 move up one number, the former 128 is lost, ch is empty.
void InsertChannel(const ChannelCommandContext& ctx, int ch);
// Asks unless DeleteNoPrompt; closes the gap when DeleteShift.
void DeleteChannel(const ChannelCommandContext& ctx, int ch);
// Swap with the channel above / below (1 and 128 wrap around); the grid's
// current row becomes the target, which is returned.
int MoveChannelUp(const ChannelCommandContext& ctx, int ch);
int MoveChannelDown(const ChannelCommandContext& ctx, int ch);

// Runs one command as the main window's command timer does, including the
// reference refresh after every command except Copy. Returns the grid row
// to show afterwards (the target of a move, else ch).
int RunChannelCommand(const ChannelCommandContext& ctx, ChannelCommand command, int ch);

// Re-show one channel / all channels in the open channel windows.
void RefreshChannel(ChannelViews& views, int ch);
void RefreshAllChannels(ChannelViews& views);

}  // namespace veltro::core
