/*
 * A modal dialog that sets chosen fields of many channels at once. The constructor builds
 * everything in a fixed order. First come the range row, then the value page and the field
 * selection page, both in one stack inside a scroll area, then the buttons. After that it fills
 * the lists, sets the texts and defaults, restores the last inputs and fits the window to the
 * screen. ctx_.BatchFlags, shared with the context, says which fields are offered: the selection
 * page writes it, and Settings reads it. Apply gathers, normalises and shows the inputs, may ask
 * before overwriting, applies the batch and refreshes the open channel windows.
 */
#include "app/channels/frm_ch_batch.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/channels/frm_comm_ch_info.h"
#include "app/channels/grid_texts.h"
#include "app/widgets/text_keys.h"
#include "app/shell/main_window.h"
#include "app/widgets/no_context_menu.h"
#include "core/channels/batch_values.h"
#include "core/channels/list_fillers.h"
#include "core/common/numeric_text.h"

namespace veltro::app {

namespace {

// Maximum lengths of Text2(0)..Text2(11); Text2(10) takes 3 while DTMF
// signalling is on.
constexpr int kText2MaxLength[FrmCHBatch::kTextBoxes] = {9, 6, 8, 9, 6, 2, 2, 6, 6, 6, 10, 10};
// Index of the ID start box. Its maximum length follows DTMF signalling, and box 11 is normalised
// against its text.
constexpr int kIdStartBox = 10;
// Index of the name box, the only one that takes letters; lower-case letters are typed into it as
// upper case.
constexpr int kNameTextBox = 7;
// Language text id of the question asked before the batch changes channels that are already set.
constexpr int kOverwriteQuestion = 35004;

// Entries of Combo1(2)..Combo1(9), by language text. The lockout list offers
// the three values the field holds (0..2).
const std::vector<int> kListEntries[10] = {{},
                                           {},
                                           {15044, 15045, 15046},
                                           {15030, 15043},
                                           {15030, 15037, 15038, 15039},
                                           {15040, 15041, 15042},
                                           {15030, 15031, 15032},
                                           {15034, 15035},
                                           {},
                                           {15050, 15051}};
// Language text passed to ToneEntries as the off entry of both tone lists.
constexpr int kToneOff = 15030;
// Language text passed to FillAutoDialList as the list's off entry.
constexpr int kAutoDialOff = 14013;
// Index of the list filled from the document rather than from kListEntries. Settings reads its
// entry 0 as 0 and any other entry's text as a number.
constexpr int kAutoDialList = 8;

// Captions shared by every increase/decrease option pair.
constexpr int kIncrease = 26040;
constexpr int kDecrease = 26041;

// Which characters a Text2 box accepts; it picks both the validator pattern and the key filtering.
enum class Keys { Digits, Frequency, NameText };

// Boxes 0 to 4 hold frequencies, offsets and steps, box 7 the name, and every other box digits
// only; for example, index 5 gives Digits.
Keys KeysOfText2(int index) {
  if (index <= 4) return Keys::Frequency;
  if (index == kNameTextBox) return Keys::NameText;
  return Keys::Digits;
}

}  // namespace

// The order of the steps matters. The pages must exist before ChangShowByLanguage reads the
// current page. The lists must be filled before SetShowData picks their first entries.
// RecallInputs comes after the defaults so that remembered values win. FitToScreen comes last,
// when all texts set the sizes.
FrmCHBatch::FrmCHBatch(frmMain& main, QWidget* parent)
    : QDialog(parent ? parent : &main), main_(main), ctx_(main.context()) {
  setObjectName(QStringLiteral("FrmCHBatch"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* range = new QWidget(this);
  BuildRange(range);
  layout->addWidget(range);
  // Frame1 holds the values and Frame2 the choice of fields; CommandFun switches between them.
  pages_ = new QStackedWidget(this);
  Frame1 = BuildValuePage();
  Frame2 = BuildSelectionPage();
  pages_->addWidget(Frame1);
  pages_->addWidget(Frame2);
  // On a small or strongly scaled screen the fields scroll and the buttons
  // below them stay in reach.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("FieldScroller"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(pages_);
  layout->addWidget(scroll_, 1);

  auto* buttons = new QHBoxLayout();
  // No button becomes the dialog's default, so Enter in a field is left to the event filter, which
  // moves focus on, and applies nothing.
  const auto button = [this, buttons](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  CommandFun = button("CommandFun");
  buttons->addStretch(1);
  CommandApply = button("CommandApply");
  CommandClose = button("CommandClose");
  layout->addLayout(buttons);
  connect(CommandFun, &QPushButton::clicked, this, &FrmCHBatch::CommandFun_Click);
  connect(CommandApply, &QPushButton::clicked, this, &FrmCHBatch::CommandApply_Click);
  // Closing rejects, and done() still stores the inputs.
  connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);

  // The line edits are filtered for focus, Enter and key filtering. findChildren sees only what
  // exists here, so this runs after all pages are built.
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    InstallTextMenuBlock(box);
    box->setDragEnabled(false);
    box->setAcceptDrops(false);
    box->installEventFilter(this);
  }
  // Lists and buttons are filtered as well, so Enter on them follows the same rules.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) w->installEventFilter(this);
  }

  InitShowList();
  ChangShowByLanguage();
  SetShowData();
  RecallInputs();
  FitToScreen();
}

// The scroll area first asks for the whole field area, so nothing scrolls when there is room. Then
// it gives up as much as the dialog exceeds the screen. For example, with fields 600x900, a dialog
// hint of 640x1000 and room 1000x700, the excess is (0,300), the scroll minimum becomes 600x600,
// and the dialog is at most 700 high.
void FrmCHBatch::FitToScreen() {
  const QSize fields = pages_->sizeHint();
  scroll_->setMinimumSize(fields);
  // Room for the title bar and the frame the window manager adds.
  const int frame = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                    2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) + 16;
  const QSize room = screen()->availableGeometry().size() - QSize(frame, frame);
  const QSize excess = (sizeHint() - room).expandedTo(QSize(0, 0));
  scroll_->setMinimumSize((fields - excess).expandedTo(QSize(0, 0)));
  resize(sizeHint().boundedTo(room));
}

// The inputs of the range and the value page live as long as the program:
// the window opens again with what was last typed and chosen. Which fields
// are offered (the selection page) has its own store.
QList<QWidget*> FrmCHBatch::RememberedInputs() const {
  // The objectName is the store key, and every input gets a distinct name when built. Checkable
  // buttons include both checkboxes and option buttons.
  QList<QWidget*> inputs;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (Frame2->isAncestorOf(w)) continue;
    const auto* button = qobject_cast<QAbstractButton*>(w);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || (button && button->isCheckable())) inputs << w;
  }
  return inputs;
}

// A text box stores its text, a list its index as a number, and a checkable button "1" when
// checked or an empty string when not.
void FrmCHBatch::RememberInputs() {
  for (QWidget* w : RememberedInputs()) {
    QString value;
    if (auto* box = qobject_cast<QLineEdit*>(w)) value = box->text();
    if (auto* list = qobject_cast<QComboBox*>(w)) value = QString::number(list->currentIndex());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) value = button->isChecked() ? QStringLiteral("1") : QString();
    ctx_.batchInputs[w->objectName()] = value;
  }
}

// An empty store, as at the first opening, keeps the SetShowData defaults. adjusting_ stops
// FilterTextChange from rewriting recalled text while it is set.
void FrmCHBatch::RecallInputs() {
  if (ctx_.batchInputs.empty()) return;
  adjusting_ = true;
  for (QWidget* w : RememberedInputs()) {
    const auto kept = ctx_.batchInputs.find(w->objectName());
    if (kept == ctx_.batchInputs.end()) continue;
    if (auto* box = qobject_cast<QLineEdit*>(w)) box->setText(kept->second);
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      const int index = kept->second.toInt();
      // A stored index past the list's current entries is skipped, leaving the default. The
      // auto-dial list is rebuilt from the document each time and can shrink.
      if (index < list->count()) list->setCurrentIndex(index);
    }
    // Only the chosen option of a group is set: it unsets the others.
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && !kept->second.isEmpty()) button->setChecked(true);
    // Checkboxes need the extra line because the line above only ever checks a button, so an empty
    // stored value would otherwise leave it ticked.
    if (auto* check = qobject_cast<QCheckBox*>(w)) check->setChecked(!kept->second.isEmpty());
  }
  adjusting_ = false;
  // One pass at the end brings enabling in line with all the recalled choices.
  UpdateEnabling();
}

// Every way of closing ends in done(), so the inputs are stored whether the dialog was applied,
// closed or escaped.
void FrmCHBatch::done(int result) {
  RememberInputs();
  QDialog::done(result);
}

FrmCHBatch::~FrmCHBatch() = default;

QString FrmCHBatch::Text(int number) const {
  return ctx_.LangText(number);
}

// --- building ----------------------------------------------------------------

namespace {

QRadioButton* Radio(QWidget* parent, const QString& name) {
  auto* r = new QRadioButton(parent);
  r->setObjectName(name);
  return r;
}

// Creates N option buttons named name_0 to name_(N-1) with ids 0 to N-1. The button group, not the
// parent, makes them one choice, so they stay exclusive after row() moves them into another
// widget.
template <std::size_t N>
void Group(QObject* owner, std::array<QRadioButton*, N>& options, QWidget* parent, const char* name) {
  auto* group = new QButtonGroup(owner);
  for (std::size_t i = 0; i < N; ++i) {
    options[i] = Radio(parent, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    group->addButton(options[i], static_cast<int>(i));
  }
}

QLabel* NamedLabel(QWidget* parent, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

// The range row chooses all channels or channels Text1_0 to Text1_1. Check4 becomes clearOutside
// in Settings and is enabled only with a range.
void FrmCHBatch::BuildRange(QWidget* parent) {
  auto* row = new QHBoxLayout(parent);
  row->setContentsMargins(0, 0, 0, 0);
  Label1 = NamedLabel(parent, QStringLiteral("Label1"));
  Group(this, Option1, parent, "Option1");
  for (int i = 0; i < 2; ++i) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setMaxLength(3);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    // Wide enough for four zeros plus 12 pixels of frame and margin.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // Each change goes through FilterTextChange, which rewrites the range boxes as they are typed.
    connect(box, &QLineEdit::textChanged, this, [this, box] { FilterTextChange(box); });
    Text1[static_cast<std::size_t>(i)] = box;
  }
  Label2 = NamedLabel(parent, QStringLiteral("Label2"));
  Check4 = new QCheckBox(parent);
  Check4->setObjectName(QStringLiteral("Check4"));
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Option1[0], Option1[1], Text1[0], Label2, Text1[1]}) {
    row->addWidget(w);
  }
  row->addSpacing(16);
  row->addWidget(Check4);
  row->addStretch(1);
  // Switching between all channels and a range changes which range inputs are enabled.
  for (QRadioButton* option : Option1) connect(option, &QRadioButton::toggled, this, &FrmCHBatch::UpdateEnabling);
}

QWidget* FrmCHBatch::BuildValuePage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(page);
  grid->setVerticalSpacing(4);

  for (int i = 0; i < kTextBoxes; ++i) {
    auto* box = new QLineEdit(page);
    box->setObjectName(QStringLiteral("Text2_%1").arg(i));
    box->setMaxLength(kText2MaxLength[i]);
    // Frequency boxes take digits and dots, the name box letters and digits, and the rest digits
    // only. Key filtering in eventFilter narrows this further.
    const char* pattern = KeysOfText2(i) == Keys::Frequency  ? "[0-9.]*"
                          : KeysOfText2(i) == Keys::NameText ? "[0-9A-Za-z]*"
                                                             : "[0-9]*";
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), box));
    // Room for what the box takes: a frequency, a short number, a name.
    const int chars = std::max(kText2MaxLength[i], 4) + 1;
    // For example, box 5 (length 2) is sized for 5 zeros, and box 0 (length 9) for 10.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
    connect(box, &QLineEdit::textChanged, this, [this, box] { FilterTextChange(box); });
    Text2[static_cast<std::size_t>(i)] = box;
  }
  for (int i = 0; i < 10; ++i)
    Label4[static_cast<std::size_t>(i)] = NamedLabel(page, QStringLiteral("Label4_%1").arg(i));
  LabelNameStep = NamedLabel(page, QStringLiteral("LabelNameStep"));
  for (int i = 0; i < 10; ++i) {
    auto* list = new QComboBox(page);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    // Long lists such as the tone lists show 16 entries before scrolling.
    list->setMaxVisibleItems(16);
    Combo1[static_cast<std::size_t>(i)] = list;
  }
  // Check3 boxes are receive-tone random, transmit-tone random and transmit tone same as receive
  // (see Settings); each changes what is enabled.
  for (int i = 0; i < 3; ++i) {
    Check3[static_cast<std::size_t>(i)] = new QCheckBox(page);
    Check3[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Check3_%1").arg(i));
    connect(Check3[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, &FrmCHBatch::UpdateEnabling);
  }
  Group(this, Option2, page, "Option2");
  Group(this, Option3, page, "Option3");
  Group(this, Option4, page, "Option4");
  Group(this, Option5, page, "Option5");
  Group(this, Option6, page, "Option6");
  Group(this, Option7, page, "Option7");
  Group(this, Option8, page, "Option8");
  Group(this, Option9, page, "Option9");
  Group(this, Option10, page, "Option10");
  // The transmit side mode and the name mode decide which of their inputs are enabled.
  for (QRadioButton* option : Option3) connect(option, &QRadioButton::toggled, this, &FrmCHBatch::UpdateEnabling);
  for (QRadioButton* option : Option6) connect(option, &QRadioButton::toggled, this, &FrmCHBatch::UpdateEnabling);

  // One row per field: its caption, then its inputs.
  const auto row = [this, page, grid](int field, std::initializer_list<std::initializer_list<QWidget*>> lines) {
    auto* label = NamedLabel(page, QStringLiteral("Label3_%1").arg(field));
    Label3[static_cast<std::size_t>(field)] = label;
    auto* inputs = new QWidget(page);
    auto* column = new QVBoxLayout(inputs);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (const auto& line : lines) {
      auto* h = new QHBoxLayout();
      for (QWidget* w : line) {
        // The inputs move into the row's container, so showing or hiding that container hides them
        // all with the caption.
        w->setParent(inputs);
        h->addWidget(w);
      }
      h->addStretch(1);
      column->addLayout(h);
    }
    // A caption stands beside the first line of its inputs.
    label->setMinimumHeight(Text2[0]->sizeHint().height());
    grid->addWidget(label, field, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(inputs, field, 1);
    // Row index k is field k. ShowBatchFun and Check2_Click hide or show exactly these widgets,
    // and Check2 k and Label3 k share text 26010+k.
    fieldControls_[static_cast<std::size_t>(field)] = {label, inputs};
  };
  const auto t2 = [this](int i) -> QWidget* { return Text2[static_cast<std::size_t>(i)]; };
  const auto l4 = [this](int i) -> QWidget* { return Label4[static_cast<std::size_t>(i)]; };
  row(0, {{l4(0), t2(0), l4(1), t2(1), Option2[0], Option2[1]}});
  row(1, {{Option3[0], Option3[1], t2(2), Option4[0], Option4[1]},
          {Option3[2], t2(3), l4(2), t2(4), Option5[0], Option5[1]}});
  row(2, {{l4(3), Combo1[0], l4(4), t2(5), Option9[0], Option9[1], Check3[0]}});
  row(3, {{l4(5), Combo1[1], l4(6), t2(6), Option10[0], Option10[1], Check3[1], Check3[2]}});
  row(4, {{Option6[0], Option6[1], t2(7), l4(7), t2(8), LabelNameStep, t2(9), Option7[0], Option7[1]}});
  row(5, {{l4(8), t2(10), l4(9), t2(11), Option8[0], Option8[1]}});
  // Fields 6 to 13 are one list each, Combo1[2] to Combo1[9]. For example, field 6 shows
  // Combo1[2], which Settings reads as txPower.
  for (int field = 6; field <= 13; ++field) row(field, {{Combo1[static_cast<std::size_t>(field - 4)]}});

  // The seven Check1 boxes are fields 14 to 20, one field each, so each can be hidden on its own.
  auto* checks = new QWidget(page);
  auto* checkRow = new QHBoxLayout(checks);
  checkRow->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 7; ++i) {
    auto* check = new QCheckBox(checks);
    check->setObjectName(QStringLiteral("Check1_%1").arg(i));
    Check1[static_cast<std::size_t>(i)] = check;
    checkRow->addWidget(check);
    fieldControls_[static_cast<std::size_t>(14 + i)] = {check};
  }
  checkRow->addStretch(1);
  grid->addWidget(checks, 14, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  // The empty row below the last one takes the spare height and keeps the rows at the top.
  grid->setRowStretch(15, 1);
  return page;
}

// Each field gets one box, three to a row; for example, field 7 sits in row 2, column 1. Only
// clicked is connected, so the setChecked in SetShowData does not write the flags back.
QWidget* FrmCHBatch::BuildSelectionPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("Frame2"));
  auto* grid = new QGridLayout(page);
  constexpr int kColumns = 3;
  for (int k = 0; k < kFields; ++k) {
    auto* check = new QCheckBox(page);
    check->setObjectName(QStringLiteral("Check2_%1").arg(k));
    connect(check, &QCheckBox::clicked, this, [this, k](bool) { Check2_Click(k); });
    Check2[static_cast<std::size_t>(k)] = check;
    grid->addWidget(check, k / kColumns, k % kColumns);
  }
  auto* buttons = new QHBoxLayout();
  CommandSelAll = new QPushButton(page);
  CommandSelAll->setObjectName(QStringLiteral("CommandSelAll"));
  CommandSelNone = new QPushButton(page);
  CommandSelNone->setObjectName(QStringLiteral("CommandSelNone"));
  for (QPushButton* b : {CommandSelAll, CommandSelNone}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  // The two buttons go in the row after the last box row.
  grid->addLayout(buttons, kFields / kColumns + 1, 0, 1, kColumns);
  grid->setRowStretch(kFields / kColumns + 2, 1);
  // setChecked emits no clicked, so each field's flag, visibility and save are done by calling
  // Check2_Click directly.
  const auto tickAll = [this](bool on) {
    for (int k = 0; k < kFields; ++k) {
      Check2[static_cast<std::size_t>(k)]->setChecked(on);
      Check2_Click(k);
    }
  };
  connect(CommandSelAll, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
  connect(CommandSelNone, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
  return page;
}

// Lists 0 and 1 get the tones. List 8 comes from the document, and the rest come from their
// kListEntries texts. clear() first means a second call does not duplicate entries.
void FrmCHBatch::InitShowList() {
  const QStringList tones = ToneEntries(Text(kToneOff));
  for (int i = 0; i < 2; ++i) {
    Combo1[static_cast<std::size_t>(i)]->clear();
    Combo1[static_cast<std::size_t>(i)]->addItems(tones);
  }
  for (int i = 2; i < 10; ++i) {
    QComboBox* list = Combo1[static_cast<std::size_t>(i)];
    list->clear();
    if (i == kAutoDialList) {
      for (const std::string& entry : core::FillAutoDialList(ctx_.ws.document, Text(kAutoDialOff).toStdString())) {
        list->addItem(QString::fromStdString(entry));
      }
    } else {
      list->addItems(TextList(ctx_.texts(), kListEntries[i]));
    }
  }
}

void FrmCHBatch::ChangShowByLanguage() {
  setWindowTitle(Text(26000));
  Label1->setText(Text(26001));
  Option1[0]->setText(Text(26002));
  Option1[1]->setText(Text(26003));
  Label2->setText(Text(26004));
  // The page switch caption names the page that is not shown.
  CommandFun->setText(Text(pages_->currentWidget() == Frame1 ? 26005 : 26006));
  CommandApply->setText(Text(26007));
  CommandClose->setText(Text(26008));
  // A field's caption and its selection box get the same text, so both pages name a field alike.
  for (int k = 0; k < 14; ++k) {
    Label3[static_cast<std::size_t>(k)]->setText(Text(26010 + k));
    Check2[static_cast<std::size_t>(k)]->setText(Text(26010 + k));
  }
  for (int i = 0; i < 7; ++i) {
    Check1[static_cast<std::size_t>(i)]->setText(Text(26024 + i));
    Check2[static_cast<std::size_t>(14 + i)]->setText(Text(26024 + i));
  }
  for (auto* pair : {&Option2, &Option5, &Option7, &Option8, &Option9, &Option10}) {
    (*pair)[0]->setText(Text(kIncrease));
    (*pair)[1]->setText(Text(kDecrease));
  }
  Option4[0]->setText(Text(26042));
  Option4[1]->setText(Text(26043));
  Check3[0]->setText(Text(26044));
  Check3[1]->setText(Text(26044));
  Check3[2]->setText(Text(26052));
  CommandSelAll->setText(Text(26045));
  CommandSelNone->setText(Text(26046));
  Label4[0]->setText(Text(26050));
  Option3[2]->setText(Text(26050));
  Label4[1]->setText(Text(26051));
  Option3[0]->setText(Text(26052));
  Option3[1]->setText(Text(26053));
  Label4[2]->setText(Text(26054));
  Label4[3]->setText(Text(26055));
  Label4[5]->setText(Text(26055));
  for (int i : {4, 6, 9}) Label4[static_cast<std::size_t>(i)]->setText(Text(26056));
  LabelNameStep->setText(Text(26056));
  Option6[0]->setText(Text(26057));
  Option6[1]->setText(Text(26058));
  Label4[7]->setText(Text(26059));
  Label4[8]->setText(Text(26060));
  Check4->setText(Text(26099));
}

// Shows only the rows whose BatchFlags entry is non-zero.
void FrmCHBatch::ShowBatchFun() {
  for (int k = 0; k < kFields; ++k) {
    const bool offered = ctx_.BatchFlags[static_cast<std::size_t>(k)] != 0;
    for (QWidget* w : fieldControls_[static_cast<std::size_t>(k)]) w->setVisible(offered);
  }
}

// The defaults are the whole channel range 1 to 128 and both start frequencies at the band's low
// edge, with five decimals. Steps, offsets and intervals start at zero, the first option of each
// pair is chosen, and each list starts at its first entry.
void FrmCHBatch::SetShowData() {
  for (int k = 0; k < kFields; ++k) {
    Check2[static_cast<std::size_t>(k)]->setChecked(ctx_.BatchFlags[static_cast<std::size_t>(k)] != 0);
  }
  ShowBatchFun();
  Text1[0]->setText(QStringLiteral("1"));
  Text1[1]->setText(QStringLiteral("128"));
  const QString low = QString::fromStdString(core::FormatFixed(ctx_.ws.current.BandLowMHz, 5));
  Text2[0]->setText(low);
  Text2[3]->setText(low);
  Text2[2]->setText(QStringLiteral("0.00000"));
  for (int i : {1, 4, 5, 6, 8, 9, 11}) Text2[static_cast<std::size_t>(i)]->setText(QStringLiteral("0"));
  Text2[kIdStartBox]->setText(QStringLiteral("000"));
  // With DTMF signalling on, the ID start takes 3 characters; otherwise it takes 10.
  Text2[kIdStartBox]->setMaxLength(ctx_.ws.document.RadioSettings.Dtmf.DtmfSignalling != 0 ? 3 : 10);
  Check3[2]->setChecked(true);
  Option1[0]->setChecked(true);
  for (auto* pair : {&Option2, &Option4, &Option5, &Option6, &Option7, &Option8, &Option9, &Option10}) {
    (*pair)[0]->setChecked(true);
  }
  Option3[0]->setChecked(true);
  // An empty list gets index -1; Settings turns that into 0.
  for (QComboBox* list : Combo1) list->setCurrentIndex(list->count() > 0 ? 0 : -1);
  UpdateEnabling();
}

// --- rules ---------------------------------------------------------------------

void FrmCHBatch::UpdateEnabling() {
  // A range option enables its boxes and Check4. The transmit mode enables the offset or the start
  // and step inputs, and the numbered name mode enables its start and step.
  const bool range = Option1[1]->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{Text1[0], Text1[1], Check4}) w->setEnabled(range);

  const bool offset = Option3[1]->isChecked();
  const bool start = Option3[2]->isChecked();
  Text2[2]->setEnabled(offset);
  for (QRadioButton* option : Option4) option->setEnabled(offset);
  Text2[3]->setEnabled(start);
  Text2[4]->setEnabled(start);
  for (QRadioButton* option : Option5) option->setEnabled(start);

  const bool numbered = Option6[1]->isChecked();
  Text2[8]->setEnabled(numbered);
  Text2[9]->setEnabled(numbered);
  for (QRadioButton* option : Option7) option->setEnabled(numbered);

  // A random receive tone needs no start, interval or direction.
  const bool rxRandom = Check3[0]->isChecked();
  Combo1[0]->setEnabled(!rxRandom);
  Text2[5]->setEnabled(!rxRandom);
  for (QRadioButton* option : Option9) option->setEnabled(!rxRandom);

  // While the transmit tone follows the receive tone, transmit random is disabled. The transmit
  // tone inputs are enabled only when neither box is ticked.
  const bool sameAsRx = Check3[2]->isChecked();
  Check3[1]->setEnabled(!sameAsRx);
  const bool txInputs = !sameAsRx && !Check3[1]->isChecked();
  Combo1[1]->setEnabled(txInputs);
  Text2[6]->setEnabled(txInputs);
  for (QRadioButton* option : Option10) option->setEnabled(txInputs);
}

// Only the range boxes and the step boxes 1 and 4 are rewritten while typed. Any other box ends at
// the equality check. adjusting_ stops the setText below, which emits textChanged again, from
// re-entering, and also stops rewriting during recall and apply.
void FrmCHBatch::FilterTextChange(QLineEdit* box) {
  if (adjusting_) return;
  QString text = box->text();
  if (box == Text1[0] || box == Text1[1]) {
    text = QString::fromStdString(core::BatchRangeText(text.toStdString()));
  } else if (box == Text2[1] || box == Text2[4]) {
    text = QString::fromStdString(core::CapStepText(text.toStdString()));
  }
  if (text == box->text()) return;
  adjusting_ = true;
  box->setText(text);
  adjusting_ = false;
}

// Runs when a Text2 box loses focus or gets Enter, using the band of the current radio. Steps 9
// and 11 are normalised against their start boxes 8 and 10. The name box (7) is left as typed.
void FrmCHBatch::NormaliseText2(int index) {
  QLineEdit* box = Text2.at(static_cast<std::size_t>(index));
  const std::string text = box->text().toStdString();
  const core::BandLimits band = core::BandOf(ctx_.ws.current);
  std::string normal = text;
  switch (index) {
    case 0:
    case 3:
      normal = core::StepDataFre(text, band);
      break;
    case 1:
    case 4:
      normal = core::StepData(text);
      break;
    case 2:
      normal = core::StepDataFree(text);
      break;
    case 5:
    case 6:
    case 8:
      normal = core::DefaultData(text);
      break;
    case 9:
      normal = core::NumberedStepText(text, Text2[8]->text().toStdString());
      break;
    case 10:
      normal = core::IdStartText(text);
      break;
    case 11:
      normal = core::NumberedStepText(text, Text2[kIdStartBox]->text().toStdString());
      break;
    default:
      return;
  }
  adjusting_ = true;
  box->setText(QString::fromStdString(normal));
  adjusting_ = false;
}

// The flag changes and is saved at each click, so the choice of fields outlasts the dialog even if
// nothing is applied.
void FrmCHBatch::Check2_Click(int field) {
  const bool on = Check2.at(static_cast<std::size_t>(field))->isChecked();
  ctx_.BatchFlags[static_cast<std::size_t>(field)] = on ? 1 : 0;
  for (QWidget* w : fieldControls_[static_cast<std::size_t>(field)]) w->setVisible(on);
  ctx_.SaveBatchFlags();
}

// Flips between the value page and the selection page and updates the caption to match.
void FrmCHBatch::CommandFun_Click() {
  pages_->setCurrentWidget(pages_->currentWidget() == Frame1 ? Frame2 : Frame1);
  CommandFun->setText(Text(pages_->currentWidget() == Frame1 ? 26005 : 26006));
}

// --- keyboard ------------------------------------------------------------------

bool FrmCHBatch::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (event->type() == QEvent::FocusIn && box) {
    // Selecting the whole text on focus means typing replaces it.
    SelectAllSoon(box);
  } else if (event->type() == QEvent::FocusOut && box) {
    for (int i = 0; i < kTextBoxes; ++i) {
      if (Text2[static_cast<std::size_t>(i)] == box) NormaliseText2(i);
    }
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    if (IsEnterKey(key)) {
      // With a list's popup open, Enter picks the entry.
      if (auto* list = qobject_cast<QComboBox*>(watched); list && list->view()->isVisible()) return false;
      // A focused button keeps Enter so that Enter presses it.
      if (qobject_cast<QAbstractButton*>(watched)) return false;  // Enter presses a button
      // box is null for a list, so only a text box is normalised before focus moves on.
      for (int i = 0; i < kTextBoxes; ++i) {
        if (Text2[static_cast<std::size_t>(i)] == box) NormaliseText2(i);
      }
      MoveFocusOn(widget, this);
      return true;
    }
    // Lists and buttons get every other key unfiltered.
    if (!box) return false;
    if (IsAlwaysDiscarded(key)) return true;
    const QChar c = PrintableChar(key);
    if (c.isNull()) return false;
    const bool nameText = box == Text2[kNameTextBox];
    // Boxes 0 to 4 are the frequency boxes.
    const bool frequency = std::find(Text2.begin(), Text2.begin() + 5, box) != Text2.begin() + 5;
    if (nameText && c >= u'a' && c <= u'z') {
      // Names are entered in upper case.
      box->insert(QString(c.toUpper()));
      return true;
    }
    // Returning true discards the key, so the name box keeps only digits and capitals.
    if (nameText) return !(IsDigit(c) || IsUpperLetter(c));
    if (frequency) return !(IsDigit(c) || c == u'.');
    return !IsDigit(c);
  }
  return QDialog::eventFilter(watched, event);
}

// --- apply ---------------------------------------------------------------------

core::BatchSettings FrmCHBatch::Settings() const {
  // The fields come from ctx_.BatchFlags, the same store Check2_Click writes.
  core::BatchSettings s;
  for (int k = 0; k < kFields; ++k)
    s.selected[static_cast<std::size_t>(k)] = ctx_.BatchFlags[static_cast<std::size_t>(k)] != 0;
  const auto text = [this](int i) { return Text2[static_cast<std::size_t>(i)]->text().toStdString(); };
  s.allChannels = Option1[0]->isChecked();
  s.rangeFrom = Text1[0]->text().toStdString();
  s.rangeTo = Text1[1]->text().toStdString();
  s.clearOutside = Check4->isChecked();
  s.rxStart = text(0);
  s.rxStep = text(1);
  s.rxDecrease = Option2[1]->isChecked();
  s.txMode = Option3[1]->isChecked()   ? core::TxSideMode::Offset
             : Option3[2]->isChecked() ? core::TxSideMode::StartFrequency
                                       : core::TxSideMode::Default;
  s.txOffset = text(2);
  s.txMinus = Option4[1]->isChecked();
  s.txStart = text(3);
  s.txStep = text(4);
  s.txDecrease = Option5[1]->isChecked();
  // A list with no entry (-1) counts as entry 0.
  s.rxToneStart = std::max(Combo1[0]->currentIndex(), 0);
  s.rxToneInterval = text(5);
  s.rxToneDecrease = Option9[1]->isChecked();
  s.rxToneRandom = Check3[0]->isChecked();
  s.txToneStart = std::max(Combo1[1]->currentIndex(), 0);
  s.txToneInterval = text(6);
  s.txToneDecrease = Option10[1]->isChecked();
  s.txToneRandom = Check3[1]->isChecked();
  s.txToneSameAsRx = Check3[2]->isChecked();
  s.nameNumbered = Option6[1]->isChecked();
  // The name text is taken as Latin-1; the validator admits only ASCII letters and digits.
  s.nameText = Text2[kNameTextBox]->text().toLatin1().toStdString();
  s.nameStart = text(8);
  s.nameStep = text(9);
  s.nameDecrease = Option7[1]->isChecked();
  s.idStart = text(10);
  s.idStep = text(11);
  s.idDecrease = Option8[1]->isChecked();
  const auto position = [this](int list) {
    return std::max(Combo1[static_cast<std::size_t>(list)]->currentIndex(), 0);
  };
  s.txPower = position(2);
  s.optSignal = position(3);
  s.pttId = position(4);
  s.spacing = position(5);
  s.busyLock = position(6);
  s.revTalkMode = position(7);
  // Entry 0 is off and gives 0. Any other entry's text is read as a number: an entry "12" gives
  // 12, and text that is no number gives 0.
  s.autoDialMem = position(kAutoDialList) == 0 ? 0 : Combo1[kAutoDialList]->currentText().toInt();
  s.signalRelation = position(9);
  const auto ticked = [this](int i) { return Check1[static_cast<std::size_t>(i)]->isChecked(); };
  s.scanSkip = ticked(0);
  s.scramble = ticked(1);
  s.txInhibit = ticked(2);
  s.talkAround = ticked(3);
  s.reverse = ticked(4);
  s.whisper = ticked(5);
  s.compander = ticked(6);
  return s;
}

void FrmCHBatch::CommandApply_Click() {
  // The inputs are normalised against the band of the current radio before anything is shown or
  // applied.
  const core::BatchSettings settings = core::NormaliseBatchSettings(Settings(), core::BandOf(ctx_.ws.current));
  // The normalised inputs are what the window shows from now on.
  adjusting_ = true;
  const auto show = [this](int i, const std::string& text) {
    Text2[static_cast<std::size_t>(i)]->setText(QString::fromStdString(text));
  };
  const auto& on = settings.selected;
  // Only the boxes of selected fields are overwritten; the others keep what was typed.
  if (on[core::kBatchRxFreq]) {
    show(0, settings.rxStart);
    show(1, settings.rxStep);
  }
  if (on[core::kBatchTxFreq]) {
    show(2, settings.txOffset);
    show(3, settings.txStart);
    show(4, settings.txStep);
  }
  if (on[core::kBatchRxTone]) show(5, settings.rxToneInterval);
  if (on[core::kBatchTxTone]) show(6, settings.txToneInterval);
  if (on[core::kBatchName]) {
    show(8, settings.nameStart);
    show(9, settings.nameStep);
  }
  if (on[core::kBatchIdCode]) {
    show(10, settings.idStart);
    show(11, settings.idStep);
  }
  if (on[core::kBatchName]) show(kNameTextBox, settings.nameText);
  adjusting_ = false;

  // One question before channels that are set already change or go.
  if (core::BatchOverwritesChannels(ctx_.ws.document, settings)) {
    core::Prompt question;
    question.textId = kOverwriteQuestion;
    question.buttons = core::Buttons::OkCancel;
    question.icon = core::Icon::Question;
    // Any answer but Ok leaves the channels unchanged, though the normalised texts stay shown.
    if (ctx_.prompter().Ask(question) != core::Answer::Ok) return;
  }
  const core::ChannelContext channels{ctx_.ws, ctx_.prompter(), main_.channelViews()};
  core::ApplyBatch(channels, settings, core::ClockSeededRandom());
  // Only channel windows that are open get refreshed; the edit window reloads its data.
  if (auto* grid = main_.ChildAs<frmCommChInfo>(QLatin1String(form::kChannelGrid))) grid->SetGridData();
  if (auto* edit = main_.ChildAs<ChannelEditForm>(QLatin1String(form::kChannelEdit))) edit->SetGridEditData(true);
}

}  // namespace veltro::app
