// FrmTestData on its own: what typing leaves in the eleven boxes, OK and
// Cancel on the 16-byte copy, Load and Save of .ted files, and its captions
// in both languages.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/factory/frm_test_data.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"
#include "support/test_support.h"

using veltro::app::FrmTestData;
using veltro::core::LanguageId;
using veltro::core::TestDataBlock;

namespace {

// Byte i is first + i in 8 bits; Counting(100) gives 100..115, so every byte can be told apart.
TestDataBlock Counting(std::uint8_t first) {
  TestDataBlock block{};
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(first + i);
  return block;
}

QPushButton* Button(QWidget* form, const char* name) {
  return form->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Focus as a click would give it (the text is selected), then the keys.
void TypeInto(QLineEdit* box, const QString& keys) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, keys);
}

}  // namespace

class TestDataDialogTest : public QObject {
  Q_OBJECT

 private:
  // The dialog and everything it is given.
  struct Rig {
    veltro::test::TempDir dir;
    veltro::test::NumberTexts texts;
    veltro::test::ScriptedFileDialogs fileDialogs;
    veltro::test::DiskFileStore files;
    veltro::test::ScriptedPrompter prompter;
    std::string remembered;
    // The document's copy handed to the dialog; the tests check that it changes only on OK.
    TestDataBlock block = Counting(100);
    // Declared last, so the dialog is destroyed before the services and the block it refers to.
    std::unique_ptr<FrmTestData> dialog;

    explicit Rig(LanguageId language = LanguageId::English) {
      dialog = std::make_unique<FrmTestData>(
          veltro::app::TestDataDialogServices{texts, language, fileDialogs, files, prompter, remembered}, block);
      dialog->show();
      dialog->activateWindow();
      // Waiting until the window is active lets the key clicks reach the boxes.
      QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    QString Shown(int k) const { return dialog->Text1(k)->text(); }
  };

 private slots:
  void typingIsNormalisedOnEveryChange() {
    Rig rig;
    struct Case {
      const char* keys;
      const char* shown;
    };
    // Each case replaces the whole text: 300 and 256 are held at 255, leading zeros go (007 shows
    // 7), and keys other than digits are dropped, so 9x9 shows 99 and -5 shows 5.
    const Case cases[] = {{"300", "255"}, {"007", "7"}, {"42", "42"}, {"9x9", "99"}, {"-5", "5"}, {"256", "255"}};
    for (const Case& c : cases) {
      TypeInto(rig.dialog->Text1(3), QString::fromLatin1(c.keys));
      QCOMPARE(rig.Shown(3), QString::fromLatin1(c.shown));
    }
    // Cleared, the box shows 0 at once.
    rig.dialog->Text1(3)->selectAll();
    QTest::keyClick(rig.dialog->Text1(3), Qt::Key_Backspace);
    QCOMPARE(rig.Shown(3), QStringLiteral("0"));
    // Text that typing cannot give (an input method, a paste) is normalised too.
    rig.dialog->Text1(3)->setText(QStringLiteral("-5"));
    // Set directly, -5 shows 0, not the 5 that typing the same keys gives.
    QCOMPARE(rig.Shown(3), QStringLiteral("0"));
  }

  void keysThatNeverReachABox() {
    Rig rig;
    QLineEdit* box = rig.dialog->Text1(0);
    box->setFocus();
    // After the last character of 100, the text box 0 opens with.
    box->setCursorPosition(3);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(box->text(), QStringLiteral("100"));  // already three characters: nothing more fits
    // Backspace at the end removes the last 0, leaving 10, so one more digit fits.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("9"));
    QCOMPARE(box->text(), QStringLiteral("109"));
    // Enter moves on like Tab, and the next box's text is selected.
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(rig.dialog->Text1(1)->hasFocus());
    QTRY_COMPARE(rig.dialog->Text1(1)->selectedText(), QStringLiteral("101"));
  }

  void okTakesAllSixteenBytesAndCancelNothing() {
    {
      Rig rig;
      // Cancel after a change leaves all sixteen bytes as they were given.
      TypeInto(rig.dialog->Text1(10), QStringLiteral("7"));
      QTest::mouseClick(Button(rig.dialog.get(), "CommandCancel"), Qt::LeftButton);
      QCOMPARE(rig.block, Counting(100));
    }
    Rig rig;
    // 300 is held at 255 in byte 0.
    TypeInto(rig.dialog->Text1(0), QStringLiteral("300"));
    TypeInto(rig.dialog->Text1(10), QStringLiteral("7"));
    QTest::mouseClick(Button(rig.dialog.get(), "CommandOK"), Qt::LeftButton);
    TestDataBlock expected = Counting(100);
    expected[0] = 255;
    expected[10] = 7;
    QCOMPARE(rig.block, expected);  // bytes 11..15 carried as they were
    QVERIFY(!rig.dialog->isVisible());
  }

  void loadAndSaveWorkOnTheCopy() {
    Rig rig;
    const std::string loaded = rig.dir.File("in.ted");
    const auto counting = Counting(1);
    veltro::test::WriteBytes(loaded, veltro::core::Bytes(counting.begin(), counting.end()));
    rig.fileDialogs.answers = {QString::fromStdString(loaded)};
    // Load fills the boxes from the file, so box 0 shows 1 and box 10 shows 11, while the block
    // stays 100..115 until OK.
    QTest::mouseClick(Button(rig.dialog.get(), "Command1_0"), Qt::LeftButton);
    QCOMPARE(rig.Shown(0), QStringLiteral("1"));
    QCOMPARE(rig.Shown(10), QStringLiteral("11"));
    QCOMPARE(rig.block, Counting(100));  // not before OK
    QCOMPARE(rig.remembered, loaded);
    QCOMPARE(rig.fileDialogs.calls.back().filter, QStringLiteral("Test Data File (*.ted)"));

    // Save: the boxes first, the remembered path as the proposal.
    TypeInto(rig.dialog->Text1(2), QStringLiteral("77"));
    const std::string saved = rig.dir.File("out.ted");
    rig.fileDialogs.answers = {QString::fromStdString(saved)};
    // Save writes the boxes over the loaded bytes, so byte 2 is 77 and bytes 11..15 are 12..16
    // from in.ted; the loaded path is proposed as the name and the saved path becomes the
    // remembered one.
    QTest::mouseClick(Button(rig.dialog.get(), "Command1_1"), Qt::LeftButton);
    QCOMPARE(rig.fileDialogs.calls.back().preset, QString::fromStdString(loaded));
    TestDataBlock expected = Counting(1);
    expected[2] = 77;
    QCOMPARE(veltro::test::ReadBytes(saved), veltro::core::Bytes(expected.begin(), expected.end()));
    QCOMPARE(rig.remembered, saved);

    QTest::mouseClick(Button(rig.dialog.get(), "CommandOK"), Qt::LeftButton);
    QCOMPARE(rig.block, expected);  // bytes 11..15 from the loaded file
    QVERIFY(rig.prompter.asked.empty());
  }

  void fileFailuresAreToldAndChangeNothing() {
    Rig rig;
    // Five bytes, fewer than the 16 a block holds.
    veltro::test::WriteBytes(rig.dir.File("short.ted"), veltro::core::Bytes(5, 1));
    // Answers in turn: the short file, a cancelled dialog, a path in a missing folder; the cancel
    // asks nothing, so exactly two messages come.
    rig.fileDialogs.answers = {QString::fromStdString(rig.dir.File("short.ted")), QString(),
                               QString::fromStdString(rig.dir.File("no/such/folder/x.ted"))};
    QTest::mouseClick(Button(rig.dialog.get(), "Command1_0"), Qt::LeftButton);  // too short
    QTest::mouseClick(Button(rig.dialog.get(), "Command1_0"), Qt::LeftButton);  // cancelled
    QTest::mouseClick(Button(rig.dialog.get(), "Command1_1"), Qt::LeftButton);  // cannot be written
    QCOMPARE(rig.prompter.AskedIds(), (std::vector<int>{FrmTestData::kLoadFailed, FrmTestData::kSaveFailed}));
    // The load message names the file that failed.
    QVERIFY(QString::fromStdString(rig.prompter.asked[0].text).contains(QStringLiteral("short.ted")));
    QCOMPARE(rig.Shown(0), QStringLiteral("100"));
    QVERIFY(rig.remembered.empty());
    QTest::mouseClick(Button(rig.dialog.get(), "CommandOK"), Qt::LeftButton);
    QCOMPARE(rig.block, Counting(100));
  }

  void captionsFollowTheLanguage() {
    struct Case {
      LanguageId language;
      const char* caption;
      const char* load;
      const char* save;
      const char* filter;
    };
    // Label1_6 shows the same Chinese text in both languages, and OK and Cancel take number texts
    // 9017 and 9018 in either.
    const Case cases[] = {
        {LanguageId::English, "Test Data", "&Load", "&Save", "Test Data File (*.ted)"},
        {LanguageId::Chinese, "测试数据", "加载(&L)", "保存(&S)", "测试数据文件 (*.ted)"},
    };
    for (const Case& c : cases) {
      Rig rig(c.language);
      QCOMPARE(rig.dialog->windowTitle(), QString::fromUtf8(c.caption));
      QCOMPARE(Button(rig.dialog.get(), "Command1_0")->text(), QString::fromUtf8(c.load));
      QCOMPARE(Button(rig.dialog.get(), "Command1_1")->text(), QString::fromUtf8(c.save));
      QCOMPARE(rig.dialog->FileFilter(), QString::fromUtf8(c.filter));
      QCOMPARE(Button(rig.dialog.get(), "CommandOK")->text(), veltro::test::NumberText(9017));
      QCOMPARE(Button(rig.dialog.get(), "CommandCancel")->text(), veltro::test::NumberText(9018));
      QCOMPARE(rig.dialog->findChild<QLabel*>(QStringLiteral("Label1_6"))->text(), QString::fromUtf8("单音1.5K频偏"));
      // Each of the eleven boxes takes at most three characters.
      for (int k = 0; k < 11; ++k) QCOMPARE(rig.dialog->Text1(k)->maxLength(), 3);
    }
  }
};

QTEST_MAIN(TestDataDialogTest)
#include "test_data_dialog_test.moc"
