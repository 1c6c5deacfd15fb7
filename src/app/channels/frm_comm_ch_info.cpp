/*
 * Shows every channel as one grid row, numbered from 1, with cells for receive and transmit
 * frequency, name, tones and the coded lists, plus a column of edit marks. Editing uses one
 * floating editor at a time: a change of current cell runs EnterCell, which stores what the
 * previous editor held through CommitGridEdit and then places Text1, Text2 or the column's list
 * over the new cell in EnterGridEdit. Each commit writes the shown text into the cell and the
 * value into the document through SetChannelValue. Shared flags keep these steps from re-entering
 * one another: cellEventsOff_ and skipEnterOnce_ silence cell entry, committing_ blocks a nested
 * commit, and ownScroll_ and CodeMoveTopRow_ mark scrolls that must not move the current row.
 * SetGridData fills the grid from the document, reShowGrid refreshes single rows, and each entry
 * tells the channel edit window to follow the row.
 */
#include "app/channels/frm_comm_ch_info.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <set>

#include "app/channels/flex_grid.h"
#include "app/channels/grid_texts.h"
#include "app/channels/routine_guard.h"
#include "app/widgets/combo_entries.h"
#include "app/widgets/screen_twips.h"
#include "app/widgets/text_keys.h"
#include "app/dialogs/help_viewer.h"
#include "app/shell/main_window.h"
#include "app/widgets/no_context_menu.h"
#include "core/channels/busy_lock.h"
#include "core/channels/channel_records.h"
#include "core/channels/channel_refs.h"
#include "core/channels/command_states.h"
#include "core/channels/set_channel_value.h"
#include "core/channels/tone_list.h"
#include "core/common/numeric_text.h"

namespace veltro::app {

namespace {

// Layout at load, twips.
constexpr int kWindowWidth = 11800;
constexpr int kWindowHeight = 6200;
constexpr int kGridLeft = 60;
constexpr int kGridTop = 60;
constexpr int kGridWidth = 11598;
constexpr int kGridHeight = 5300;
constexpr int kHeaderHeight = 500;
constexpr int kButtonTop = 5460;
constexpr int kButtonHeight = 375;
// One width per column in twips; InitShowGrid adds NameColumnExtra to the name column, and the
// constructor widens the window by the same amount so the other columns keep their widths.
constexpr int kColumnWidths[frmCommChInfo::kColumns] = {740, 1300, 1300, 800, 1200, 1200, 1000, 1000, 1000, 1100, 600};

// Texts.
constexpr int kCaption = 14012;
constexpr int kFirstTitle = 14001;  // 14001..14011 for columns 0..10
// Replaces column 2's title while the transmit cell shows a signed offset rather than a frequency.
constexpr int kOffsetTitle = 14100;
constexpr int kTxTitle = 14003;
// The text of a tone that is off, passed to ToneText and ToneEntries; the signal list's first
// entry is the same text.
constexpr int kOffText = 14013;
constexpr int kEditButton = 14023;
constexpr int kHelpButton = 9025;
constexpr int kCloseButton = 9023;

// Help contexts.
constexpr int kHelpWindow = 3100;
constexpr int kHelpRx = 3102;
constexpr int kHelpTx = 3103;
constexpr int kHelpOffset = 3104;
constexpr int kHelpRxTone = 3106;
constexpr int kHelpTxTone = 3107;
constexpr int kHelpPower = 3108;
constexpr int kHelpSignal = 3109;
constexpr int kHelpSpacing = 3111;
constexpr int kHelpScanSkip = 3117;
// Dynamic property set on an editor when it opens; HelpContext reads it from the focused widget
// upward to choose the F1 topic.
constexpr const char* kHelpProperty = "helpContext";

const QColor kHeaderColour(0, 0, 155);
const QColor kNumberColour(0, 0, 255);
const QColor kEditMarkColour(255, 0, 0);
const QColor kEditMarkBack(220, 220, 220);

// The entries of the coded columns 6..9, by language text.
const std::vector<int> kPowerEntries{14014, 14015, 14016};
const std::vector<int> kScanSkipEntries{14017, 14018};
const std::vector<int> kSignalEntries{14013, 14019};
const std::vector<int> kSpacingEntries{14020, 14021, 14022};

// The list of each coded column (Combo1..Combo5) and its help context.
int ListIndexOfColumn(int col) {
  // Columns 4 and 5 share Combo1, the tone list; columns 6..9 map to Combo2..Combo5; every other
  // column gives -1, which ListOfColumn turns into a null list.
  switch (col) {
    case 4:
    case 5:
      return 0;
    case 6:
      return 1;
    case 7:
      return 2;
    case 8:
      return 3;
    case 9:
      return 4;
    default:
      return -1;
  }
}

// The help topic an opened list carries; columns without a list fall back to the window's topic.
int HelpOfColumn(int col) {
  switch (col) {
    case 4:
      return kHelpRxTone;
    case 5:
      return kHelpTxTone;
    case 6:
      return kHelpPower;
    case 7:
      return kHelpScanSkip;
    case 8:
      return kHelpSignal;
    case 9:
      return kHelpSpacing;
    default:
      return kHelpWindow;
  }
}

}  // namespace

// The grid and editors must exist before the first resize, since NameColumnExtra and
// LayOutControls size against them; texts come before SetGridData because FillRow reads
// columnEntries_, which ChangShowByLanguage fills.
frmCommChInfo::frmCommChInfo(frmMain& main, QWidget* parent) : QWidget(parent), main_(main), ctx_(main.context()) {
  setObjectName(QLatin1String(form::kChannelGrid));
  TimerCHEdit.setObjectName(QStringLiteral("TimerCHEdit"));
  // A one-second single shot started by a double-click; while it runs, MSFlexGrid1_Click ignores
  // clicks.
  TimerCHEdit.setSingleShot(true);
  TimerCHEdit.setInterval(1000);
  ScrollTimer.setObjectName(QStringLiteral("ScrollTimer"));
  // Started by MSFlexGrid1_Scroll when the user, not the program, scrolls the grid.
  ScrollTimer.setSingleShot(true);
  ScrollTimer.setInterval(500);

  Guarded(prompter(), "frmCommChInfo_Form_Load", [this] {
    InitShowGrid();
    // A wider name column widens the window by as much.
    resize(ScreenTwipsX(this, kWindowWidth) + NameColumnExtra(), ScreenTwipsY(this, kWindowHeight));
    LayOutControls();
    ChangShowByLanguage();
    SetGridData();
    // Setting the first cell with cell events off keeps EnterCell from opening an editor now;
    // OnSubWindowActivated does that at the first activation.
    cellEventsOff_ = true;
    SetCurrentCell(1, 1);
    cellEventsOff_ = false;
    InstallTextMenuBlock(Text1);
    InstallTextMenuBlock(Text2);
    // Measured last, once the grid has its final height from LayOutControls.
    ComputeVisibleRowCount();
  });
}

frmCommChInfo::~frmCommChInfo() = default;

core::Prompter& frmCommChInfo::prompter() const {
  return ctx_.prompter();
}

// A new context on every call, bundling the workspace, the prompter and the main window's channel
// views for SetChannelValue.
core::ChannelContext frmCommChInfo::Channels() const {
  return core::ChannelContext{ctx_.ws, ctx_.prompter(), main_.channelViews()};
}

QString frmCommChInfo::Text(int number) const {
  return ctx_.LangText(number);
}

// --- building ----------------------------------------------------------------

void frmCommChInfo::InitShowGrid() {
  Guarded(prompter(), "frmCommChInfo_InitShowGridError", [this] {
    // The header height is passed so that two-line column titles fit.
    MSFlexGrid1 = new ChannelFlexGrid(kRows, kColumns, ScreenTwipsY(this, kHeaderHeight), this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    for (int col = 0; col < kColumns; ++col) {
      MSFlexGrid1->setColumnWidth(
          col, ScreenTwipsX(this, kColumnWidths[col]) + (col == kNameColumn ? NameColumnExtra() : 0));
      auto* title = new QTableWidgetItem();
      title->setForeground(kHeaderColour);
      title->setTextAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
      MSFlexGrid1->setHorizontalHeaderItem(col, title);
    }
    // A long title takes the header's second line rather than being cut.
    MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Nine characters at most of digits, dots and signs; Text1_KeyPress narrows this further by
    // column and the offset preference.
    Text1->setMaxLength(9);
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.+-]*")), Text1));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Six characters of digits and capital letters; Text2_KeyPress turns typed lower-case letters
    // into capitals.
    Text2->setMaxLength(6);
    Text2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Z]*")), Text2));
    // Rows take the height of the tallest editor, so that an editor placed at full cell height
    // shows uncut.
    int rowHeight = std::max(Text1->sizeHint().height(), Text2->sizeHint().height());
    for (std::size_t i = 0; i < Combo.size(); ++i) {
      Combo[i] = new QComboBox(this);
      Combo[i]->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
      Combo[i]->setMaxVisibleItems(12);
      rowHeight = std::max(rowHeight, Combo[i]->sizeHint().height());
      const int listIndex = static_cast<int>(i);
      // A chosen entry goes to CommitList with the list's own index, which decides whether it is
      // stored now or when the cell is left.
      connect(Combo[i], &QComboBox::activated, this, [this, listIndex](int) { CommitList(listIndex); });
      Combo[i]->installEventFilter(this);
    }
    for (QLineEdit* box : {Text1, Text2}) {
      box->setAlignment(Qt::AlignCenter);
      box->setDragEnabled(false);
      box->setAcceptDrops(false);
      box->installEventFilter(this);
    }
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(rowHeight);

    // The channel numbers and the edit marks are there from the start; a
    // channel's cells get their items when they first show a value (see
    // Cell): a new document's 1152 empty cells need none.
    auto* prototype = new QTableWidgetItem();
    // Cells made later by Cell clone this prototype: centred, selectable and not editable in
    // place, since editing goes through the floating editors.
    prototype->setTextAlignment(Qt::AlignCenter);
    prototype->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    MSFlexGrid1->setItemPrototype(prototype);
    // Column 0 and the edit-mark column are filled for every row here, so Cell's lazy creation
    // only concerns the data columns.
    QTableWidgetItem numberCell(*prototype);
    numberCell.setForeground(kNumberColour);
    QTableWidgetItem editMark(*prototype);
    editMark.setText(QStringLiteral(">>"));
    editMark.setForeground(kEditMarkColour);
    editMark.setBackground(kEditMarkBack);
    for (int row = 0; row < kRows; ++row) {
      QTableWidgetItem* number = numberCell.clone();
      number->setText(QString::number(row + 1));
      MSFlexGrid1->setItem(row, 0, number);
      MSFlexGrid1->setItem(row, kEditButtonColumn, editMark.clone());
    }
    // The editors start hidden; HideEditors also clears listModified_.
    HideEditors();

    CommandCHInfoEdit = new QPushButton(this);
    CommandCHInfoEdit->setObjectName(QStringLiteral("CommandCHInfoEdit"));
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    // No button becomes default, so an Enter typed into an editor reaches the event filter instead
    // of pressing a button.
    for (QPushButton* button : {CommandCHInfoEdit, CommandHelp, CommandClose}) button->setAutoDefault(false);

    // The view does not scroll by itself: the new current cell is brought
    // into view here, where the scroll is known to be the program's own.
    MSFlexGrid1->setAutoScroll(false);
    // Every change of current cell updates the command states and scrolls the cell into view, but
    // opens an editor only while cell events are on.
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
      UpdateCommandStates();
      ScrollIntoView(row + 1, col);
      if (!cellEventsOff_) EnterCell();
    });
    connect(MSFlexGrid1, &ChannelFlexGrid::Click, this, &frmCommChInfo::MSFlexGrid1_Click);
    connect(MSFlexGrid1, &ChannelFlexGrid::DblClick, this, &frmCommChInfo::MSFlexGrid1_DblClick);
    connect(MSFlexGrid1, &ChannelFlexGrid::RightButtonDown, this, &frmCommChInfo::MSFlexGrid1_RightButtonDown);
    // Vertical scrolling can move the current row with the screen; see MSFlexGrid1_Scroll.
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmCommChInfo::MSFlexGrid1_Scroll);
    // Horizontal scrolling only moves a visible text editor along with its cell.
    connect(MSFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
      for (QWidget* editor : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
        if (editor->isVisible()) PlaceEditor(editor, EditCell_.y(), EditCell_.x(), true);
      }
    });
    MSFlexGrid1->installEventFilter(this);
    connect(CommandCHInfoEdit, &QPushButton::clicked, this, &frmCommChInfo::CommandCHInfoEdit_Click);
    connect(CommandHelp, &QPushButton::clicked, this,
            [this] { ShowHelp(this, ctx_.folders().program, ctx_.LanguageId(), kHelpWindow); });
    // Inside an MDI area the subwindow is closed, so the frame goes together with the form.
    connect(CommandClose, &QPushButton::clicked, this, [this] {
      if (subWindow_) {
        subWindow_->close();
      } else {
        close();
      }
    });
  });
}

void frmCommChInfo::ChangShowByLanguage() {
  Guarded(prompter(), "frmCommChInfo_ChangShowByLanguage", [this] {
    // The previous state is restored at the end, so a call made while events are already off
    // leaves them off.
    const bool eventsWereOff = cellEventsOff_;
    cellEventsOff_ = true;
    // The title carries the current row number, as EnterCell sets it.
    setWindowTitle(Text(kCaption) + QStringLiteral(" ") + QString::number(CurrentRow()) + QStringLiteral("]"));
    for (int col = 0; col < kColumns; ++col) {
      SetColumnTitle(col, Text(kFirstTitle + col));
    }
    ShowColumn2Title(ctx_.ws.preferences.UseOffset);

    // The tone list is made when its editor first opens; one shown already
    // is made again in this language.
    const bool toneListMade = !toneEntries_.isEmpty();
    toneEntries_.clear();
    if (toneListMade) MakeToneList();
    // Each entry list is rebuilt in the current language and paired with the list at one place
    // further on, since Combo1 is the tone list.
    const std::vector<int>* entries[] = {&kPowerEntries, &kScanSkipEntries, &kSignalEntries, &kSpacingEntries};
    for (std::size_t i = 0; i < columnEntries_.size(); ++i) {
      columnEntries_[i] = TextList(ctx_.texts(), *entries[i]);
      Combo[i + 1]->clear();
      Combo[i + 1]->addItems(columnEntries_[i]);
    }
    CommandCHInfoEdit->setText(Text(kEditButton));
    CommandHelp->setText(Text(kHelpButton));
    CommandClose->setText(Text(kCloseButton));
    cellEventsOff_ = eventsWereOff;
  });
}

QString frmCommChInfo::ToneText(int value) const {
  return QString::fromStdString(core::ToneText(value, Text(kOffText).toStdString()));
}

void frmCommChInfo::MakeToneList() {
  // 1075 entries: made when first needed, not at every opening of the window.
  if (!toneEntries_.isEmpty()) return;
  // Combo1 gets the full tone list once; ChangShowByLanguage clears toneEntries_ so that the next
  // call builds it again.
  toneEntries_ = ToneEntries(Text(kOffText));
  SetComboEntries(*Combo[0], toneEntries_);
}

void frmCommChInfo::ShowColumn2Title(bool offset) {
  SetColumnTitle(2, Text(offset ? kOffsetTitle : kTxTitle));
}

void frmCommChInfo::SetColumnTitle(int col, const QString& title) {
  // Broken between words by the program, so the titles look the same
  // whichever way the window came to show them; a title without a place to
  // break is shown as it is, unmeasured.
  QTableWidgetItem* item = MSFlexGrid1->horizontalHeaderItem(col);
  // A title that TitleBreak finds no place to break in is set unchanged.
  if (TitleBreak(title) <= 0) {
    item->setText(title);
    return;
  }
  const QHeaderView* header = MSFlexGrid1->horizontalHeader();
  // The room for text is the column width less the header margin on both sides.
  const int room = MSFlexGrid1->columnWidth(col) - 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
  item->setText(WrappedTitle(title, header->fontMetrics().horizontalAdvance(title), room));
}

// --- cells -------------------------------------------------------------------

QTableWidgetItem* frmCommChInfo::Cell(int row, int col) const {
  // Rows are channel numbers counted from 1 and mapped to grid row minus one; a cell outside the
  // grid throws, and a missing item is created from the prototype.
  if (!core::IsChannelNumber(row) || col < 0 || col >= kColumns) throw std::out_of_range("grid cell");
  QTableWidgetItem* item = MSFlexGrid1->item(row - 1, col);
  if (!item) {
    item = MSFlexGrid1->itemPrototype()->clone();
    MSFlexGrid1->setItem(row - 1, col, item);
  }
  return item;
}

// Reads without creating an item: a cell that has never held a value, or a grid not built yet,
// gives an empty string.
QString frmCommChInfo::CellText(int row, int col) const {
  const QTableWidgetItem* item = MSFlexGrid1 ? MSFlexGrid1->item(row - 1, col) : nullptr;
  return item ? item->text() : QString();
}

void frmCommChInfo::SetCell(int row, int col, const QString& text) {
  // A cell that shows the text already is left alone: clearing the empty
  // rows of a new document would otherwise tell the view of 1280 changes.
  if (CellText(row, col) != text) Cell(row, col)->setText(text);
}

void frmCommChInfo::ClearRow(int row) {
  // Only the data columns are cleared; the channel number in column 0 and the edit mark stay.
  for (int col = 1; col <= kLastEditColumn; ++col) SetCell(row, col, QString());
}

void frmCommChInfo::FillRow(int row) {
  // A channel number with no record in the document clears its row.
  const core::ChannelRecord* r = core::FindChannel(ctx_.ws.document, row);
  if (!r) {
    ClearRow(row);
    return;
  }
  // The band of the current radio is used to turn the stored frequency codes into text.
  const core::BandLimits band = core::BandOf(ctx_.ws.current);
  const std::string rx = r->RxFreq.Cut();
  SetCell(row, 1, QString::fromStdString(core::FreCodeToText(rx, band, prompter())));
  // Column 2 holds either the transmit frequency or the signed offset, chosen by the UseOffset
  // preference.
  SetCell(row, 2,
          QString::fromStdString(
              core::TxFreText(rx, r->ShiftFreq.Cut(), r->ShiftDir, ctx_.ws.preferences.UseOffset, band, prompter())));
  SetCell(row, 3, QString::fromLatin1(r->ChName.Cut()));
  SetCell(row, 4, ToneText(r->RxTone));
  SetCell(row, 5, ToneText(r->TxTone));
  // The coded fields in the order of columns 6..9 and of columnEntries_.
  const core::Int16 values[] = {r->TxPower, r->ScanSkip, r->OptSignal, r->Spacing};
  for (std::size_t i = 0; i < columnEntries_.size(); ++i) {
    SetCell(row, 6 + static_cast<int>(i), EntryOrFirst(columnEntries_[i], values[i]));
  }
}

void frmCommChInfo::SetGridData() {
  Guarded(prompter(), "frmCommChInfo_SetGridData", [this] {
    // Updates are suspended while every row is cleared and the used channels are filled, so the
    // view repaints once.
    MSFlexGrid1->setUpdatesEnabled(false);
    for (int row = 1; row <= kRows; ++row) ClearRow(row);
    const core::RadioDocument& doc = ctx_.ws.document;
    // The document is walked by position from 1 to its used count, and each record fills the row
    // of its own channel number; a number outside the channel range is skipped.
    for (int position = 1; position <= core::UsedChannelCount(doc); ++position) {
      const int no = doc.Channel(position).ChannelNo;
      if (core::IsChannelNumber(no)) FillRow(no);
    }
    MSFlexGrid1->setUpdatesEnabled(true);
    // The open editor and the channel tree are refreshed from the new data afterwards.
    SetShowEditData();
    main_.LoadTree();
  });
}

bool frmCommChInfo::ReShowDocument() {
  SetGridData();
  UpdateCommandStates();
  return true;
}

void frmCommChInfo::reShowGrid(int rRow) {
  Guarded(prompter(), "frmCommChInfo_reShowGrid", [this, rRow] {
    if (!core::IsChannelNumber(rRow)) return;
    // A row is shown only when LimitBusyLock allows it for this channel, given whether the edit
    // window is open; otherwise its cells are cleared.
    if (core::LimitBusyLock(ctx_.ws.document, rRow, main_.channelViews().EditOpen())) {
      FillRow(rRow);
    } else {
      ClearRow(rRow);
    }
    // Only the current row has command states and an open editor to refresh.
    if (rRow == CurrentRow()) {
      UpdateCommandStates();
      SetShowEditData();
    }
  });
}

void frmCommChInfo::reShowAllGrid() {
  Guarded(prompter(), "frmCommChInfo_reShowGrid", [this] {
    for (int row = 1; row <= kRows; ++row) {
      if (core::FindChannel(ctx_.ws.document, row)) {
        FillRow(row);
      } else if (!CellText(row, 1).isEmpty()) {
        ClearRow(row);
      }
    }
  });
}

// Refreshes only column 2 and its title when the offset preference changes; rows without a record
// are skipped.
void frmCommChInfo::ReShowAllTxFre(bool rOffSet) {
  ShowColumn2Title(rOffSet);
  const core::BandLimits band = core::BandOf(ctx_.ws.current);
  for (int row = 1; row <= kRows; ++row) {
    const core::ChannelRecord* r = core::FindChannel(ctx_.ws.document, row);
    if (!r) continue;
    SetCell(row, 2,
            QString::fromStdString(
                core::TxFreText(r->RxFreq.Cut(), r->ShiftFreq.Cut(), r->ShiftDir, rOffSet, band, prompter())));
  }
}

void frmCommChInfo::SetShowEditData() {
  Guarded(prompter(), "frmCommChInfo_SetShowEditData", [this] {
    // The open editor takes the text of the cell it covers; the name box gets it through CutText,
    // as in EnterGridEdit.
    const QString text = CellText(EditCell_.y(), EditCell_.x());
    if (Text1->isVisible()) Text1->setText(text);
    if (Text2->isVisible()) Text2->setText(QString::fromStdString(core::CutText(text.toStdString())));
    for (QComboBox* list : Combo) {
      // A list changes only when its cell holds text that differs from the list's; findText gives
      // -1 for text not in the list, which clears the selection.
      if (list->isVisible() && list->currentText() != text && !text.isEmpty()) {
        list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
      }
    }
  });
}

void frmCommChInfo::UpdateCommandStates() {
  main_.ApplyChannelCommandStates(core::UpdateChannelCommandStates(ctx_.ws, CurrentRow()));
}

// --- current cell and scrolling ------------------------------------------------

int frmCommChInfo::CurrentRow() const {
  // One-based, as the channel numbers are; 1 when the grid is not yet built.
  return MSFlexGrid1 ? MSFlexGrid1->currentRow() + 1 : 1;
}
std::vector<int> frmCommChInfo::SelectedChannels() const {
  // The current row is always included; the set gives sorted channel numbers without duplicates,
  // even when several cells of a row are selected.
  std::set<int> channels{CurrentRow()};
  if (MSFlexGrid1) {
    for (const QModelIndex& index : MSFlexGrid1->selectionModel()->selectedIndexes()) channels.insert(index.row() + 1);
  }
  return {channels.begin(), channels.end()};
}

int frmCommChInfo::CurrentCol() const {
  // Zero-based like the grid's columns, and -1 when the grid has no current cell; SetCurrentRow
  // raises that to 0.
  return MSFlexGrid1 ? MSFlexGrid1->currentColumn() : 1;
}

void frmCommChInfo::SetCurrentCell(int row, int col) {
  // A row outside the channel range or a column outside the grid is ignored.
  if (!core::IsChannelNumber(row) || col < 0 || col >= kColumns) return;
  MSFlexGrid1->setCurrentCell(row - 1, col);
  ScrollIntoView(row, col);
}

void frmCommChInfo::ScrollIntoView(int row, int col) {
  const QModelIndex cell = MSFlexGrid1->model()->index(row - 1, col);
  if (!cell.isValid()) return;
  // ownScroll_ is set while scrolling so MSFlexGrid1_Scroll treats the move as the program's and
  // leaves the current row alone; the old value is restored for nested calls.
  const bool wasOwn = ownScroll_;
  ownScroll_ = true;
  MSFlexGrid1->scrollTo(cell);
  ownScroll_ = wasOwn;
}

void frmCommChInfo::SetCurrentRow(int row) {
  SetCurrentCell(row, std::max(CurrentCol(), 0));
}

int frmCommChInfo::TopRow() const {
  // The scroll bar's value is read as the first visible row and made one-based.
  return MSFlexGrid1->verticalScrollBar()->value() + 1;
}

void frmCommChInfo::SetTopRow(int row) {
  MSFlexGrid1->verticalScrollBar()->setValue(row - 1);
}

void frmCommChInfo::SetOLdTopRow(int row) {
  // Kept between row 1 and the last row that can be at the top, the scroll maximum plus one.
  OLdTopRow_ = std::clamp(row, 1, MSFlexGrid1->verticalScrollBar()->maximum() + 1);
}

void frmCommChInfo::SetCodeMoveTopRow(bool moving) {
  // Command states are updated only when a program-made top-row move ends, not at each step of it.
  const bool finished = CodeMoveTopRow_ && !moving;
  CodeMoveTopRow_ = moving;
  if (finished) UpdateCommandStates();
}

void frmCommChInfo::ComputeVisibleRowCount() {
  // The height of a row near the current one, at least 1 so the division cannot be by zero.
  const int rowHeight = std::max(MSFlexGrid1->rowHeight(std::max(CurrentRow() - 1, 0)), 1);
  // Example: a grid 400 pixels high with 20-pixel rows gives 20 - 4 = 16 rows, rounded half to
  // even.
  const double rows = static_cast<double>(MSFlexGrid1->height()) / rowHeight - 4;
  VisibleRowCount_ = static_cast<int>(core::RoundHalfEven(rows));
}

void frmCommChInfo::MSFlexGrid1_Scroll(int value) {
  const int newTop = value + 1;
  // Only a scroll made by the user moves the current row, never one made by ScrollIntoView or a
  // top-row move.
  if (!CodeMoveTopRow_ && !ownScroll_) {
    // The selection keeps its place on screen: the editor stays where it is
    // and is entered again over the row that has scrolled under it.
    ScrollTimer.start();
    ownScroll_ = true;
    // The row keeps its distance from the top row recorded at the last entry: with OLdTopRow_ 10
    // and current row 15, scrolling to a top row of 13 gives row 15 - 10 + 13 = 18.
    const int row = (CurrentRow() - OLdTopRow_) + newTop;
    if (row >= 1 && row <= kRows && row != CurrentRow()) {
      // The new current cell is set without cell events, then entered below only when its row
      // differs from the edit cell's.
      cellEventsOff_ = true;
      MSFlexGrid1->setCurrentCell(row - 1, CurrentCol());
      cellEventsOff_ = false;
      UpdateCommandStates();
    }
    if (CurrentRow() != EditCell_.y()) EnterCell();
    ownScroll_ = false;
  }
  // Open editors are placed over their cell again after any scroll.
  for (QWidget* editor : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
    if (editor->isVisible()) PlaceEditor(editor, EditCell_.y(), EditCell_.x(), true);
  }
  for (QComboBox* list : Combo) {
    if (list->isVisible()) PlaceEditor(list, EditCell_.y(), EditCell_.x(), true);
  }
}

void frmCommChInfo::SetEditCellRow(int row) {
  // A call for the row already edited, or an invalid one, does nothing; otherwise pending edits
  // are stored and the editors hidden before the row changes.
  if (!core::IsChannelNumber(row) || row == EditCell_.y()) return;
  CommitPendingEdits();
  SetEditDisable();
  EditCell_.setY(row);
}

// --- entering a cell -----------------------------------------------------------

void frmCommChInfo::EnterCell() {
  // Does nothing while cell events are off or a commit runs; skipEnterOnce_ swallows exactly one
  // entry, as GridNextCol uses it.
  if (cellEventsOff_ || committing_) return;
  if (skipEnterOnce_) {
    skipEnterOnce_ = false;
    return;
  }
  const int row = CurrentRow();
  const int col = CurrentCol();
  setWindowTitle(Text(kCaption) + QStringLiteral(" ") + QString::number(row) + QStringLiteral("]"));
  // Leaving an editor stores what it holds into the cell it covered.
  if (EditorModified()) CommitGridEdit();
  MSFlexGrid1->setFocus();
  // Kept so EnterGridEdit can tell that the user came from this row's receive cell.
  prevEditCell_ = EditCell_;
  // Columns 2 and on need a receive frequency first; FlexConcludeRx sends the user to column 1,
  // and the flag lets the entry that this move causes through without the check.
  if (skipColumnChecksOnce_) {
    skipColumnChecksOnce_ = false;
  } else if (col >= 2 && col <= kLastEditColumn && !FlexConcludeRx()) {
    return;
  }
  HideEditors();
  EnterGridEdit();
}

bool frmCommChInfo::FlexConcludeRx() {
  bool ok = false;
  Guarded(prompter(), "frmCommChInfo_FlexConcludeRx", [this, &ok] {
    const int row = CurrentRow();
    // Only an empty receive cell fails; the move to column 1 then runs its own EnterCell.
    ok = !CellText(row, 1).isEmpty();
    if (!ok) {
      skipColumnChecksOnce_ = true;
      SetCurrentCell(row, 1);
    }
  });
  return ok;
}

void frmCommChInfo::PlaceEditor(QWidget* editor, int row, int col, bool fullHeight) {
  // The cell's rectangle is mapped from the viewport to this form, since the editors are children
  // of the form, not of the grid.
  const QModelIndex index = MSFlexGrid1->model()->index(row - 1, col);
  if (!index.isValid()) return;
  const QRect cell = MSFlexGrid1->visualRect(index);
  const QPoint topLeft = MSFlexGrid1->viewport()->mapTo(this, cell.topLeft());
  // Without fullHeight the editor keeps its own preferred height.
  const int height = fullHeight ? cell.height() : editor->sizeHint().height();
  editor->setGeometry(topLeft.x(), topLeft.y(), cell.width(), height);
  editor->raise();
}

void frmCommChInfo::EnterGridEdit() {
  Guarded(prompter(), "frmCommChInfo_EnterGridEdit", [this] {
    const int row = CurrentRow();
    const int col = CurrentCol();
    // The edit cell stores the column as x and the row as y; OLdTopRow_ records the top row for
    // MSFlexGrid1_Scroll.
    EditCell_ = QPoint(col, row);
    OLdTopRow_ = TopRow();
    // The channel edit window, when open, follows the grid's row.
    if (auto* edit = main_.ChildAs<ChannelEditForm>(QLatin1String(form::kChannelEdit))) edit->SetGridEditData(true);

    if (col == 1 || col == 2) {
      const bool offset = ctx_.ws.preferences.UseOffset;
      // Help for the receive cell, or for column 2 as offset or transmit frequency by preference.
      Text1->setProperty(kHelpProperty, col == 1 ? kHelpRx : (offset ? kHelpOffset : kHelpTx));
      PlaceEditor(Text1, row, col, true);
      QString text = CellText(row, col);
      // From a new receive frequency on to its empty transmit cell: propose
      // the same frequency.
      if (text.isEmpty() && col == 2 && row == prevEditCell_.y() && prevEditCell_.x() == 1) {
        text = CellText(row, 1);
        SetCell(row, 2, text);
      }
      Text1->setText(text);
      Text1->show();
      Text1->setFocus();
      if (!text.isEmpty()) Text1->selectAll();
    } else if (col == kNameColumn) {
      PlaceEditor(Text2, row, col, true);
      const QString text = QString::fromStdString(core::CutText(CellText(row, col).toStdString()));
      Text2->setText(text);
      Text2->show();
      Text2->setFocus();
      if (!text.isEmpty()) Text2->selectAll();
    } else if (QComboBox* list = ListOfColumn(col)) {
      if (list == Combo[0]) MakeToneList();
      list->setProperty(kHelpProperty, HelpOfColumn(col));
      PlaceEditor(list, row, col, true);
      list->show();
      listArmed_ = false;
      list->setCurrentIndex(list->findText(CellText(row, col), Qt::MatchExactly));
      list->setEnabled(true);
      list->setFocus();
    }
  });
}

void frmCommChInfo::HideEditors() {
  for (QWidget* editor : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) editor->hide();
  for (QComboBox* list : Combo) list->hide();
  // Clearing listModified_ means a hidden list is never committed later.
  listModified_ = false;
}

void frmCommChInfo::SetEditDisable() {
  HideEditors();
}

bool frmCommChInfo::AnyEditorVisible() const {
  if (Text1->isVisible() || Text2->isVisible()) return true;
  for (QComboBox* list : Combo) {
    if (list->isVisible()) return true;
  }
  return false;
}

QComboBox* frmCommChInfo::ListOfColumn(int col) const {
  const int index = ListIndexOfColumn(col);
  return index < 0 ? nullptr : Combo[static_cast<std::size_t>(index)];
}

// --- committing ----------------------------------------------------------------

void frmCommChInfo::CommitGridEdit() {
  // committing_ keeps a nested call from committing again while SetChannelValue or a cell change
  // runs; it is reset before an exception is passed on.
  if (committing_) return;
  committing_ = true;
  const int row = EditCell_.y();
  const int col = EditCell_.x();
  try {
    if ((col == 1 || col == 2) && Text1->isVisible()) {
      CommitText1();
    } else if (col == kNameColumn && Text2->isVisible()) {
      CommitText2();
    } else if (QComboBox* list = ListOfColumn(col); list && list->isVisible() && list->currentIndex() >= 0) {
      listModified_ = false;
      SetCell(row, col, list->currentText());
      // Here the column number selects the field and the entry's index is the value.
      core::SetChannelValue(Channels(), row, col, list->currentIndex());
    }
  } catch (...) {
    committing_ = false;
    throw;
  }
  committing_ = false;
}

void frmCommChInfo::CommitText1() {
  const int row = EditCell_.y();
  const int col = EditCell_.x();
  const QString typed = Text1->text();
  // Modified is cleared first, so a later focus change does not commit the same text again.
  Text1->setModified(false);
  if (col == 1) {
    // The receive text is stored in the form CommittedRxText gives, and the cell shows the same
    // text.
    const QString t = CommittedRxText(typed);
    SetCell(row, 1, t);
    core::SetChannelValue(Channels(), row, core::kFieldRxFreq, t.toStdString());
  } else if (core::IsNumeric(typed.toStdString())) {
    // The typed text goes to the store, so that a typed sign survives.
    SetCell(row, 2, ProvisionalTxText(typed));
    core::SetChannelValue(Channels(), row, core::kFieldTxSide, typed.toStdString());
  }
}

void frmCommChInfo::CommitText2() {
  const int row = EditCell_.y();
  const QString text = Text2->text();
  Text2->setModified(false);
  SetCell(row, kNameColumn, text);
  // The name is stored as Latin-1 bytes, as FillRow reads it back with fromLatin1.
  core::SetChannelValue(Channels(), row, core::kFieldChName, text.toLatin1().toStdString());
}

void frmCommChInfo::CommitList(int listIndex) {
  const std::string routine = "frmCommChInfo_Combo" + std::to_string(listIndex + 1) + "_KeyPress";
  Guarded(prompter(), routine.c_str(), [this, listIndex] {
    QComboBox* list = Combo.at(static_cast<std::size_t>(listIndex));
    // A list that is hidden or not the current column's ignores its activation.
    if (!list->isVisible() || ListOfColumn(EditCell_.x()) != list) return;
    listArmed_ = true;
    // An activation caused by type-ahead only marks the list modified; the entry is stored when
    // the cell is left or Enter is pressed.
    if (listTyping_) {
      listTyping_ = false;
      listModified_ = true;
      return;
    }
    CommitGridEdit();
  });
}

void frmCommChInfo::CommitPendingEdits() {
  // Nothing runs unless a visible editor holds a change.
  if (EditorModified()) {
    Guarded(prompter(), "frmCommChInfo_SetShowEditData", [this] { CommitGridEdit(); });
  }
}

// --- keyboard ------------------------------------------------------------------

bool frmCommChInfo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // F1 on any watched widget opens the help of the focused editor.
    if (key->key() == Qt::Key_F1) {
      ShowHelp(this, ctx_.folders().program, ctx_.LanguageId(), HelpContext());
      return true;
    }
    // Escape and the up and down arrows are taken by EditorKeyPress before the editor's own
    // filter.
    if (IsCellEditor(watched) && EditorKeyPress(key)) return true;
    if (watched == Text1) return Text1_KeyPress(key);
    if (watched == Text2) return Text2_KeyPress(key);
    // Enter on the grid reopens the editor over the current cell.
    if (watched == MSFlexGrid1 && IsEnterKey(key)) {
      HideEditors();
      EnterGridEdit();
      return true;
    }
    for (std::size_t i = 0; i < Combo.size(); ++i) {
      if (watched == Combo[i]) {
        // A typed character selects by type-ahead: the choice is stored
        // when the cell is left, not at each key.
        listTyping_ = !PrintableChar(key).isNull();
        return Combo_KeyPress(static_cast<int>(i), key);
      }
    }
  } else if (event->type() == QEvent::ShortcutOverride && (watched == Text1 || watched == Text2)) {
    // The text boxes never cut, copy or paste text: those keys run the
    // channel commands of the grid instead.
    if (IsAlwaysDiscarded(static_cast<QKeyEvent*>(event))) return true;
  } else if (event->type() == QEvent::FocusOut) {
    // Leaving an editor commits it (a click elsewhere, another window); a
    // list's own drop-down does not count as leaving.
    const bool ownPopup = listModified_ && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
    if (IsCellEditor(watched) && EditorModified() && !ownPopup) {
      // Only a visible, enabled editor commits as it loses focus.
      if (static_cast<QWidget*>(watched)->isVisible() && static_cast<QWidget*>(watched)->isEnabled()) {
        Guarded(prompter(), "frmCommChInfo_SetShowEditData", [this] { CommitGridEdit(); });
      }
    }
  }
  // Any other input to a list is not type-ahead (queries the list answers
  // while it handles a key do not count).
  switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // The check runs against each of the lists, for the events named.
      if (std::find(Combo.begin(), Combo.end(), watched) != Combo.end()) listTyping_ = false;
      break;
    default:
      break;
  }
  // Events not consumed reach the watched widget as usual.
  return QWidget::eventFilter(watched, event);
}

bool frmCommChInfo::IsCellEditor(const QObject* watched) const {
  if (watched == Text1 || watched == Text2) return true;
  return std::find(Combo.begin(), Combo.end(), watched) != Combo.end();
}

bool frmCommChInfo::EditorModified() const {
  // A list's change is known only through listModified_, as type-ahead sets it.
  return (Text1->isVisible() && Text1->isModified()) || (Text2->isVisible() && Text2->isModified()) || listModified_;
}

bool frmCommChInfo::EditorKeyPress(const QKeyEvent* key) {
  // A key with any modifier except the keypad's is left to the editor.
  if (key->modifiers() & ~(Qt::KeypadModifier)) return false;
  if (key->key() == Qt::Key_Escape) {
    RestoreEditor();
    return true;
  }
  if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
    // The row above or below, in the same column; leaving the cell stores
    // what its editor holds, as Enter does.
    const int row = CurrentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
    // At the first and last channel the arrow key is consumed without moving.
    if (core::IsChannelNumber(row)) {
      Guarded(prompter(), "frmCommChInfo_GridNextLine", [this, row] { SetCurrentCell(row, CurrentCol()); });
    }
    return true;
  }
  return false;
}

void frmCommChInfo::RestoreEditor() {
  // The cell still shows what is stored: the editor takes it back, and
  // nothing is left to commit.
  const QString stored = CellText(EditCell_.y(), EditCell_.x());
  // Text1 gets the stored text unchanged, Text2 its cut text.
  if (Text1->isVisible()) {
    Text1->setText(stored);
    Text1->setModified(false);
    Text1->selectAll();
  }
  if (Text2->isVisible()) {
    Text2->setText(QString::fromStdString(core::CutText(stored.toStdString())));
    Text2->setModified(false);
    Text2->selectAll();
  }
  for (QComboBox* list : Combo) {
    if (list->isVisible()) list->setCurrentIndex(list->findText(stored, Qt::MatchExactly));
  }
  listModified_ = false;
}

bool frmCommChInfo::Text1_KeyPress(QKeyEvent* key) {
  // The result tells the filter to drop the key: true unless the key is allowed through.
  bool consumed = true;
  Guarded(prompter(), "rmCommChInfo_Text1_KeyPress", [this, key, &consumed] {
    if (IsEnterKey(key)) {
      Text1_Enter();
      return;
    }
    if (IsAlwaysDiscarded(key)) return;
    const QChar c = PrintableChar(key);
    // A key with no printable character, such as an arrow or Backspace, reaches the box.
    if (c.isNull()) {
      consumed = false;
      return;
    }
    // Signs are allowed only in column 2 while the offset preference is on; digits and dots
    // anywhere.
    const bool sign = (c == u'+' || c == u'-') && EditCell_.x() == 2 && ctx_.ws.preferences.UseOffset;
    consumed = !(IsDigit(c) || c == u'.' || sign);
  });
  return consumed;
}

void frmCommChInfo::Text1_Enter() {
  // Checked before committing: Enter on an empty receive cell moves to the next row's same column,
  // any other Enter moves to the next column.
  const bool emptyRx = EditCell_.x() == 1 && Text1->text().isEmpty();
  CommitGridEdit();
  if (emptyRx) {
    GridNextLine();
  } else {
    GridNextCol();
  }
}

bool frmCommChInfo::Text2_KeyPress(QKeyEvent* key) {
  if (IsEnterKey(key)) {
    CommitGridEdit();
    GridNextCol();
    return true;
  }
  if (IsAlwaysDiscarded(key)) return true;
  const QChar c = PrintableChar(key);
  if (c.isNull()) return false;
  // A lower-case letter is inserted as a capital and the original key dropped; other characters
  // pass only when they are digits or capitals.
  if (c >= u'a' && c <= u'z') {
    Text2->insert(QString(c.toUpper()));
    return true;
  }
  return !(IsDigit(c) || IsUpperLetter(c));
}

bool frmCommChInfo::Combo_KeyPress(int listIndex, QKeyEvent* key) {
  // Only Enter is handled; it stores a type-ahead choice and moves on, since a chosen entry was
  // stored at activation already.
  if (!IsEnterKey(key)) return false;
  const std::string routine = "frmCommChInfo_Combo" + std::to_string(listIndex + 1) + "_KeyPress";
  Guarded(prompter(), routine.c_str(), [this] {
    if (listModified_) CommitGridEdit();
    GridNextCol();
  });
  return true;
}

void frmCommChInfo::keyPressEvent(QKeyEvent* event) {
  // F1 when the form itself, not a watched child, has the focus.
  if (event->key() == Qt::Key_F1) {
    ShowHelp(this, ctx_.folders().program, ctx_.LanguageId(), HelpContext());
    return;
  }
  QWidget::keyPressEvent(event);
}

int frmCommChInfo::HelpContext() const {
  // The focused widget and its parents up to this form are searched for the first help property;
  // without one the window's topic is used.
  for (const QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
    const QVariant context = w->property(kHelpProperty);
    if (context.isValid()) return context.toInt();
  }
  return kHelpWindow;
}

void frmCommChInfo::GridNextCol() {
  Guarded(prompter(), "rmCommChInfo_GridNextCol", [this] {
    const int col = CurrentCol();
    // Columns before the last edit column move one to the right.
    if (col < kLastEditColumn) {
      SetCurrentCell(CurrentRow(), col + 1);
      return;
    }
    // Past column 9: column 1 of the next line, without entering the
    // receive cell of this line on the way.
    skipEnterOnce_ = true;
    SetCurrentCell(CurrentRow(), 1);
    // Reset after the move, so that the flag cannot swallow a later entry if the move caused none.
    skipEnterOnce_ = false;
    GridNextLine();
  });
}

void frmCommChInfo::GridNextLine() {
  Guarded(prompter(), "frmCommChInfo_GridNextLine", [this] {
    // The last channel wraps round to channel 1.
    const int row = CurrentRow() >= kRows ? 1 : CurrentRow() + 1;
    SetCurrentCell(row, CurrentCol());
  });
}

// --- mouse ---------------------------------------------------------------------

void frmCommChInfo::MSFlexGrid1_Click() {
  // A double-click of the last second is not a click.
  if (TimerCHEdit.isActive()) return;
  // A click on the cell already being edited, with its editor open, is ignored.
  const QPoint current(CurrentCol(), CurrentRow());
  if (current == EditCell_ && AnyEditorVisible()) return;
  EnterCell();
}

void frmCommChInfo::MSFlexGrid1_DblClick() {
  TimerCHEdit.start();
  // A double-click on the edit-mark column opens the channel edit window.
  if (CurrentCol() == kEditButtonColumn) ShowEditWindow();
}

void frmCommChInfo::MSFlexGrid1_RightButtonDown(const QPoint& globalPos) {
  if (QMenu* menu = main_.channelMenu()) menu->popup(globalPos);
}

void frmCommChInfo::CommandCHInfoEdit_Click() {
  // The open editor is stored first, so the edit window shows the stored values.
  Guarded(prompter(), "frmCommChInfo_EnterGridEdit", [this] { CommitGridEdit(); });
  ShowEditWindow();
}

void frmCommChInfo::ShowEditWindow() {
  if (QWidget* edit = main_.ShowChildWindow(QLatin1String(form::kChannelEdit))) edit->setFocus();
}

// --- window life ---------------------------------------------------------------

void frmCommChInfo::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The subwindow is looked up and connected only once, at the first show.
  if (subWindow_) return;
  subWindow_ = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (subWindow_ && subWindow_->mdiArea()) {
    connect(subWindow_->mdiArea(), &QMdiArea::subWindowActivated, this, &frmCommChInfo::OnSubWindowActivated);
    // A subwindow already active when first shown gets its activation handled at once.
    if (subWindow_->mdiArea()->activeSubWindow() == subWindow_) OnSubWindowActivated(subWindow_);
  }
}

void frmCommChInfo::OnSubWindowActivated(QMdiSubWindow* window) {
  if (!subWindow_ || !window) return;
  if (window == subWindow_) {
    // Repeated activations of the same subwindow are ignored through active_.
    if (active_) return;
    active_ = true;
    main_.ShowCHInfo(true);
    UpdateCommandStates();
    if (!activatedOnce_) {
      // The window opens with the receive-frequency editor of channel 1.
      activatedOnce_ = true;
      EnterCell();
    }
  } else if (active_) {
    active_ = false;
    main_.ShowCHInfo(false);
    // Deactivation stores pending edits and hides Text1; the other editors stay as they were.
    CommitPendingEdits();
    Text1->hide();
  }
}

int frmCommChInfo::NameColumnExtra() const {
  // Six of the widest name characters, with the cell's margins, unelided.
  const int needed = fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) +
                     2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
  return std::max(0, needed - ScreenTwipsX(this, kColumnWidths[kNameColumn]));
}

void frmCommChInfo::LayOutControls() {
  // The grid fills the window above the button row and keeps its margins
  // of the opening size; the buttons keep to the bottom right corner.
  const int left = ScreenTwipsX(this, kGridLeft);
  const int top = ScreenTwipsY(this, kGridTop);
  // From the constants: right margin 11800 - 60 - 11598 = 142 twips, bottom margin 6200 - 5460 -
  // 375 = 365 twips, gap above the buttons 5460 - 60 - 5300 = 100 twips.
  const int rightMargin = ScreenTwipsX(this, kWindowWidth - kGridLeft - kGridWidth);
  const int bottomMargin = ScreenTwipsY(this, kWindowHeight - kButtonTop - kButtonHeight);
  const int buttonGap = ScreenTwipsY(this, kButtonTop - kGridTop - kGridHeight);
  const int buttonHeight = ScreenTwipsY(this, kButtonHeight);
  const int buttonTop = height() - bottomMargin - buttonHeight;
  const int right = width() - rightMargin;
  MSFlexGrid1->setGeometry(left, top, std::max(right - left, 0), std::max(buttonTop - buttonGap - top, 0));
  // Close is 1200 twips wide at the right edge; Help ends 120 twips before it; the 1800-wide edit
  // button ends 120 twips before Help.
  CommandClose->setGeometry(right - ScreenTwipsX(this, 1200), buttonTop, ScreenTwipsX(this, 1200), buttonHeight);
  CommandHelp->setGeometry(right - ScreenTwipsX(this, 2520), buttonTop, ScreenTwipsX(this, 1200), buttonHeight);
  CommandCHInfoEdit->setGeometry(right - ScreenTwipsX(this, 4440), buttonTop, ScreenTwipsX(this, 1800), buttonHeight);
  // An open editor stays over its cell.
  for (QWidget* editor :
       std::initializer_list<QWidget*>{Text1, Text2, Combo[0], Combo[1], Combo[2], Combo[3], Combo[4]}) {
    if (editor->isVisible()) PlaceEditor(editor, EditCell_.y(), EditCell_.x(), true);
  }
}

void frmCommChInfo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize that comes before InitShowGrid has built the controls is ignored.
  if (!MSFlexGrid1 || !CommandClose) return;
  LayOutControls();
  ComputeVisibleRowCount();
}

void frmCommChInfo::closeEvent(QCloseEvent* event) {
  Guarded(prompter(), "frmCommChInfo_Form_Unload", [this] {
    // Pending edits are stored and the text boxes' menu blocks removed before the window closes.
    CommitPendingEdits();
    RemoveTextMenuBlock(Text1);
    RemoveTextMenuBlock(Text2);
    main_.ShowCHInfo(false);
  });
  QWidget::closeEvent(event);
}

}  // namespace veltro::app
