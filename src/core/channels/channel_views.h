#pragma once
// What the channel operations need from the windows that show channels. The
// app implements it over the channel grid, the channel edit window and the
// optional-features window; a window that is not open answers false and its
// operations are not called. The defaults describe "no window open".
namespace veltro::core {

class ChannelViews {
 public:
  virtual ~ChannelViews() = default;

  // The channel grid (frmCommChInfo).
  virtual bool GridOpen() const { return false; }
  virtual void reShowGrid(int /*row*/) {}
  virtual void reShowAllGrid() {}
  // The grid's current row after a move.
  virtual void SetGridRow(int /*row*/) {}

  // The channel edit window (FrmCHInfoEdit).
  virtual bool EditOpen() const { return false; }
  // The channel the edit window shows (its selector index + 1).
  virtual int EditChannel() const { return 0; }
  virtual void SetGridEditData(bool /*rIsGridChange*/) {}

  // The optional-features window (FrmOptFeatures).
  virtual bool OptFeaturesOpen() const { return false; }
  virtual void ReshowByCh() {}
};

// For callers with no window at all (new document, command line).
inline ChannelViews& NoChannelViews() {
  static ChannelViews none;
  return none;
}

}  // namespace veltro::core
