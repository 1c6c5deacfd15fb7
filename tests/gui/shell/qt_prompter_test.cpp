// Message boxes for the core's prompts: the text by number (or as composed),
// the title text 12000 (or the prompt's own), the stated buttons and icon,
// and Qt's button texts in the chosen language.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "app/shell/app_context.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"

using veltro::core::Answer;
using veltro::core::Buttons;
using veltro::core::Icon;
using veltro::core::LanguageId;

Q_DECLARE_METATYPE(Buttons)
Q_DECLARE_METATYPE(Icon)
Q_DECLARE_METATYPE(Answer)

namespace {

// What the message box displayed, captured inside the handler before the box is pressed and
// closed.
struct Seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QString okText;
};

// Asks through a real message box, presses `press` (or closes it with
// Escape when press is NoButton) and reports what the box showed.
Answer AskAndPress(veltro::app::AppContext& ctx, const veltro::core::Prompt& prompt, QMessageBox::StandardButton press,
                   Seen& seen) {
  // The box is found by the name Msg followed by the prompt's text number; 9008 gives Msg9008.
  const QString name = QStringLiteral("Msg%1").arg(prompt.textId);
  veltro::test::WhenModalShown(name, [&seen, press](QDialog* dialog) {
    auto* box = static_cast<QMessageBox*>(dialog);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    // Only boxes that have an OK button set okText; otherwise it keeps its earlier value.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) seen.okText = ok->text();
    if (press == QMessageBox::NoButton) {
      // Escape stands for closing the box without a button; the Escape row expects Cancel as the
      // answer.
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      QTest::mouseClick(box->button(press), Qt::LeftButton);
    }
  });
  // Ask blocks while the box is shown, which is why the handler is armed first.
  return ctx.prompter().Ask(prompt);
}

}  // namespace

class QtPrompterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void buttonsIconsAndAnswers_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Icon>("icon");
    // The button to press and the expected buttons and icon are stored as ints of QMessageBox's
    // enums and cast back when used.
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("shownIcon");
    QTest::addColumn<Answer>("answer");
    using B = QMessageBox;
    QTest::newRow("OK") << Buttons::Ok << Icon::None << int(B::Ok) << int(B::Ok) << int(B::NoIcon) << Answer::Ok;
    QTest::newRow("OK / Cancel, Cancel") << Buttons::OkCancel << Icon::Question << int(B::Cancel)
                                         << int(B::Ok | B::Cancel) << int(B::Question) << Answer::Cancel;
    QTest::newRow("Yes / No / Cancel, No") << Buttons::YesNoCancel << Icon::Warning << int(B::No)
                                           << int(B::Yes | B::No | B::Cancel) << int(B::Warning) << Answer::No;
    // With Yes, No and Cancel on offer, Escape answers Cancel.
    QTest::newRow("Yes / No / Cancel, Escape") << Buttons::YesNoCancel << Icon::Warning << int(B::NoButton)
                                               << int(B::Yes | B::No | B::Cancel) << int(B::Warning) << Answer::Cancel;
    QTest::newRow("Yes / No, Yes") << Buttons::YesNo << Icon::Question << int(B::Yes) << int(B::Yes | B::No)
                                   << int(B::Question) << Answer::Yes;
    QTest::newRow("Retry / Cancel, Retry") << Buttons::RetryCancel << Icon::None << int(B::Retry)
                                           << int(B::Retry | B::Cancel) << int(B::NoIcon) << Answer::Retry;
    QTest::newRow("critical OK") << Buttons::Ok << Icon::Critical << int(B::Ok) << int(B::Ok) << int(B::Critical)
                                 << Answer::Ok;
  }
  void buttonsIconsAndAnswers() {
    QFETCH(Buttons, buttons);
    QFETCH(Icon, icon);
    QFETCH(int, press);
    veltro::test::MainFixture f;
    // With no prompter set, the prompts used here appear as real message boxes that the handler
    // can press.
    f.ctx().SetPrompter(nullptr);
    veltro::core::Prompt prompt;
    prompt.textId = 9008;
    prompt.buttons = buttons;
    prompt.icon = icon;
    Seen seen;
    const Answer answer = AskAndPress(f.ctx(), prompt, static_cast<QMessageBox::StandardButton>(press), seen);
    QTEST(answer, "answer");
    QTEST(int(seen.buttons), "shown");
    QTEST(int(seen.icon), "shownIcon");
    // A prompt with no titleId of its own is shown under text 12000.
    QCOMPARE(seen.title, f.ctx().LangText(12000));
    QCOMPARE(seen.text, f.ctx().LangText(9008));
  }

  void composedTextTitleAndLanguage() {
    veltro::test::MainFixture f(LanguageId::Chinese);
    f.ctx().SetPrompter(nullptr);
    veltro::core::Prompt prompt;
    prompt.textId = 9016;
    prompt.titleId = 9019;
    // The composed text replaces the numbered text, while textId still gives the box its name.
    prompt.text = "first line\r\nsecond line";
    Seen seen;
    AskAndPress(f.ctx(), prompt, QMessageBox::Ok, seen);
    QCOMPARE(seen.title, f.ctx().LangText(9019));
    // The CRLF line break of the composed text is shown as a single newline.
    QCOMPARE(seen.text, QStringLiteral("first line\nsecond line"));
    // Qt's own button texts follow the chosen language.
    QCOMPARE(seen.okText, QStringLiteral("确定"));

    // The box shows a different OK text once the language is switched at run time.
    f.ctx().SetLanguage(LanguageId::English);
    AskAndPress(f.ctx(), prompt, QMessageBox::Ok, seen);
    // Any & is removed before the comparison, so a mnemonic marker on the button does not matter.
    QCOMPARE(seen.okText.remove(QLatin1Char('&')), QStringLiteral("OK"));
  }
};

QTEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
