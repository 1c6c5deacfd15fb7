#pragma once
// frmCommChInfo: the channel grid. One row per channel number (1..128) and
// eleven columns; an editor (Text1 for frequencies, Text2 for the name,
// Combo1..Combo5 for the coded columns) is laid exactly over the current
// cell, and what the user commits goes through SetChannelValue, after which
// the row is redrawn from the document. The grid also supplies the current
// channel for the channel commands, shows the channel context menu and opens
// the channel edit window.
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>

#include "app/shell/child_form.h"
#include "core/channels/channel_context.h"

class QComboBox;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QTableWidgetItem;

namespace veltro::app {

class AppContext;
class ChannelFlexGrid;
class frmMain;

class frmCommChInfo : public QWidget, public ChannelGridForm {
  Q_OBJECT
 public:
  static constexpr int kColumns = 11;
  static constexpr int kRows = 128;  // data rows; the header is the grid's row 0
  static constexpr int kNameColumn = 3;
  static constexpr int kLastEditColumn = 9;
  static constexpr int kEditButtonColumn = 10;

  explicit frmCommChInfo(frmMain& main, QWidget* parent = nullptr);
  ~frmCommChInfo() override;

  // --- ChildForm / ChannelGridForm (the main window calls these) -----------
  void ChangShowByLanguage() override;
  // Validates the focused editor so a value still being typed is stored.
  void CommitPendingEdits() override;
  // Refills every row; the current cell and its editor stay where they are.
  bool ReShowDocument() override;
  // Hides Text1, Text2 and the five lists.
  void SetEditDisable() override;
  int CurrentRow() const override;
  void SetCurrentRow(int row) override;
  // Shift+click on a row selects the rows from the current one to it.
  std::vector<int> SelectedChannels() const override;
  // When a command has finished, its menu items and buttons are enabled
  // for the row as it now is (a Copy makes Paste available at once).
  void SetCodeMoveTopRow(bool moving) override;
  int TopRow() const override;
  void SetTopRow(int row) override;
  // The top row the grid can really show (the last rows cannot be the top).
  void SetOLdTopRow(int row) override;
  int VisibleRowCount() const override { return VisibleRowCount_; }
  // Column 2 title and cells: signed offsets (true) or transmit frequencies.
  void ReShowAllTxFre(bool rOffSet) override;
  // Row from its record (with the lockout rule), or cleared without one.
  void reShowGrid(int rRow) override;
  // Every row with a record; rows without one that still show data are cleared.
  void reShowAllGrid() override;

  // --- public operations ----------------------------------------------------
  // Clears and refills every row, then the editor and the main window's tree.
  void SetGridData();
  // True when the current row has a receive frequency; otherwise the cursor
  // moves to the row's receive cell and the answer is false.
  bool FlexConcludeRx();
  // Opens the editor of the current cell.
  void EnterGridEdit();
  void GridNextLine();
  void GridNextCol();
  int OLdTopRow() const { return OLdTopRow_; }
  bool CodeMoveTopRow() const { return CodeMoveTopRow_; }

  // --- what the edit window and the tests read ------------------------------
  int CurrentCol() const;
  void SetCurrentCell(int row, int col);
  // (column, row) of the editor opened last; the commit writes there.
  QPoint EditCell() const { return EditCell_; }
  // The edit window chose another channel: it becomes the edit row, and the
  // in-cell editors are put away so nothing is stored into a row they do not cover.
  void SetEditCellRow(int row);
  QString CellText(int row, int col) const;
  // The help context of the focused control (F1), 3100 for the window.
  int HelpContext() const;

  ChannelFlexGrid* MSFlexGrid1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  std::array<QComboBox*, 5> Combo{};  // Combo1..Combo5
  QPushButton* CommandCHInfoEdit = nullptr;
  QPushButton* CommandHelp = nullptr;
  QPushButton* CommandClose = nullptr;
  QTimer TimerCHEdit;
  QTimer ScrollTimer;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  core::ChannelContext Channels() const;
  core::Prompter& prompter() const;
  QString Text(int number) const;

  void InitShowGrid();
  void FillRow(int row);
  void ClearRow(int row);
  QTableWidgetItem* Cell(int row, int col) const;
  void SetCell(int row, int col, const QString& text);
  void SetShowEditData();
  void UpdateCommandStates();
  void ShowColumn2Title(bool offset);
  void SetColumnTitle(int col, const QString& title);

  // Entering a cell: commit what a text editor holds, then open the editor.
  void EnterCell();
  void CommitGridEdit();
  void CommitText1();
  void CommitText2();
  void CommitList(int listIndex);
  void HideEditors();
  void PlaceEditor(QWidget* editor, int row, int col, bool fullHeight);
  QComboBox* ListOfColumn(int col) const;
  bool AnyEditorVisible() const;

  bool Text1_KeyPress(QKeyEvent* key);
  bool Text2_KeyPress(QKeyEvent* key);
  bool Combo_KeyPress(int listIndex, QKeyEvent* key);
  bool IsCellEditor(const QObject* watched) const;
  // A text editor holds typed text, or a list a typed choice, not yet stored.
  bool EditorModified() const;
  // Escape, Up and Down in any cell editor.
  bool EditorKeyPress(const QKeyEvent* key);
  // Escape: the editor shows the cell's stored text again.
  void RestoreEditor();
  void Text1_Enter();
  void MSFlexGrid1_Click();
  void MSFlexGrid1_DblClick();
  void MSFlexGrid1_RightButtonDown(const QPoint& globalPos);
  void MSFlexGrid1_Scroll(int value);
  void CommandCHInfoEdit_Click();
  void ShowEditWindow();
  void OnSubWindowActivated(QMdiSubWindow* window);
  void ComputeVisibleRowCount();
  // How much wider than designed the name column must be for six characters.
  int NameColumnExtra() const;
  void LayOutControls();
  void ScrollIntoView(int row, int col);

  frmMain& main_;
  AppContext& ctx_;
  QMdiSubWindow* subWindow_ = nullptr;
  bool active_ = false;
  bool activatedOnce_ = false;

  QPoint EditCell_{1, 1};
  QPoint prevEditCell_{1, 1};
  int OLdTopRow_ = 1;
  bool CodeMoveTopRow_ = false;
  bool listArmed_ = false;
  // The list's choice came from a typed character (type-ahead) ...
  bool listTyping_ = false;
  // ... and is stored when the cell is left.
  bool listModified_ = false;
  int VisibleRowCount_ = 0;
  bool skipEnterOnce_ = false;
  bool skipColumnChecksOnce_ = false;
  bool cellEventsOff_ = false;
  bool committing_ = false;
  // True while the grid scrolls because of the program's own cursor moves;
  // only the user's scrolling moves the selection with it.
  bool ownScroll_ = false;
  // The decode/encode cell text of a tone value.
  QString ToneText(int value) const;
  // Fills the tone list box (Combo1) unless it is filled.
  void MakeToneList();
  QStringList toneEntries_;  // empty until the tone list box is first needed
  std::array<QStringList, 4> columnEntries_;  // columns 6..9
};

}  // namespace veltro::app
