#pragma once
// What the main window knows of its child windows. A child window is a
// QWidget whose objectName is its form name ("frmCommChInfo"); the main
// window puts it into an MDI sub-window (ShowChildWindow) and finds it by
// that name. A window may implement the interfaces below; the main window
// reaches them with dynamic_cast, so a window that lacks one is simply left out.
#include <vector>

namespace veltro::app {

class ChildForm {
 public:
  virtual ~ChildForm() = default;
  // Applies the window's texts from the current language. Called by the
  // window itself when it loads; on a language change the main window
  // closes every child window and reopens the channel grid instead.
  virtual void ChangShowByLanguage() {}
  // Validates the window's controls so a value still being typed is stored
  // into the document (before a read or write, and before Save).
  virtual void CommitPendingEdits() {}
  // Shows the working document again after an undo or redo replaced it.
  // False (the default) when the window cannot: the main window then closes
  // it and opens it again in its place.
  virtual bool ReShowDocument() { return false; }
};

// The channel grid (frmCommChInfo).
class ChannelGridForm : public ChildForm {
 public:
  // Hides the in-place editors (leaves in-grid editing).
  virtual void SetEditDisable() = 0;
  // The grid's current row = channel number 1..128.
  virtual int CurrentRow() const = 0;
  virtual void SetCurrentRow(int row) = 0;
  // The main window sets this while it runs a channel command; the grid
  // ignores its scroll events meanwhile.
  virtual void SetCodeMoveTopRow(bool moving) = 0;
  virtual int TopRow() const = 0;
  virtual void SetTopRow(int row) = 0;
  virtual void SetOLdTopRow(int row) = 0;
  virtual int VisibleRowCount() const = 0;
  // Column 2 shows offsets (true) or transmit frequencies.
  virtual void ReShowAllTxFre(bool offset) = 0;
  virtual void reShowGrid(int row) = 0;
  virtual void reShowAllGrid() = 0;
  // The channels of the selected rows in channel order; the current row
  // when no more is selected.
  virtual std::vector<int> SelectedChannels() const { return {CurrentRow()}; }
};

// The channel edit window (FrmCHInfoEdit).
class ChannelEditForm : public ChildForm {
 public:
  // The channel shown (its selector index + 1).
  virtual int EditChannel() const = 0;
  virtual void SetGridEditData(bool rIsGridChange) = 0;
  virtual void ReShowAllTxFre(bool offset) = 0;
  // The auto-dial list again (a DTMF memory changed).
  virtual void RefillAutoDialList() = 0;
};

// A settings window (the optional features, DTMF, scan, ...): it shows one
// record of the working document and stores every change at once.
class SettingsForm : public virtual ChildForm {
 public:
  // Shows what the document holds now (another window changed it).
  virtual void ReshowFromDocument() = 0;
};

// The optional-features window (FrmOptFeatures).
class OptFeaturesForm : public virtual SettingsForm {
 public:
  virtual void ReshowByCh() = 0;
};

// The radio information window (FrmRadioInfo).
class RadioInfoForm : public virtual ChildForm {
 public:
  // Shows the radio information record again (after a read).
  virtual void ShowByData() = 0;
};

}  // namespace veltro::app
