/*
 * Shows the FM broadcast channels in a fixed-size two-column grid, with numbers in the first
 * column and frequency text in the second. A frequency is edited in one line edit laid over the
 * current cell. EnterCell first stores whatever cell was being edited, then remembers the new cell
 * and moves the box onto it. CommitCell writes the box's text into the document through
 * StoreFmChannel, redraws that row and refreshes the channel references. The event filter stores
 * the cell when the box loses the focus, turns Enter into a move down the column and drops keys
 * that are not frequency characters.
 */
#include "app/editors/fm_channels_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/widgets/no_context_menu.h"
#include "app/widgets/screen_twips.h"
#include "app/widgets/text_keys.h"
#include "core/channels/channel_refs.h"
#include "core/editors/fm_channels_fields.h"

namespace veltro::app {

namespace {
// Text numbers looked up in the language texts for the caption and the two column headers.
constexpr int kCaption = 17000;
constexpr int kNumberHeader = 17001;
constexpr int kFrequencyHeader = 17002;
// No page of its own: Help opens the contents.
constexpr int kHelpContext = 0;
// Layout, twips.
constexpr int kRowHeight = 300;
constexpr int kNumberWidth = 1000;
constexpr int kFrequencyWidth = 1700;
constexpr int kEditorLength = 6;
}  // namespace

FrmRadio::FrmRadio(EditorContext ctx, QWidget* parent)
    : SettingsWindow(std::move(ctx), {"FrmRadio", kCaption, kHelpContext, nullptr}, parent) {
  // Open runs the whole build through the virtual hooks, so BuildExtra has already created Text1
  // by the time the filter is installed below.
  Open();
  // Installed after Enter-as-Tab, so the box sees Enter first.
  Text1->installEventFilter(this);
}

void FrmRadio::BuildExtra(QVBoxLayout* content) {
  MSFlexGrid1 = new QTableWidget(core::kFmSlots, 2, this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->verticalHeader()->hide();
  // Cells are never edited in place; all editing goes through the Text1 box.
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(ScreenTwipsY(this, kRowHeight));
  MSFlexGrid1->horizontalHeader()->setFixedHeight(ScreenTwipsY(this, kRowHeight));
  MSFlexGrid1->setColumnWidth(0, ScreenTwipsX(this, kNumberWidth));
  MSFlexGrid1->setColumnWidth(1, ScreenTwipsX(this, kFrequencyWidth));
  for (int n = 1; n <= core::kFmSlots; ++n) {
    auto* number = new QTableWidgetItem(QString::number(n));
    number->setTextAlignment(Qt::AlignCenter);
    // Number cells are enabled only, so they cannot be selected or edited and are drawn in the
    // button colour to read as a header column.
    number->setFlags(Qt::ItemIsEnabled);
    number->setBackground(palette().button());
    MSFlexGrid1->setItem(n - 1, 0, number);
    auto* frequency = new QTableWidgetItem;
    frequency->setTextAlignment(Qt::AlignCenter);
    MSFlexGrid1->setItem(n - 1, 1, frequency);
  }
  // The grid is sized to exactly its two columns, the header and kFmSlots rows, plus the frame on
  // both sides. With the scroll bars off, every row must fit.
  const int frame = 2 * MSFlexGrid1->frameWidth();
  MSFlexGrid1->setFixedSize(ScreenTwipsX(this, kNumberWidth + kFrequencyWidth) + frame,
                            ScreenTwipsY(this, kRowHeight) * (core::kFmSlots + 1) + frame);
  // Both a click and a keyboard move lead to EnterCell. The click matters when the current cell is
  // clicked again, because that does not change the current cell.
  connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &FrmRadio::EnterCell);
  connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this,
          [this](int row, int column, int, int) { EnterCell(row, column); });

  // Parenting the box to the viewport puts it in the same coordinates that visualItemRect returns.
  Text1 = new QLineEdit(MSFlexGrid1->viewport());
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setMaxLength(kEditorLength);
  Text1->setAlignment(Qt::AlignCenter);
  Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Text1));
  Text1->setDragEnabled(false);
  Text1->setAcceptDrops(false);
  InstallTextMenuBlock(Text1);
  Text1->hide();
  content->addWidget(MSFlexGrid1, 0, Qt::AlignLeft);
}

void FrmRadio::ApplyTexts() {
  MSFlexGrid1->setHorizontalHeaderLabels({ctx().Text(kNumberHeader), ctx().Text(kFrequencyHeader)});
}

void FrmRadio::ShowCustom() {
  for (int n = 1; n <= core::kFmSlots; ++n) ShowCell(n);
}

void FrmRadio::ShowCell(int channel) {
  // channel is 1-based; the record and the grid row are at channel - 1.
  const auto& record = doc().FmChannels[static_cast<std::size_t>(channel - 1)];
  MSFlexGrid1->item(channel - 1, 1)->setText(QString::fromLatin1(core::FmCellText(record)));
}

void FrmRadio::EnterCell(int row, int column) {
  // Calls with -1 happen when the grid has no current cell; they are ignored.
  if (row < 0 || column < 0) return;
  // The previous cell is stored before editRow_ and editColumn_ are overwritten. Otherwise its
  // typed frequency would be lost or written into the new row.
  CommitCell();
  editRow_ = row + 1;
  editColumn_ = column;
  // Column 0 holds the numbers. Choosing one hides the box, and editColumn_ 0 makes the next
  // CommitCell do nothing.
  if (column < 1) {
    Text1->hide();
    return;
  }
  const QString cell = MSFlexGrid1->item(row, column)->text();
  // The cell's shown text is turned into its editor form before it is placed in the box.
  Text1->setText(QString::fromStdString(core::FmEditorText(cell.toStdString())));
  Text1->setGeometry(MSFlexGrid1->visualItemRect(MSFlexGrid1->item(row, column)));
  Text1->show();
  Text1->setFocus();
  Text1->selectAll();
}

void FrmRadio::CommitCell() {
  // Nothing is stored before the first frequency cell is entered (editRow_ 0) or while a number
  // cell is current.
  if (editRow_ < 1 || editColumn_ < 1) return;
  core::StoreFmChannel(doc(), editRow_ - 1, Text1->text().toStdString());
  ShowCell(editRow_);
  core::RefreshChannelRefs(doc(), ctx().views);
}

void FrmRadio::CommitPendingEdits() {
  // On closing, the box's text is stored only while the box is shown over a frequency cell.
  if (Text1->isVisible()) CommitCell();
}

bool FrmRadio::eventFilter(QObject* watched, QEvent* event) {
  // Focus loss stores the cell but does not consume the event; it goes on to the base filter and
  // the box.
  if (watched == Text1 && event->type() == QEvent::FocusOut) CommitCell();
  if (watched != Text1 || event->type() != QEvent::KeyPress) return SettingsWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (IsEnterKey(key)) {
    // The next row of the same column; after the last row the first.
    const int next = editRow_ % core::kFmSlots;
    MSFlexGrid1->setCurrentCell(next, editColumn_);
    return true;
  }
  if (IsAlwaysDiscarded(key)) return true;
  const QChar c = PrintableChar(key);
  // A printable character that is not a frequency character is swallowed. Keys with no printable
  // character, such as Backspace, go on to the box.
  return !c.isNull() && !core::IsFmFrequencyChar(static_cast<char>(c.unicode()));
}

}  // namespace veltro::app
