// FrmPassWord: masked, at most 4 characters, trailing blanks trimmed on OK,
// the previous password shown again, Cancel keeps it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/frm_pass_word.h"
#include "gui/support/dialogs_test_support.h"

using veltro::app::FrmPassWord;

namespace {
// Key by key as a keyboard types it, characters beyond ASCII included.
void Type(QWidget* field, const QString& text) {
  // ASCII characters go through keyClick. Any other character is sent as a raw press and release
  // with Key_unknown and the character as its text, because keyClick takes only a char.
  for (const QChar c : text) {
    if (c.unicode() < 128) {
      QTest::keyClick(field, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}
}  // namespace

class PasswordDialogTest : public QObject {
  Q_OBJECT

 private:
  veltro::test::NumberTexts texts_;

  // Types into a fresh dialog over password and presses the button.
  std::string TypeAndPress(std::string password, const QString& typed, const char* button) {
    // The dialog is built over this local copy of the password. The returned value shows what the
    // button left in it: the typed text after OK, the original after Cancel.
    FrmPassWord dialog(texts_, password);
    dialog.show();
    // The field is cleared first because the dialog opens showing the previous password.
    dialog.Text1()->clear();
    Type(dialog.Text1(), typed);
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    return password;
  }

 private slots:
  void captionsAndMask() {
    std::string password;
    FrmPassWord dialog(texts_, password);
    QCOMPARE(dialog.windowTitle(), veltro::test::NumberText(23100));
    QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(), veltro::test::NumberText(23101));
    QCOMPARE(dialog.findChild<QPushButton*>("CommandOK")->text(), veltro::test::NumberText(9017));
    QCOMPARE(dialog.Text1()->echoMode(), QLineEdit::Password);
    dialog.show();
    QTest::keyClicks(dialog.Text1(), "ab1");
    QCOMPARE(dialog.Text1()->text(), QStringLiteral("ab1"));
    // displayText holds the mask characters, so the typed text must not appear in it.
    QVERIFY(!dialog.Text1()->displayText().contains("ab1"));
  }

  void okStoresWhatWasTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "1234"
                           << "1234";
    QTest::newRow("trailing blank trimmed") << "12 "
                                            << "12";
    QTest::newRow("leading blank kept") << " 12"
                                        << " 12";
    // Only four characters are accepted: of "123456" the fifth and sixth are refused, leaving
    // "1234".
    QTest::newRow("fifth character refused") << "123456"
                                             << "1234";
    QTest::newRow("letters, case kept") << "AbCd"
                                        << "AbCd";
    // The non-ASCII characters are refused key by key, so only the digits "1" and "2" reach the
    // field.
    QTest::newRow("non-ASCII refused") << QStringLiteral("é1密2") << "12";
    QTest::newRow("empty") << ""
                           << "";
  }
  void okStoresWhatWasTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Every row starts from "9999". This way the empty row proves that OK stores an empty password
    // rather than keeping the old one.
    QCOMPARE(QString::fromStdString(TypeAndPress("9999", typed, "CommandOK")), stored);
  }

  void cancelKeepsThePassword() { QCOMPARE(TypeAndPress("77", "1234", "CommandCancel"), std::string("77")); }

  void secondOpeningShowsThePreviousPassword() {
    // OK trims "42 " to "42", and a new dialog built over that string shows it in the field, still
    // masked.
    std::string password = TypeAndPress("", "42 ", "CommandOK");
    FrmPassWord dialog(texts_, password);
    QCOMPARE(dialog.Text1()->text(), QStringLiteral("42"));
    QCOMPARE(dialog.Text1()->echoMode(), QLineEdit::Password);
  }
};

QTEST_MAIN(PasswordDialogTest)
#include "password_dialog_test.moc"
