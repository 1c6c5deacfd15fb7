// FrmOptFeatures, FrmEmbMsg and FrmRadio driven by keys and clicks, built
// from an EditorContext without the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "app/editors/dtmf_settings_window.h"
#include "app/editors/fm_channels_window.h"
#include "app/editors/optional_features_window.h"
#include "app/editors/power_on_message_window.h"
#include "core/channels/channel_records.h"
#include "gui/support/dialogs_test_support.h"

using veltro::app::EditorContext;
using veltro::app::FrmEmbMsg;
using veltro::app::FrmOptFeatures;
using veltro::app::FrmRadio;

namespace {

// The optional-features window, when open, hears of FM table changes.
class OpenWindows : public veltro::core::EditorViews {
 public:
  // Set by a test to the open options window and cleared at that test's end, so the other tests
  // see no window open.
  FrmOptFeatures* options = nullptr;
  bool OptFeaturesOpen() const override { return options != nullptr; }
  // Forwards FM table changes to the options window, but only while one is set.
  void ReshowByCh() override {
    if (options) options->ReshowByCh();
  }
};

QString ListText(QWidget* window, const char* name) {
  return window->findChild<QComboBox*>(QLatin1String(name))->currentText();
}

QStringList Entries(QWidget* window, const char* name) {
  auto* list = window->findChild<QComboBox*>(QLatin1String(name));
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// Shown and active, so keys reach the focused control.
bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  // Returns false if the window never becomes active, so the callers' QVERIFY fails instead of
  // keys going nowhere.
  return QTest::qWaitForWindowActive(window);
}

// Object name of the focused widget, or an empty string when no widget has focus.
QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

QLineEdit* Box(QWidget* window, const QString& name) {
  return window->findChild<QLineEdit*>(name);
}

}  // namespace

class SettingsWindowsTest : public QObject {
  Q_OBJECT

 private:
  veltro::test::NumberTexts texts_;
  OpenWindows views_;

  // Every context shares texts_ and views_, and has an empty program folder and a default language
  // id.
  EditorContext Context(veltro::core::Workspace& ws) { return EditorContext{ws, texts_, "", {}, views_}; }

 private slots:
  // Stored values outside the lists are replaced when the window is built: Tot 50 shows 45,
  // SquelchLevel 12 becomes 0 and VoxTone 2 becomes 0, and each is written back.
  void optionsShowInRangeValuesAndWriteThemBack() {
    veltro::core::Workspace ws;
    auto& opt = ws.document.RadioSettings.OptFeat;
    opt.Tot = 50;
    opt.SquelchLevel = 12;
    opt.VoxTone = 2;
    FrmOptFeatures window(Context(ws));
    QCOMPARE(ListText(&window, "Combo1_19"), QStringLiteral("45"));
    QCOMPARE(opt.Tot, 45);
    QCOMPARE(ListText(&window, "Combo1_1"), QStringLiteral("0"));
    QCOMPARE(opt.SquelchLevel, 0);
    QVERIFY(!window.findChild<QCheckBox*>(QStringLiteral("Check1_0"))->isChecked());
    QCOMPARE(opt.VoxTone, 0);

    // A user's choice stores at once: one entry down is 60 seconds.
    QVERIFY(ShowActive(&window));
    auto* tot = window.findChild<QComboBox*>(QStringLiteral("Combo1_19"));
    tot->setFocus();
    QTest::keyClick(tot, Qt::Key_Down);
    QCOMPARE(opt.Tot, 60);
    // Enter moves on like Tab and stores nothing.
    QTest::keyClick(tot, Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("Combo1_21"));
    QCOMPARE(opt.Tot, 60);
    // A click near the box's top-left corner toggles it, which stores 1.
    QTest::mouseClick(window.findChild<QCheckBox*>(QStringLiteral("Check1_0")), Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(opt.VoxTone, 1);
    // Labels end 100 twips (7 pixels at 96 dpi) left of their fields.
    auto* label = window.findChild<QWidget*>(QStringLiteral("Label1_19"));
    const int labelRight = label->mapTo(&window, QPoint(label->width(), 0)).x();
    QCOMPARE(tot->mapTo(&window, QPoint(0, 0)).x() - labelRight, 7);
  }

  // Enter on a check box moves on as Tab would and leaves the box as it was.
  void enterOnACheckBoxMovesOn() {
    veltro::core::Workspace ws;
    FrmOptFeatures options(Context(ws));
    veltro::app::FrmDTMF dtmf(Context(ws));
    // The same check runs on both window types; only the check box's name differs.
    for (QWidget* window : {static_cast<QWidget*>(&options), static_cast<QWidget*>(&dtmf)}) {
      QVERIFY(ShowActive(window));
      auto* box =
          window->findChild<QCheckBox*>(window == &dtmf ? QStringLiteral("Check1") : QStringLiteral("Check1_0"));
      box->setFocus();
      const bool checked = box->isChecked();
      QTest::keyClick(box, Qt::Key_Return);
      QVERIFY2(!box->hasFocus(), qPrintable(window->objectName()));
      QCOMPARE(box->isChecked(), checked);
    }
    // Neither record field changed, so Enter toggled neither box.
    QCOMPARE(ws.document.RadioSettings.OptFeat.VoxTone, 0);
    QCOMPARE(ws.document.RadioSettings.Dtmf.SideTone, 0);
  }

  // Each of the twelve boxes Text1_0 to Text1_11 holds one character of PowerOnText; with AB
  // stored, the third box shows nothing.
  void powerOnTextBoxesTakeLettersAndDigitsAndMoveOn() {
    veltro::core::Workspace ws;
    auto& opt = ws.document.RadioSettings.OptFeat;
    opt.PowerOnText.SetWithNul("AB");
    FrmOptFeatures window(Context(ws));
    QVERIFY(ShowActive(&window));
    QCOMPARE(Box(&window, QStringLiteral("Text1_1"))->text(), QStringLiteral("B"));
    QCOMPARE(Box(&window, QStringLiteral("Text1_2"))->text(), QString());

    QLineEdit* third = Box(&window, QStringLiteral("Text1_2"));
    third->setFocus();
    // Minus and space are refused, and Ctrl+V pastes nothing.
    QTest::keyClicks(third, QStringLiteral("- "));
    QCOMPARE(third->text(), QString());
    QTest::keyClick(third, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(third->text(), QString());
    // One accepted character fills the box, moves focus to the next box and stores at its
    // position, so the text becomes ABc followed by nine spaces.
    QTest::keyClicks(third, QStringLiteral("c"));
    QCOMPARE(third->text(), QStringLiteral("c"));
    QCOMPARE(QApplication::focusWidget(), Box(&window, QStringLiteral("Text1_3")));
    QCOMPARE(std::string(opt.PowerOnText.raw()), std::string("ABc         "));

    // Clearing a box stores a space in its place.
    QLineEdit* first = Box(&window, QStringLiteral("Text1_0"));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_End);
    QTest::keyClick(first, Qt::Key_Backspace);
    // Only position 0 changes; the c typed earlier stays.
    QCOMPARE(std::string(opt.PowerOnText.raw()), std::string(" Bc         "));

    // After the last box the focus goes to the check box below.
    QLineEdit* last = Box(&window, QStringLiteral("Text1_11"));
    last->setFocus();
    // Text1_11 is the last box, so focus leaves the row for Check1_6.
    QTest::keyClicks(last, QStringLiteral("9"));
    QCOMPARE(FocusName(), QStringLiteral("Check1_6"));
    QCOMPARE(std::string(opt.PowerOnText.raw()), std::string(" Bc        9"));
  }

  // Each message line stores 16 characters; shorter text is ended by a NUL followed by spaces.
  void messageLinesStoreAsTyped() {
    veltro::core::Workspace ws;
    auto& msg = ws.document.RadioSettings.PowerOnMsg;
    msg.MsgLine[1].Set("KEEP  ");
    FrmEmbMsg window(Context(ws));
    QVERIFY(ShowActive(&window));
    // The trailing spaces stored with KEEP are not shown.
    QCOMPARE(Box(&window, QStringLiteral("Text1_1"))->text(), QStringLiteral("KEEP"));

    QLineEdit* line1 = Box(&window, QStringLiteral("Text1_0"));
    line1->setFocus();
    QTest::keyClicks(line1, QStringLiteral("HELLO"));
    // HELLO has 5 characters, so byte 5 is NUL and bytes 6 to 15 are spaces.
    QCOMPARE(std::string(msg.MsgLine[0].raw()), std::string("HELLO\0          ", 16));
    QTest::keyClick(line1, Qt::Key_V, Qt::ControlModifier);
    // A character outside the accepted set leaves the text unchanged, as Ctrl+V does.
    QTest::sendKeyEvent(QTest::Click, line1, Qt::Key_unknown, QStringLiteral("中"), Qt::NoModifier);
    QCOMPARE(line1->text(), QStringLiteral("HELLO"));
    // Typing this would bring the line to 18 characters, yet only the 16 of 'HELLO WORLD, HI ' are
    // stored, so ~ and ! never reach the line.
    QTest::keyClicks(line1, QStringLiteral(" WORLD, HI ~!"));
    QCOMPARE(std::string(msg.MsgLine[0].raw()), std::string("HELLO WORLD, HI "));
    line1->selectAll();
    QTest::keyClick(line1, Qt::Key_Delete);
    // An emptied line stores a NUL followed by fifteen spaces.
    QCOMPARE(std::string(msg.MsgLine[0].raw()), std::string("\0               ", 16));
    // Enter moves to the next line.
    QTest::keyClick(line1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Box(&window, QStringLiteral("Text1_1")));
  }

  // Each step types a value followed by the refused x-, then presses Enter, which stores the
  // value, reshows the cell and moves down one row.
  void fmCellsNormaliseWhatIsTyped() {
    veltro::core::Workspace ws;
    FrmRadio window(Context(ws));
    QVERIFY(ShowActive(&window));
    QTableWidget* grid = window.MSFlexGrid1;
    // Centre of the frequency cell, column 1, of the given row.
    const auto cell = [grid](int row) { return grid->visualItemRect(grid->item(row, 1)).center(); };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(2));
    QVERIFY(window.Text1->isVisible());
    struct Step {
      QString typed;
      int slot;
      std::string stored;
      QString shown;
    } steps[] = {
        {QStringLiteral("87.52"), 2, "08750000", QStringLiteral("87.50000")},
        {QStringLiteral("87.53"), 3, "08755000", QStringLiteral("87.55000")},
        {QStringLiteral("200"), 4, "10800000", QStringLiteral("108.00000")},
        {QStringLiteral("50"), 5, "07600000", QStringLiteral("76.00000")},
        {QStringLiteral("."), 6, "07600000", QStringLiteral("76.00000")},
    };
    // 87.52 stores 08750000 and 87.53 stores 08755000, so values snap to 0.05 MHz steps; 200 is
    // held to 108, 50 is raised to 76, and a lone dot keeps the slot at 76.
    for (const Step& step : steps) {
      window.Text1->selectAll();
      QTest::keyClicks(window.Text1, step.typed + QStringLiteral("x-"));
      QTest::keyClick(window.Text1, Qt::Key_Return);
      const auto& record = ws.document.FmChannels[static_cast<std::size_t>(step.slot)];
      QCOMPARE(record.IsEmpty, 0);
      QCOMPARE(std::string(record.Freq.raw()), step.stored);
      QCOMPARE(grid->item(step.slot, 1)->text(), step.shown);
    }
    // An emptied cell is an empty slot.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(2));
    // The editor opens with three decimals, 87.500, while the grid shows five.
    QCOMPARE(window.Text1->text(), QStringLiteral("87.500"));
    window.Text1->selectAll();
    QTest::keyClick(window.Text1, Qt::Key_Delete);
    QTest::keyClick(window.Text1, Qt::Key_Return);
    QCOMPARE(ws.document.FmChannels[2].IsEmpty, 1);
    // An emptied slot sets IsEmpty to 1 and blanks all eight frequency characters.
    QCOMPARE(std::string(ws.document.FmChannels[2].Freq.raw()), std::string("        "));
    QCOMPARE(grid->item(2, 1)->text(), QString());
    // Enter in the last row goes back to the first.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(19));
    QTest::keyClick(window.Text1, Qt::Key_Return);
    // Enter with no change still moves on, wrapping from row 19 to row 0.
    QCOMPARE(grid->currentRow(), 0);
  }

  // The FM entry in row 4 reaches the options window through views_ and ReshowByCh, so that window
  // lists slot 5, enables Combo1_18 and stores FmCurrentCh 5.
  void anFmChangeReachesTheOpenOptionsWindow() {
    veltro::core::Workspace ws;
    veltro::core::NewChannelRecord(ws, 1, "435.00000");
    FrmOptFeatures options(Context(ws));
    views_.options = &options;
    // Before any FM entry is made, Combo1_18 is disabled.
    QVERIFY(!options.findChild<QComboBox*>(QStringLiteral("Combo1_18"))->isEnabled());

    FrmRadio fm(Context(ws));
    QVERIFY(ShowActive(&fm));
    QTableWidget* grid = fm.MSFlexGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(4, 1)).center());
    QTest::keyClicks(fm.Text1, QStringLiteral("90"));
    QTest::keyClick(fm.Text1, Qt::Key_Return);
    QCOMPARE(Entries(&options, "Combo1_18"), QStringList{QStringLiteral("5")});
    QVERIFY(options.findChild<QComboBox*>(QStringLiteral("Combo1_18"))->isEnabled());
    QCOMPARE(ws.document.RadioSettings.OptFeat.FmCurrentCh, 5);
    // Cleared so that views_ does not point at this window once it is destroyed at the end of the
    // test.
    views_.options = nullptr;
  }
};

QTEST_MAIN(SettingsWindowsTest)
#include "settings_windows_test.moc"
