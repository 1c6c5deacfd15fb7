/*
 * A per-channel editor window for one channel's record at a time. The selector (Combo1) picks
 * channel 1 to 128, and SetGridEditData keeps that choice in step with the channel grid window. It
 * then shows either the record's values or an empty state in which only the receive frequency can
 * be typed. Edits reach the document through core::SetChannelValue: list and check changes go at
 * once, while text boxes go on focus-out, Enter or close, followed by a reshow from the record.
 * WandToSave is cleared while the code refills or selects controls itself, so stores triggered
 * meanwhile return early. storing_ keeps text stores from nesting.
 */
#include "app/channels/frm_ch_info_edit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/channels/frm_comm_ch_info.h"
#include "app/channels/grid_texts.h"
#include "app/channels/routine_guard.h"
#include "app/widgets/screen_twips.h"
#include "app/widgets/text_keys.h"
#include "app/dialogs/help_viewer.h"
#include "app/shell/main_window.h"
#include "app/widgets/no_context_menu.h"
#include "core/channels/channel_records.h"
#include "core/channels/list_fillers.h"
#include "core/channels/set_channel_value.h"
#include "core/common/numeric_text.h"

namespace veltro::app {

namespace {

// Layout, twips. The client area is 7890 x 6510; every control lies inside it.
constexpr int kClientWidth = 7890;
constexpr int kClientHeight = 6510;
constexpr int kFieldLeft = 2640;
constexpr int kFieldWidth = 1800;
constexpr int kFieldHeight = 330;
constexpr int kCheckLeft = 4680;
constexpr int kCheckWidth = 3060;
// Left edges of the six one-character name boxes; each box is 270 twips wide, so neighbouring
// boxes leave a small gap.
constexpr int kNameBoxLefts[FrmCHInfoEdit::kNameBoxes] = {2640, 2930, 3220, 3510, 3800, 4100};
constexpr int kNameBoxWidth = 270;
// Tops of Combo2(0)..Combo2(9). The reverse / talk-around list sits below
// the signalling relation, in reach (it was below the visible area).
constexpr int kListTops[FrmCHInfoEdit::kLists] = {1440, 1800, 2160, 2520, 2880, 3240, 3600, 5040, 3960, 4320};
// Tops of Check1(0)..Check1(6).
constexpr int kCheckTops[FrmCHInfoEdit::kChecks] = {360, 720, 1080, 2160, 2520, 1440, 1800};

// Field codes of the lists and check boxes.
constexpr int kListCodes[FrmCHInfoEdit::kLists] = {4, 5, 6, 8, 10, 9, 11, 12, 13, 21};
// Field codes handed to SetChannelValue, index-aligned with Combo2 and Check1 respectively (and
// with the values and flags arrays in ShowChannel).
constexpr int kCheckCodes[FrmCHInfoEdit::kChecks] = {7, 14, 15, 16, 17, 18, 19};
// Combo2(0) and Combo2(1) are the tone lists; ChangShowByLanguage does not rebuild them, it only
// retitles their first item.
constexpr int kToneLists = 2;
constexpr int kLockoutList = 6;
constexpr int kRevTalkList = 7;
constexpr int kAutoDialList = 8;
constexpr int kRelationList = 9;
constexpr int kTalkAroundCheck = 3;
constexpr int kReverseCheck = 4;

// Texts.
constexpr int kCaption = 15000;
// Language text numbers read through Text(); each array is index-aligned with the labels or checks
// it titles.
constexpr int kSelectorLabel = 15001;
constexpr int kLabel2Texts[4] = {15002, 15003, 15004, 15021};
constexpr int kOffsetLabel = 15100;
constexpr int kLabel3Texts[FrmCHInfoEdit::kLists] = {15005, 15006, 15007, 15008, 15009,
                                                     15010, 15011, 15012, 15013, 15022};
constexpr int kCheckTexts[FrmCHInfoEdit::kChecks] = {15014, 15015, 15016, 15017, 15018, 15019, 15020};
// What the labels show when the language file lacks their text.
const char* const kLabel1Default = "信道";
// Used by textOr only when Text() returns an empty string.
const char* const kLabel2Defaults[4] = {"接收频率", "发射频率", "信道名称", "ID代码"};
const char* const kLabel3Defaults[FrmCHInfoEdit::kLists] = {
    "CTCSS/DCS解码", "CTCSS/DCS编码", "发射功率",  "可选信令",       "PTTID",
    "信道间隔",      "信道繁忙锁定",  "倒频/脱网", "自动拨号存储器", "信令关系"};
const char* const kCheckDefaults[FrmCHInfoEdit::kChecks] = {"扫描跳过", "语音加密", "发射禁止", "脱网",
                                                            "倒频",     "耳语",     "语音压扩"};
// The off text heads both tone lists and also appears among the fixed list entries.
constexpr int kOffText = 15030;
constexpr int kAutoDialOff = 14013;
// Text numbers of each list's fixed entries. An empty vector marks a list that ChangShowByLanguage
// leaves alone: the tone lists, the lockout list and the auto-dial list, which are filled
// elsewhere.
const std::vector<int> kListEntries[FrmCHInfoEdit::kLists] = {{},
                                                              {},
                                                              {15044, 15045, 15046},
                                                              {15030, 15043},
                                                              {15030, 15037, 15038, 15039},
                                                              {15040, 15041, 15042},
                                                              {},
                                                              {15034, 15035},
                                                              {},
                                                              {15050, 15051}};
// Full lockout set for the hidden Combo3; a position in Combo3 is the stored lockout value, while
// Combo2(6) shows only a subset of it.
const std::vector<int> kLockoutMaster{15030, 15031, 15032, 15033};

constexpr int kHelpWindow = 3100;
constexpr int kHelpTx = 3103;
constexpr int kHelpOffset = 3104;
// Dynamic property holding a widget's help context; KeyPress reads it on F1.
constexpr const char* kHelpProperty = "helpContext";

}  // namespace

// Widgets are built first. The lists are then filled and titled with storing suppressed, and
// finally the grid's current row is taken over with SetGridEditData(true).
FrmCHInfoEdit::FrmCHInfoEdit(frmMain& main, QWidget* parent) : QWidget(parent), main_(main), ctx_(main.context()) {
  setObjectName(QLatin1String(form::kChannelEdit));
  BuildControls();
  // Text2 holds either an absolute transmit frequency or a signed offset, so its help context
  // follows UseOffset.
  Text2->setProperty(kHelpProperty, ctx_.ws.preferences.UseOffset ? kHelpOffset : kHelpTx);
  WandToSave = true;
  for (QLineEdit* box : {Text1, Text2, Text4}) InstallTextMenuBlock(box);
  for (QLineEdit* box : Text3) InstallTextMenuBlock(box);
  FillLists();
  ChangShowByLanguage();
  SetGridEditData(true);
}

FrmCHInfoEdit::~FrmCHInfoEdit() = default;

// Built fresh on each store from the workspace, prompter and channel views the core needs.
core::ChannelContext FrmCHInfoEdit::Channels() const {
  return core::ChannelContext{ctx_.ws, ctx_.prompter(), main_.channelViews()};
}

QString FrmCHInfoEdit::Text(int number) const {
  return ctx_.LangText(number);
}

// --- building ----------------------------------------------------------------

void FrmCHInfoEdit::BuildControls() {
  // Sizes below are in twips and converted with this widget's screen metrics.
  resize(ScreenTwipsX(this, kClientWidth), ScreenTwipsY(this, kClientHeight));
  const auto at = [this](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(ScreenTwipsRect(this, left, top, width, height));
  };
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  at(Frame1, 60, 30, kClientWidth - 120, 5460);

  const auto label = [this](const QString& name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    return l;
  };
  // The regex validator limits what can be typed or pasted. Drag and drop are turned off, and the
  // event filter routes keys and focus to eventFilter.
  const auto lineEdit = [this](const QString& name, int maxLength, const char* pattern) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), box));
    box->setDragEnabled(false);
    box->setAcceptDrops(false);
    box->installEventFilter(this);
    return box;
  };

  Label1 = label(QStringLiteral("Label1"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setMaxVisibleItems(16);
  at(Combo1, kFieldLeft, 30, kFieldWidth, kFieldHeight);
  // Entry i is channel i + 1, which EditChannel relies on.
  for (int ch = 1; ch <= 128; ++ch) Combo1->addItem(QString::number(ch));
  // activated fires only on a user choice, not on setCurrentIndex, so code that selects a channel
  // does not loop back here.
  connect(Combo1, &QComboBox::activated, this, [this](int) { SetGridEditData(false); });

  for (int i = 0; i < 4; ++i) Label2[static_cast<std::size_t>(i)] = label(QStringLiteral("Label2_%1").arg(i));
  Text1 = lineEdit(QStringLiteral("Text1"), 9, "[0-9.]*");
  at(Text1, kFieldLeft, 360, kFieldWidth, kFieldHeight);
  // Sign characters allowed here for the offset form; KeyPress accepts them only when UseOffset is
  // set.
  Text2 = lineEdit(QStringLiteral("Text2"), 9, "[0-9.+-]*");
  at(Text2, kFieldLeft, 720, kFieldWidth, kFieldHeight);
  for (int i = 0; i < kNameBoxes; ++i) {
    QLineEdit* box = lineEdit(QStringLiteral("Text3_%1").arg(i), 1, "[0-9A-Z]?");
    box->setAlignment(Qt::AlignCenter);
    at(box, kNameBoxLefts[i], 1080, kNameBoxWidth, kFieldHeight);
    Text3[static_cast<std::size_t>(i)] = box;
  }
  // Up to ten digits; ShowChannel may shorten the limit per record.
  Text4 = lineEdit(QStringLiteral("Text4"), 10, "[0-9]*");
  at(Text4, kFieldLeft, 4680, kFieldWidth, kFieldHeight);

  for (int i = 0; i < kLists; ++i) {
    Label3[static_cast<std::size_t>(i)] = label(QStringLiteral("Label3_%1").arg(i));
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("Combo2_%1").arg(i));
    list->setMaxVisibleItems(16);
    at(list, kFieldLeft, kListTops[i], kFieldWidth, kFieldHeight);
    list->installEventFilter(this);
    connect(list, &QComboBox::activated, this, [this, i](int) { StoreList(i); });
    Combo2[static_cast<std::size_t>(i)] = list;
  }
  // Hidden master list that maps the lockout list's visible text back to a stored value.
  Combo3 = new QComboBox(this);
  Combo3->setObjectName(QStringLiteral("Combo3"));
  Combo3->hide();

  for (int i = 0; i < kChecks; ++i) {
    auto* check = new QCheckBox(this);
    check->setObjectName(QStringLiteral("Check1_%1").arg(i));
    at(check, kCheckLeft, kCheckTops[i], kCheckWidth, kFieldHeight);
    check->installEventFilter(this);
    // clicked, not toggled: setChecked from ShowChannel does not store.
    connect(check, &QCheckBox::clicked, this, [this, i](bool) { StoreCheck(i); });
    Check1[static_cast<std::size_t>(i)] = check;
  }

  CommandHelp = new QPushButton(this);
  CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
  at(CommandHelp, 4860, 5700, 1300, 375);
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName(QStringLiteral("CommandClose"));
  at(CommandClose, 6300, 5700, 1300, 375);
  // Without auto-default, Enter in a field does not press a button; KeyPress handles Enter itself.
  for (QPushButton* button : {CommandHelp, CommandClose}) button->setAutoDefault(false);
  connect(CommandHelp, &QPushButton::clicked, this,
          [this] { ShowHelp(this, ctx_.folders().program, ctx_.LanguageId(), kHelpWindow); });
  // Inside an MDI area the subwindow is closed so its frame goes too.
  connect(CommandClose, &QPushButton::clicked, this, [this] {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      sub->close();
    } else {
      close();
    }
  });

  // Tab order: top to bottom, the name typed straight through its boxes.
  QList<QWidget*> order{Combo1, Text1, Text2};
  for (QLineEdit* box : Text3) order.append(box);
  // Combo2(7) is skipped here because it sits lowest (top 5040) and follows Text4.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) order.append(Combo2[static_cast<std::size_t>(i)]);
  order.append(Text4);
  order.append(Combo2[kRevTalkList]);
  // Checks in order of their tops: 360, 720, 1080, 1440, 1800, 2160, 2520, which is indices 0, 1,
  // 2, 5, 6, 3, 4.
  for (int i : {0, 1, 2, 5, 6, 3, 4}) order.append(Check1[static_cast<std::size_t>(i)]);
  order.append(CommandHelp);
  order.append(CommandClose);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmCHInfoEdit::FillLists() {
  // The tone entries are built once here; only their first (off) item depends on language later.
  const QStringList tones = ToneEntries(Text(kOffText));
  for (int i = 0; i < kToneLists; ++i) Combo2[static_cast<std::size_t>(i)]->addItems(tones);
  RefillAutoDialList();
}

void FrmCHInfoEdit::ChangShowByLanguage() {
  setWindowTitle(Text(kCaption));
  const auto textOr = [this](int number, const char* fallback) {
    const QString text = Text(number);
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
  };
  Label1->setText(textOr(kSelectorLabel, kLabel1Default));
  for (std::size_t i = 0; i < Label2.size(); ++i) Label2[i]->setText(textOr(kLabel2Texts[i], kLabel2Defaults[i]));
  // With UseOffset the transmit label shows the offset text, without a fallback.
  if (ctx_.ws.preferences.UseOffset) Label2[1]->setText(Text(kOffsetLabel));
  for (std::size_t i = 0; i < Label3.size(); ++i) Label3[i]->setText(textOr(kLabel3Texts[i], kLabel3Defaults[i]));
  for (std::size_t i = 0; i < Check1.size(); ++i) Check1[i]->setText(textOr(kCheckTexts[i], kCheckDefaults[i]));
  // Storing is suppressed during the rebuild and the previous flag restored afterwards, so any
  // StoreList reached meanwhile returns early.
  const bool wand = WandToSave;
  WandToSave = false;
  for (int i = kToneLists; i < kLists; ++i) {
    QComboBox* list = Combo2[static_cast<std::size_t>(i)];
    if (kListEntries[i].empty()) continue;
    // clear() drops the selection; the same number of entries is added back, so the old index
    // selects the same position in the new language.
    const int index = list->currentIndex();
    list->clear();
    list->addItems(TextList(ctx_.texts(), kListEntries[i]));
    list->setCurrentIndex(index);
  }
  for (int i = 0; i < kToneLists; ++i) Combo2[static_cast<std::size_t>(i)]->setItemText(0, Text(kOffText));
  // Combo3 is retitled here, but Combo2(6) keeps its old texts until ShowLockoutList next copies
  // them from Combo3.
  Combo3->clear();
  Combo3->addItems(TextList(ctx_.texts(), kLockoutMaster));
  WandToSave = wand;
  CommandHelp->setText(Text(9025));
  CommandClose->setText(Text(9023));
  // Label widths change with the texts, so positions are recomputed.
  AlignLabels();
}

void FrmCHInfoEdit::AlignLabels() {
  // Each label ends 100 twips left of its field.
  const auto align = [this](QLabel* label, const QWidget* field) {
    label->adjustSize();
    const int width = label->sizeHint().width();
    const int right = field->x() - ScreenTwipsX(this, 100);
    // Example: a field at 2640 twips gets a label whose right edge is at 2540 twips, centred
    // vertically on the field.
    label->setGeometry(right - width, field->y() + (field->height() - label->height()) / 2, width, label->height());
  };
  align(Label1, Combo1);
  align(Label2[0], Text1);
  align(Label2[1], Text2);
  // The name label lines up with the first of the six boxes.
  align(Label2[2], Text3[0]);
  align(Label2[3], Text4);
  for (std::size_t i = 0; i < Label3.size(); ++i) align(Label3[i], Combo2[i]);
}

void FrmCHInfoEdit::RefillAutoDialList() {
  QComboBox* list = Combo2[kAutoDialList];
  const QString selected = list->currentText();
  const bool wand = WandToSave;
  WandToSave = false;
  list->clear();
  for (const std::string& entry : core::FillAutoDialList(ctx_.ws.document, Text(kAutoDialOff).toStdString())) {
    list->addItem(QString::fromStdString(entry));
  }
  // The previous choice is kept by text. If it vanished, entry 0 is taken; if nothing was chosen,
  // no choice is forced.
  const int again = list->findText(selected, Qt::MatchExactly);
  if (!selected.isEmpty()) list->setCurrentIndex(again < 0 ? 0 : again);
  WandToSave = wand;
}

// --- showing a channel -----------------------------------------------------------

int FrmCHInfoEdit::EditChannel() const {
  // Selector index 0 is channel 1; with nothing selected this gives 0.
  return Combo1->currentIndex() + 1;
}

void FrmCHInfoEdit::SetGridEditData(bool rIsGridChange) {
  Guarded(ctx_.prompter(), "FrmCHInfoEdit_SetGridEditData", [this, rIsGridChange] {
    WandToSave = false;
    auto* grid = main_.ChildAs<frmCommChInfo>(QLatin1String(form::kChannelGrid));
    if (rIsGridChange) {
      // Follows the grid's edit cell only when its row is a valid channel number.
      if (grid && core::IsChannelNumber(grid->EditCell().y())) Combo1->setCurrentIndex(grid->EditCell().y() - 1);
    } else if (grid) {
      // Storing what the grid still holds may show its row here first; the
      // channel chosen in the selector stays chosen.
      const int chosen = Combo1->currentIndex();
      // This may store what the grid holds and reshow its row here, so the chosen index is put
      // back afterwards.
      grid->SetEditCellRow(chosen + 1);
      Combo1->setCurrentIndex(chosen);
    }
    // Guarantees a channel, so EditChannel returns at least 1 below.
    if (Combo1->currentIndex() < 0) Combo1->setCurrentIndex(0);
    const int ch = EditChannel();
    // Whether the record exists decides between the full display and the empty one.
    if (core::FindChannel(ctx_.ws.document, ch)) {
      ShowChannel(ch);
    } else {
      ShowEmptyChannel();
    }
    WandToSave = true;
  });
  // Set again outside the guarded block, so storing resumes even if the block stopped before its
  // last line.
  WandToSave = true;
}

void FrmCHInfoEdit::SelectValue(QComboBox* list, int value) {
  // A value outside the list selects nothing.
  list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

void FrmCHInfoEdit::ShowChannel(int ch) {
  // Dereferenced unchecked; SetGridEditData calls this only after FindChannel found the record.
  core::ChannelRecord& r = *core::FindChannel(ctx_.ws.document, ch);
  const core::BandLimits band = core::BandOf(ctx_.ws.current);
  const std::string rx = r.RxFreq.Cut();
  Text1->setText(QString::fromStdString(core::FreCodeToText(rx, band, ctx_.prompter())));
  Text1->setEnabled(true);
  // The same cut receive value is the base here; TxFreText shows an absolute frequency or a signed
  // offset according to UseOffset.
  Text2->setText(QString::fromStdString(
      core::TxFreText(rx, r.ShiftFreq.Cut(), r.ShiftDir, ctx_.ws.preferences.UseOffset, band, ctx_.prompter())));
  Text2->setEnabled(true);
  // The name is split one character per box; a shorter name leaves the trailing boxes empty.
  const QString name = QString::fromLatin1(r.ChName.Cut());
  for (int i = 0; i < kNameBoxes; ++i) {
    QLineEdit* box = Text3[static_cast<std::size_t>(i)];
    box->setText(i < name.size() ? name.mid(i, 1) : QString());
    box->setEnabled(true);
  }
  nameDirty_ = false;

  const core::Int16 values[kLists] = {r.RxTone,  r.TxTone,   r.TxPower,     r.OptSignal,   r.PttId,
                                      r.Spacing, r.BusyLock, r.RevTalkMode, r.AutoDialMem, r.SignalRelation};
  for (int i = 0; i < kLists; ++i) {
    QComboBox* list = Combo2[static_cast<std::size_t>(i)];
    list->setEnabled(true);
    // Lockout and auto-dial are set below, because their list positions are not the stored values.
    if (i == kLockoutList || i == kAutoDialList) continue;
    if (i == kRelationList) {
      // An out-of-range relation falls back to the first entry instead of selecting nothing.
      list->setCurrentIndex(values[i] >= 0 && values[i] < list->count() ? values[i] : 0);
    } else {
      SelectValue(list, values[i]);
    }
  }
  // LimitBusyLock gives the allowed subset of lockout values and which one to select.
  ShowLockoutList(core::LimitBusyLock(r, true));
  QComboBox* dial = Combo2[kAutoDialList];
  // 0 selects entry 0, the off text. Otherwise the entry whose text is the number is chosen, e.g.
  // AutoDialMem 5 picks the entry "5"; if none matches, entry 0 is used.
  const int entry = r.AutoDialMem == 0 ? 0 : dial->findText(QString::number(r.AutoDialMem), Qt::MatchExactly);
  dial->setCurrentIndex(entry < 0 ? 0 : entry);

  const core::Int16 flags[kChecks] = {r.ScanSkip, r.Scramble, r.TxInhibit, r.TalkAround,
                                      r.Reverse,  r.Whisper,  r.Compander};
  for (int i = 0; i < kChecks; ++i) {
    QCheckBox* check = Check1[static_cast<std::size_t>(i)];
    check->setEnabled(true);
    // Only exactly 1 counts as on.
    check->setChecked(flags[i] == 1);
  }
  Text4->setText(QString::fromLatin1(r.IdCode.Cut()));
  Text4->setEnabled(true);
  // Lengths outside 1 to 10 fall back to 10.
  Text4->setMaxLength(r.IdCodeMaxLen > 0 && r.IdCodeMaxLen <= 10 ? r.IdCodeMaxLen : 10);
  ApplyRevTalkEnabling();
  // The shown values are not edits, so a later focus-out must not store them.
  for (QLineEdit* box : {Text1, Text2, Text4}) box->setModified(false);
}

void FrmCHInfoEdit::ShowEmptyChannel() {
  // Only a receive frequency can be typed: it creates the channel.
  Text1->setText(QString());
  Text1->setEnabled(true);
  Text1->setModified(false);
  for (QLineEdit* box : {Text2, Text4}) {
    box->setText(QString());
    box->setEnabled(false);
  }
  for (QLineEdit* box : Text3) {
    box->setText(QString());
    box->setEnabled(false);
  }
  nameDirty_ = false;
  for (QComboBox* list : Combo2) {
    list->setCurrentIndex(-1);
    list->setEnabled(false);
  }
  for (QCheckBox* check : Check1) {
    check->setChecked(false);
    check->setEnabled(false);
  }
}

// The entries are positions in Combo3, whose texts are shown.
void FrmCHInfoEdit::ShowLockoutList(const core::LockoutList& lockout) {
  QComboBox* list = Combo2[kLockoutList];
  const bool wand = WandToSave;
  WandToSave = false;
  list->clear();
  for (int master : lockout.entries) list->addItem(Combo3->itemText(master));
  list->setCurrentIndex(lockout.selected);
  WandToSave = wand;
}

// Index 0 of the reverse/talk-around list enables only the reverse check; any other index enables
// only talk-around. Nothing changes while the list is disabled.
void FrmCHInfoEdit::ApplyRevTalkEnabling() {
  if (!Combo2[kRevTalkList]->isEnabled()) return;
  const bool reverseMode = Combo2[kRevTalkList]->currentIndex() == 0;
  Check1[kReverseCheck]->setEnabled(reverseMode);
  Check1[kTalkAroundCheck]->setEnabled(!reverseMode);
}

// Converts Text2 between forms in units of 0.00001. Example: rx 145.0, tx 145.6 gives d = 14560000
// - 14500000 = 60000, shown as "+0.60000"; back again, 14500000 + 60000 gives "145.60000". If
// either box fails to parse, the text stays as it is.
void FrmCHInfoEdit::ReShowEditTxFre(bool rOffSet) {
  Label2[1]->setText(Text(rOffSet ? kOffsetLabel : kLabel2Texts[1]));
  Text2->setProperty(kHelpProperty, rOffSet ? kHelpOffset : kHelpTx);
  AlignLabels();
  const auto rx = core::ParseNumber(Text1->text().toStdString());
  const auto shown = core::ParseNumber(Text2->text().toStdString());
  if (!rx || !shown) return;
  const long long rxUnits = core::RoundHalfEven(*rx * 100000);
  if (rOffSet) {
    const long long d = core::RoundHalfEven(*shown * 100000) - rxUnits;
    const QString magnitude = QString::fromStdString(core::FormatFixed(static_cast<double>(std::llabs(d)) / 100000, 5));
    Text2->setText(d > 0 ? QStringLiteral("+") + magnitude : (d < 0 ? QStringLiteral("-") + magnitude : magnitude));
  } else {
    const long long tx = rxUnits + core::RoundHalfEven(*shown * 100000);
    Text2->setText(CommittedRxText(QString::fromStdString(core::FormatFixed(static_cast<double>(tx) / 100000, 5))));
  }
  // The conversion is not a user edit, so nothing is stored on focus-out.
  Text2->setModified(false);
}

// --- storing -------------------------------------------------------------------

void FrmCHInfoEdit::StoreText1() {
  // Cleared before storing, so events raised while storing or reshowing do not store it again.
  Text1->setModified(false);
  core::SetChannelValue(Channels(), EditChannel(), core::kFieldRxFreq, CommittedRxText(Text1->text()).toStdString());
  // Reshows from the record, which also updates the other boxes.
  SetGridEditData(false);
}

void FrmCHInfoEdit::StoreText2() {
  Text2->setModified(false);
  core::SetChannelValue(Channels(), EditChannel(), core::kFieldTxSide, Text2->text().toStdString());
  SetGridEditData(false);
}

void FrmCHInfoEdit::StoreName() {
  nameDirty_ = false;
  for (QLineEdit* box : Text3) box->setModified(false);
  std::string name;
  // Empty boxes become spaces, so six characters are always stored; the validator keeps the
  // characters within Latin-1.
  for (QLineEdit* box : Text3) name += box->text().isEmpty() ? std::string(" ") : box->text().toLatin1().toStdString();
  core::SetChannelValue(Channels(), EditChannel(), core::kFieldChName, name);
  SetGridEditData(false);
}

void FrmCHInfoEdit::StoreText4() {
  Text4->setModified(false);
  QString id = Text4->text();
  // Anything shorter than three digits is stored as "000", e.g. "12" becomes "000".
  if (id.size() < 3) id = QStringLiteral("000");
  core::SetChannelValue(Channels(), EditChannel(), core::kFieldIdCode, id.toStdString());
  SetGridEditData(false);
}

void FrmCHInfoEdit::StoreList(int index) {
  QComboBox* list = Combo2.at(static_cast<std::size_t>(index));
  if (!WandToSave || list->currentIndex() < 0) return;
  const QString text = list->currentText();
  // Empty or single-space entries are never stored.
  if (text.isEmpty() || text == QStringLiteral(" ")) return;
  int value = list->currentIndex();
  if (index == kLockoutList) {
    // Lockout stores the position of the chosen text in the master list, e.g. a list showing
    // master entries 0 and 2 stores 2 for its second item.
    Combo3->setCurrentIndex(Combo3->findText(text, Qt::MatchExactly));
    value = Combo3->currentIndex();
    if (value < 0) return;
  } else if (index == kAutoDialList) {
    // Entry 0 stores 0; any other entry stores the number in its text.
    value = value == 0 ? 0 : text.toInt();
  }
  core::SetChannelValue(Channels(), EditChannel(), kListCodes[index], value);
}

void FrmCHInfoEdit::StoreCheck(int index) {
  if (!WandToSave) return;
  const bool on = Check1.at(static_cast<std::size_t>(index))->isChecked();
  core::SetChannelValue(Channels(), EditChannel(), kCheckCodes[index], on ? 1 : 0);
}

bool FrmCHInfoEdit::StoreTextOf(QObject* box) {
  // storing_ stops a nested store, such as a FocusOut raised while SetGridEditData runs. The
  // return value tells whether the box was one of the stored text boxes.
  if (storing_ || !WandToSave) return false;
  storing_ = true;
  bool stored = true;
  if (box == Text1) {
    StoreText1();
  } else if (box == Text2) {
    StoreText2();
  } else if (box == Text4) {
    StoreText4();
  } else if (NameBoxOf(box) >= 0) {
    StoreName();
  } else {
    stored = false;
  }
  storing_ = false;
  return stored;
}

void FrmCHInfoEdit::CommitPendingEdits() {
  if (Text1->isModified()) StoreTextOf(Text1);
  // Text1 is enabled in both display states; the other boxes are enabled only while a record is
  // shown.
  if (Text2->isModified() && Text2->isEnabled()) StoreTextOf(Text2);
  if (Text4->isModified() && Text4->isEnabled()) StoreTextOf(Text4);
  // All six name boxes share one enabled state, so box 0 stands for them.
  if (NameModified() && Text3[0]->isEnabled()) StoreTextOf(Text3[0]);
}

bool FrmCHInfoEdit::NameModified() const {
  // setText in NameBoxKeyPress clears the box's modified flag, so nameDirty_ records those typed
  // characters.
  if (nameDirty_) return true;
  for (const QLineEdit* box : Text3) {
    if (box->isModified()) return true;
  }
  return false;
}

// --- keyboard and focus -----------------------------------------------------------

int FrmCHInfoEdit::NameBoxOf(const QObject* watched) const {
  for (int i = 0; i < kNameBoxes; ++i) {
    if (Text3[static_cast<std::size_t>(i)] == watched) return i;
  }
  return -1;
}

bool FrmCHInfoEdit::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return KeyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      // An empty enabled Text2 starts from the receive text when entered.
      if (watched == Text2 && Text2->text().isEmpty() && Text2->isEnabled()) Text2->setText(Text1->text());
      if (qobject_cast<QLineEdit*>(watched)) SelectAllSoon(static_cast<QWidget*>(watched));
      break;
    case QEvent::FocusOut: {
      const auto* box = qobject_cast<QLineEdit*>(watched);
      // The name boxes are judged together, so leaving one box after typing in any of them stores
      // the whole name.
      const bool changed = box && (NameBoxOf(watched) >= 0 ? NameModified() : box->isModified());
      if (changed && box->isEnabled()) StoreTextOf(watched);
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// Returns true when the key is consumed, and false to let the widget handle it.
bool FrmCHInfoEdit::KeyPress(QObject* watched, QKeyEvent* key) {
  auto* widget = static_cast<QWidget*>(watched);
  if (key->key() == Qt::Key_F1) {
    const QVariant context = widget->property(kHelpProperty);
    // Widgets without the property open the window's general help.
    ShowHelp(this, ctx_.folders().program, ctx_.LanguageId(), context.isValid() ? context.toInt() : kHelpWindow);
    return true;
  }
  const bool textBox = qobject_cast<QLineEdit*>(watched) != nullptr;
  if (IsEnterKey(key)) {
    // An open popup keeps Enter for itself.
    if (auto* list = qobject_cast<QComboBox*>(watched); list && list->view()->isVisible()) return false;
    if (textBox) StoreTextOf(watched);
    MoveFocusOn(widget, this);
    return true;
  }
  if (!textBox) return false;
  if (IsAlwaysDiscarded(key)) return true;
  const QChar c = PrintableChar(key);
  if (c.isNull()) return false;
  if (const int box = NameBoxOf(watched); box >= 0) return NameBoxKeyPress(box, key);
  // Every other printable character is swallowed.
  if (watched == Text1) return !(IsDigit(c) || c == u'.');
  if (watched == Text2) {
    const bool sign = (c == u'+' || c == u'-') && ctx_.ws.preferences.UseOffset;
    return !(IsDigit(c) || c == u'.' || sign);
  }
  return !IsDigit(c);  // Text4
}

bool FrmCHInfoEdit::NameBoxKeyPress(int box, QKeyEvent* key) {
  QChar c = PrintableChar(key);
  // Lowercase letters are uppercased; anything else but digits and capitals is swallowed.
  if (c >= u'a' && c <= u'z') c = c.toUpper();
  if (!(IsDigit(c) || IsUpperLetter(c))) return true;
  // Every accepted character moves on to the next box: the name is typed
  // straight through the six boxes.
  QLineEdit* edit = Text3.at(static_cast<std::size_t>(box));
  // The character is written directly, replacing the box's content; the original key is consumed.
  edit->setText(QString(c));
  nameDirty_ = true;
  MoveFocusOn(edit, this);
  return true;
}

void FrmCHInfoEdit::closeEvent(QCloseEvent* event) {
  // Unstored typing is committed before the window closes.
  CommitPendingEdits();
  for (QLineEdit* box : {Text1, Text2, Text4}) RemoveTextMenuBlock(box);
  for (QLineEdit* box : Text3) RemoveTextMenuBlock(box);
  QWidget::closeEvent(event);
}

}  // namespace veltro::app
