/*
 * Provides the base of every settings window. It builds labelled lists and check boxes from a
 * binding table, grouped by tab page, column and frame, adds Help and Close buttons, and keeps the
 * controls and the document in step. Derived constructors call Open, which runs the build in one
 * fixed order, while the virtual hooks let each window add its own fields, texts, enables and
 * follow-up rules. A user choice goes through Store, which writes the document, reapplies the
 * enables and calls AfterStore. built_ links each built control to its binding row for every
 * lookup by control name.
 */
#include "app/editors/settings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <tuple>

#include "app/dialogs/help_viewer.h"
#include "app/widgets/enter_moves_focus.h"
#include "app/widgets/list_binding.h"
#include "app/widgets/screen_twips.h"
#include "app/widgets/text_or.h"

namespace veltro::app {

namespace {

// Layout, twips.
constexpr int kLabelGap = 100;   // a label ends this far left of its field
constexpr int kColumnGap = 400;  // between two columns of rows
constexpr int kRowGap = 60;
constexpr int kFieldWidth = 1800;  // the narrowest list
constexpr int kMargin = 120;
// Title-bar room beside the caption, in title-bar heights: the icon, the
// three buttons and the margins.
constexpr int kTitleBarRoom = 5;

// Windows with no bound rows get this empty table, so spec_.rows is never null after the
// constructor.
const core::BindingTable& NoRows() {
  static const core::BindingTable none;
  return none;
}

}  // namespace

SettingsWindow::SettingsWindow(EditorContext ctx, Spec spec, QWidget* parent)
    : QWidget(parent), ctx_(std::move(ctx)), spec_(spec) {
  if (!spec_.rows) spec_.rows = &NoRows();
  setObjectName(QLatin1String(spec_.formName));
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::Open() {
  // Constructing the layout on this installs it as the window's layout.
  auto* content = new QVBoxLayout(this);
  const int margin = ScreenTwipsX(this, kMargin);
  content->setContentsMargins(margin, margin, margin, margin);
  BuildRows(content);
  BuildExtra(content);
  BuildButtons(content);
  // Texts come before WriteBack and ShowAll because setting them fills the lists that ShowRow then
  // selects in. Enables follow the shown values, and the caption width is fitted last, once all
  // controls exist.
  ChangShowByLanguage();
  WriteBack();
  ShowAll();
  ApplyEnables();
  FitCaption();
  EnterMovesFocus::Install(this);
  // With this context F1 works from any child control, not only when the window itself has the
  // focus.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this, this, &SettingsWindow::ShowHelp);
  help->setContext(Qt::WidgetWithChildrenShortcut);
}

// --- building ------------------------------------------------------------------

void SettingsWindow::BuildRows(QVBoxLayout* content) {
  // Rows of a page (a tab page's caption text; 0: the window itself) sit
  // in that page's columns; pages keep the order of their first row.
  std::vector<int> pages;
  std::map<std::pair<int, int>, QGridLayout*> grids;         // (page, column)
  std::map<std::tuple<int, int, int>, QGridLayout*> frames;  // (page, column, frame text)
  // A page's column grid is created on first use. A row with a frame text goes into a group box
  // appended at the bottom of that column, and all rows of the same page, column and frame share
  // it.
  const auto gridFor = [&](const core::FieldBinding& row) {
    if (std::find(pages.begin(), pages.end(), row.page) == pages.end()) pages.push_back(row.page);
    QGridLayout*& grid = grids[{row.page, row.column}];
    if (!grid) {
      grid = new QGridLayout;
      grid->setHorizontalSpacing(ScreenTwipsX(this, kLabelGap));
      grid->setVerticalSpacing(ScreenTwipsY(this, kRowGap));
      grid->setColumnMinimumWidth(1, ScreenTwipsX(this, kFieldWidth));
    }
    if (row.frame == 0) return grid;
    QGridLayout*& inner = frames[{row.page, row.column, row.frame}];
    if (!inner) {
      auto* box = new QGroupBox(this);
      box->setObjectName(QStringLiteral("Frame_%1").arg(row.frame));
      // The frame's text number is kept on the box so ChangShowByLanguage can find and retitle it.
      box->setProperty("captionText", row.frame);
      inner = new QGridLayout(box);
      inner->setHorizontalSpacing(ScreenTwipsX(this, kLabelGap));
      inner->setVerticalSpacing(ScreenTwipsY(this, kRowGap));
      grid->addWidget(box, grid->rowCount(), 0, 1, 2);
    }
    return inner;
  };

  for (const core::FieldBinding& row : rows()) {
    // Rows not shown get no widget and no entry in built_, so every lookup by their name returns
    // null.
    if (!row.shown) continue;
    QWidget* field = nullptr;
    QLabel* label = nullptr;
    switch (row.kind) {
      case core::ControlKind::List: {
        auto* list = new QComboBox(this);
        list->setMaxVisibleItems(16);
        // The lambda keeps a reference to the table's row, so the binding table must outlive the
        // window.
        connect(list, &QComboBox::activated, this, [this, &row](int) { Store(row); });
        field = list;
        break;
      }
      case core::ControlKind::Check: {
        auto* check = new QCheckBox(this);
        connect(check, &QCheckBox::clicked, this, [this, &row](bool) { Store(row); });
        field = check;
        break;
      }
      case core::ControlKind::Custom:
        field = BuildCustomField(row);
        break;
    }
    // A custom row whose hook returned null is skipped like a hidden row.
    if (!field) continue;
    field->setObjectName(QString::fromStdString(row.control));
    // A check box carries its caption itself, and a label text of 0 means no label. Otherwise the
    // label is named from labelControl, or Label_ plus the control name.
    if (row.kind != core::ControlKind::Check && row.label != 0) {
      label = new QLabel(this);
      label->setObjectName(
          QString::fromStdString(row.labelControl.empty() ? "Label_" + row.control : row.labelControl));
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    QGridLayout* grid = gridFor(row);
    // Each row goes below whatever the grid already holds, frames included.
    const int at = grid->rowCount();
    if (label) grid->addWidget(label, at, 0);
    grid->addWidget(field, at, 1);
    built_.push_back({&row, label, field});
  }
  for (const int page : pages) {
    auto* columns = new QHBoxLayout;
    columns->setSpacing(ScreenTwipsX(this, kColumnGap));
    // The map is ordered by (page, column), so a page's columns appear left to right by column
    // number, whatever the order of the rows.
    for (auto& [at, grid] : grids) {
      if (at.first != page) continue;
      auto* stack = new QVBoxLayout;
      stack->addLayout(grid);
      stack->addStretch(1);
      columns->addLayout(stack);
    }
    columns->addStretch(1);
    // Page 0 rows sit directly in the window. Every other page becomes a tab of the tab widget,
    // which is created on the first such page. tabTexts_ keeps each tab's text number by tab
    // index.
    if (page == 0) {
      content->addLayout(columns);
      continue;
    }
    if (!SSTab1) {
      SSTab1 = new QTabWidget(this);
      SSTab1->setObjectName(QStringLiteral("SSTab1"));
      content->addWidget(SSTab1);
    }
    auto* sheet = new QWidget(SSTab1);
    sheet->setLayout(columns);
    const int margin = ScreenTwipsX(this, kMargin);
    columns->setContentsMargins(margin, margin, margin, margin);
    SSTab1->addTab(sheet, QString());
    tabTexts_.push_back(page);
  }
}

void SettingsWindow::BuildButtons(QVBoxLayout* content) {
  CommandHelp = new QPushButton(this);
  CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName(QStringLiteral("CommandClose"));
  for (QPushButton* button : {CommandHelp, CommandClose}) {
    // Not auto-default, so Enter inside the window does not press them.
    button->setAutoDefault(false);
    button->setMinimumWidth(ScreenTwipsX(this, 1300));
  }
  connect(CommandHelp, &QPushButton::clicked, this, &SettingsWindow::ShowHelp);
  connect(CommandClose, &QPushButton::clicked, this, &SettingsWindow::CloseWindow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandHelp);
  buttons->addWidget(CommandClose);
  content->addSpacing(ScreenTwipsY(this, kRowGap * 2));
  content->addLayout(buttons);
}

// --- texts and showing -------------------------------------------------------------

void SettingsWindow::ChangShowByLanguage() {
  setWindowTitle(ctx_.Text(spec_.caption));
  for (const BuiltRow& built : built_) {
    const core::FieldBinding& row = *built.row;
    // TextOr falls back to the row's default text; a check box shows the caption as its own text.
    const QString caption = TextOr(ctx_.texts, row.label, row.labelDefault.c_str());
    if (built.label) built.label->setText(caption);
    if (auto* check = qobject_cast<QCheckBox*>(built.field)) check->setText(caption);
    // Refilling lists on a language change picks up entries that come from the texts, and
    // RefillList reselects the stored value.
    if (row.kind == core::ControlKind::List) RefillList(row);
  }
  // Group boxes without a captionText property read 0 and keep their title, leaving them to
  // ApplyTexts.
  for (QGroupBox* box : findChildren<QGroupBox*>()) {
    const int text = box->property("captionText").toInt();
    if (text != 0) box->setTitle(ctx_.Text(text));
  }
  for (int tab = 0; tab < static_cast<int>(tabTexts_.size()); ++tab) {
    SSTab1->setTabText(tab, ctx_.Text(tabTexts_[static_cast<std::size_t>(tab)]));
  }
  CommandHelp->setText(ctx_.Text(9025));
  CommandClose->setText(ctx_.Text(9023));
  ApplyTexts();
  // On opening the lists are measured once everything is shown (Open).
  if (isVisible()) FitCaption();
}

// A window narrower than its caption (the FM grid in English) is widened
// until the title bar of its sub-window shows the whole caption beside the
// icon and the three title buttons; other windows keep their own width.
void SettingsWindow::FitCaption() {
  const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
  // For example, with a title bar 20 pixels high and a caption 150 pixels wide, wanted is 150 + 5
  // × 20 = 250.
  const int wanted = title.horizontalAdvance(windowTitle()) + kTitleBarRoom * titleBar;
  // The minimum is cleared first so a caption that became shorter after a language change no
  // longer holds the window wide.
  setMinimumWidth(0);
  const QSize natural = sizeHint();
  if (wanted <= natural.width()) return;
  setMinimumWidth(wanted);
  // A shown window keeps its size and only its minimum grows. Before showing, it is resized so it
  // opens at the wanted width.
  if (!isVisible()) resize(wanted, natural.height());
}

void SettingsWindow::WriteBack() {
  core::WriteBackOnOpen(rows(), doc(), ctx_.texts);
}

void SettingsWindow::RefillList(const core::FieldBinding& row) {
  QComboBox* list = List(row.control);
  // Rows that were not built, or whose field is not a list, have nothing to refill.
  if (!list) return;
  FillList(list, core::Entries(row, doc(), ctx_.texts));
  ShowRow(row);
}

void SettingsWindow::ShowRow(const core::FieldBinding& row) {
  const BuiltRow* built = Built(row.control);
  // Rows with no document reference have no value to show.
  if (!built || !row.ref) return;
  if (auto* list = qobject_cast<QComboBox*>(built->field)) {
    // ShownIndex maps the document value to an index among the list's entries.
    list->setCurrentIndex(core::ShownIndex(row, EntriesOf(list), doc()));
  } else if (auto* check = qobject_cast<QCheckBox*>(built->field)) {
    SetCheckValue(check, row.ref.get(doc()));
  }
}

void SettingsWindow::ShowAll() {
  for (const BuiltRow& built : built_) ShowRow(*built.row);
  ShowCustom();
}

void SettingsWindow::ReshowFromDocument() {
  ShowAll();
  ApplyEnables();
}

// --- storing -----------------------------------------------------------------------

void SettingsWindow::Store(const core::FieldBinding& row) {
  const BuiltRow* built = Built(row.control);
  if (!built) return;
  if (auto* list = qobject_cast<QComboBox*>(built->field)) {
    // The list's current index goes back through its entries to the stored value; a check box
    // stores 1 or 0 with no entries.
    core::StoreChoice(row, doc(), EntriesOf(list), list->currentIndex());
  } else if (auto* check = qobject_cast<QCheckBox*>(built->field)) {
    core::StoreChoice(row, doc(), {}, check->isChecked() ? 1 : 0);
  }
  // Enables are applied before AfterStore, so the window's follow-up sees the enables of the new
  // value.
  ApplyEnables();
  AfterStore(row);
}

// --- lookups and furniture -------------------------------------------------------

const SettingsWindow::BuiltRow* SettingsWindow::Built(const std::string& control) const {
  for (const BuiltRow& built : built_) {
    // This is a linear search by control name, and the first match wins.
    if (built.row->control == control) return &built;
  }
  return nullptr;
}

QComboBox* SettingsWindow::List(const std::string& control) const {
  const BuiltRow* built = Built(control);
  return built ? qobject_cast<QComboBox*>(built->field) : nullptr;
}

QCheckBox* SettingsWindow::Check(const std::string& control) const {
  const BuiltRow* built = Built(control);
  return built ? qobject_cast<QCheckBox*>(built->field) : nullptr;
}

QLabel* SettingsWindow::LabelOf(const std::string& control) const {
  const BuiltRow* built = Built(control);
  return built ? built->label : nullptr;
}

void SettingsWindow::SetEnabled(const std::string& control, bool enabled) {
  if (const BuiltRow* built = Built(control)) {
    built->field->setEnabled(enabled);
    if (built->label) built->label->setEnabled(enabled);
  }
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
  // An edit not yet committed by focus loss is stored before the close goes on.
  CommitPendingEdits();
  QWidget::closeEvent(event);
}

void SettingsWindow::ShowHelp() {
  app::ShowHelp(this, ctx_.programFolder, ctx_.language, spec_.helpContext);
}

void SettingsWindow::CloseWindow() {
  // Inside an MDI area the window is the sub-window's widget, so closing the sub-window removes
  // its frame too. Otherwise the window closes itself.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

}  // namespace veltro::app
