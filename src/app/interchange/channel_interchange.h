#pragma once
// The main window's channel-list commands: import a file (preview, then the
// overwrite question, then one change of the document), export all channels
// or the grid's selected rows, copy and paste grid rows as tab-separated
// text through the clipboard, and the channel sheet in a print preview.
namespace veltro::app {

class frmMain;

void ImportChannelsFromFile(frmMain& main);
void ExportChannels(frmMain& main);
void CopyChannelRows(frmMain& main);
void PasteChannelRows(frmMain& main);
void PrintChannelSheet(frmMain& main);

}  // namespace veltro::app
