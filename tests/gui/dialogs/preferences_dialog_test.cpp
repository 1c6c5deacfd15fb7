// FrmHabits (the five channel-edit preferences) and FrmMsgConfirm (the
// paste / delete question): what each answer leaves in the preferences and
// in Habit.ini.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/frm_habits.h"
#include "app/dialogs/frm_msg_confirm.h"
#include "core/shell/user_preferences_store.h"
#include "gui/support/dialogs_test_support.h"
#include "support/test_support.h"

using veltro::app::FrmHabits;
using veltro::app::FrmMsgConfirm;
using veltro::core::ConfirmMode;
using veltro::core::ConfirmResult;
using veltro::core::Preferences;

namespace {

// Saves to a real Habit.ini, as the program does, and counts the saves.
class HabitFileSink : public veltro::core::PreferencesSink {
 public:
  explicit HabitFileSink(std::string path) : path_(std::move(path)) {}
  // Each call is counted, even when saving fails, because the result of SaveUserPreferences is
  // discarded.
  void SavePreferences(const Preferences& preferences) override {
    ++saves;
    (void)veltro::core::SaveUserPreferences(files_, path_, preferences);
  }
  int saves = 0;

 private:
  veltro::test::DiskFileStore files_;
  std::string path_;
};

QPushButton* Button(QWidget* form, const char* name) {
  return form->findChild<QPushButton*>(QString::fromLatin1(name));
}

// On the box itself (the widget may be wider than its box and text).
void Tick(QCheckBox* box) {
  // Clicks 6 pixels from the left edge at mid height.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

}  // namespace

class PreferencesDialogTest : public QObject {
  Q_OBJECT

 private:
  veltro::test::NumberTexts texts_;

 private slots:
  void habitsShowTheirOwnCaptionsAndThePreferences() {
    veltro::test::TempDir dir;
    HabitFileSink sink(dir.File("Habit.ini"));
    Preferences prefs;
    // Only PasteNoPrompt and UseOffset are set, which shows as boxes 0 and 4 being checked.
    prefs.PasteNoPrompt = true;
    prefs.UseOffset = true;
    FrmHabits dialog(texts_, prefs, sink);
    QCOMPARE(dialog.windowTitle(), veltro::test::NumberText(25006));
    // Not the standard 9017 / 9018.
    QCOMPARE(Button(&dialog, "CommandOK")->text(), veltro::test::NumberText(25004));
    QCOMPARE(Button(&dialog, "CommandCancel")->text(), veltro::test::NumberText(25005));
    const bool expected[] = {true, false, false, false, true};
    for (int i = 0; i < 5; ++i) {
      // The boxes are named Check1_0 to Check1_4 and captioned with texts 25007 to 25011.
      QCOMPARE(dialog.Check1(i)->objectName(), QStringLiteral("Check1_%1").arg(i));
      QCOMPARE(dialog.Check1(i)->text(), veltro::test::NumberText(25007 + i));
      QCOMPARE(dialog.Check1(i)->isChecked(), expected[i]);
    }
  }

  void habitsOkTakesTheBoxesAndSavesThem() {
    veltro::test::TempDir dir;
    HabitFileSink sink(dir.File("Habit.ini"));
    Preferences prefs;
    prefs.PasteNoPrompt = true;
    FrmHabits dialog(texts_, prefs, sink);
    dialog.show();
    // Per the asserts below, box 0 is PasteNoPrompt, box 3 is DeleteShift and box 4 is UseOffset.
    Tick(dialog.Check1(0));  // off
    Tick(dialog.Check1(3));  // on
    Tick(dialog.Check1(4));  // on
    QTest::mouseClick(Button(&dialog, "CommandOK"), Qt::LeftButton);

    QVERIFY(!prefs.PasteNoPrompt);
    QVERIFY(!prefs.PasteInsert);
    QVERIFY(!prefs.DeleteNoPrompt);
    QVERIFY(prefs.DeleteShift);
    QVERIFY(prefs.UseOffset);
    // OK saves exactly once.
    QCOMPARE(sink.saves, 1);
    const veltro::core::Bytes expected{0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    // The written Habit.ini is compared byte for byte against the expected contents.
    QVERIFY(veltro::test::ReadBytes(dir.File("Habit.ini")) == expected);
  }

  void habitsCancelChangesNothing() {
    veltro::test::TempDir dir;
    HabitFileSink sink(dir.File("Habit.ini"));
    Preferences prefs;
    prefs.DeleteNoPrompt = true;
    // A copy is kept so the fields can be compared after Cancel.
    const Preferences before = prefs;
    FrmHabits dialog(texts_, prefs, sink);
    dialog.show();
    Tick(dialog.Check1(2));
    Tick(dialog.Check1(4));
    QTest::mouseClick(Button(&dialog, "CommandCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(prefs.DeleteNoPrompt == before.DeleteNoPrompt && prefs.UseOffset == before.UseOffset);
    QCOMPARE(sink.saves, 0);
    // Cancel never saves, so Habit.ini is not created at all.
    QVERIFY(!QFile::exists(QString::fromStdString(dir.File("Habit.ini"))));
  }

  void habitsEnterMovesToTheNextBox() {
    veltro::test::TempDir dir;
    HabitFileSink sink(dir.File("Habit.ini"));
    Preferences prefs;
    FrmHabits dialog(texts_, prefs, sink);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.Check1(1)->setFocus();
    // Return on box 1 moves focus to box 2.
    QTest::keyClick(dialog.Check1(1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.Check1(2)));
    // Enter neither ticked the box nor closed the dialog.
    QVERIFY(!dialog.Check1(1)->isChecked());
    QVERIFY(dialog.isVisible());
  }

  void confirmAnswers_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("result");
    // Mode 1 asks about pasting and mode 2 about deleting.
    QTest::newRow("paste, yes") << 1 << "CommandOK" << false << int(ConfirmResult::Yes);
    QTest::newRow("paste, no, do not ask") << 1 << "CommandCancel" << true << int(ConfirmResult::No);
    QTest::newRow("delete, yes, do not ask") << 2 << "CommandOK" << true << int(ConfirmResult::Yes);
    QTest::newRow("delete, no") << 2 << "CommandCancel" << false << int(ConfirmResult::No);
  }
  void confirmAnswers() {
    QFETCH(int, mode);
    QFETCH(QString, button);
    QFETCH(bool, tick);
    QFETCH(int, result);
    FrmMsgConfirm dialog(texts_, static_cast<ConfirmMode>(mode));
    dialog.show();
    QCOMPARE(dialog.windowTitle(), veltro::test::NumberText(25000));
    // The question text depends on the mode: 25001 for paste, 25002 for delete.
    QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(), veltro::test::NumberText(mode == 1 ? 25001 : 25002));
    QCOMPARE(dialog.findChild<QCheckBox*>("Check1")->text(), veltro::test::NumberText(25003));
    QCOMPARE(Button(&dialog, "CommandOK")->text(), veltro::test::NumberText(25004));
    QCOMPARE(Button(&dialog, "CommandCancel")->text(), veltro::test::NumberText(25005));
    if (tick) Tick(dialog.findChild<QCheckBox*>("Check1"));
    QTest::mouseClick(Button(&dialog, button.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Reply carries the button's answer, and dontAskAgain is true exactly when the box was ticked.
    QCOMPARE(int(dialog.Reply().result), result);
    QCOMPARE(dialog.Reply().dontAskAgain, tick);
  }

  // The close box and Esc answer nothing, even with the box ticked.
  void confirmClosedWithoutAButtonAnswersNothing() {
    // Runs the same checks once closing through the close box and once through Esc.
    for (const bool useEscape : {false, true}) {
      FrmMsgConfirm dialog(texts_, ConfirmMode::Delete);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      Tick(dialog.findChild<QCheckBox*>("Check1"));
      if (useEscape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      } else {
        dialog.close();
      }
      QVERIFY(!dialog.isVisible());
      // Closed is a result of its own, separate from No.
      QCOMPARE(int(dialog.Reply().result), int(ConfirmResult::Closed));
    }
  }

  // Through the channel commands' seam: the modal question, answered by a
  // user, and the core's rule on the preferences and Habit.ini.
  void confirmDialogSeamFeedsThePreferenceRule() {
    veltro::test::TempDir dir;
    HabitFileSink sink(dir.File("Habit.ini"));
    // Built with a null parent.
    veltro::app::QtConfirmDialog seam(texts_, nullptr);
    Preferences prefs;
    prefs.DeleteShift = true;
    // Registered before Ask, because Ask blocks in the modal dialog. The handler answers the
    // dialog when it appears: it ticks "do not ask" and presses Cancel.
    veltro::test::WhenModalShown(QStringLiteral("FrmMsgConfirm"), [](QDialog* dialog) {
      Tick(dialog->findChild<QCheckBox*>("Check1"));
      QTest::mouseClick(Button(dialog, "CommandCancel"), Qt::LeftButton);
    });
    const auto reply = seam.Ask(ConfirmMode::Delete);
    // Answering No to delete with "do not ask" ticked clears DeleteShift, sets DeleteNoPrompt and
    // saves once through the sink.
    veltro::core::ApplyConfirmReply(prefs, ConfirmMode::Delete, reply, sink);
    QVERIFY(!prefs.DeleteShift);
    QVERIFY(prefs.DeleteNoPrompt);
    QCOMPARE(sink.saves, 1);
  }
};

QTEST_MAIN(PreferencesDialogTest)
#include "preferences_dialog_test.moc"
