// FrmModelInfo: the model and band of the document; a different choice,
// once confirmed with 9016, starts a new document for it.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "core/document/document_file.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"

using veltro::core::Answer;
using veltro::test::MainFixture;
using veltro::test::ScriptedPrompter;

namespace {

// Looks a combo box up by object name. findChild gives null when no child has that name, and the
// callers dereference the result directly.
QComboBox* List(QDialog* dialog, const char* name) {
  return dialog->findChild<QComboBox*>(QLatin1String(name));
}

// Presses OK with a real mouse click, so the dialog's own click handling decides what follows.
void PressOk(QDialog* dialog) {
  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
}

}  // namespace

class ModelDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this once, before any other slot of the class.
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void opensOnTheCurrentModelAndBand() {
    MainFixture f;
    f.Load();
    QStringList models, bands;
    QString band, caption, modelLabel, okText;
    // Armed before the menu command, because the dialog runs modally. The values are captured
    // inside the callback and checked only after ChooseMenuItem has returned.
    veltro::test::WhenModalShown(QStringLiteral("FrmModelInfo"), [&](QDialog* dialog) {
      for (int i = 0; i < List(dialog, "Combo1")->count(); ++i) models << List(dialog, "Combo1")->itemText(i);
      for (int i = 0; i < List(dialog, "Combo2")->count(); ++i) bands << List(dialog, "Combo2")->itemText(i);
      band = List(dialog, "Combo2")->currentText();
      caption = dialog->windowTitle();
      modelLabel = dialog->findChild<QLabel*>(QStringLiteral("Label1_0"))->text();
      okText = dialog->findChild<QPushButton*>(QStringLiteral("CommandOK"))->text();
      // The same model and band again: nothing is asked, nothing changes.
      PressOk(dialog);
    });
    veltro::test::ChooseMenuItem(f.main(), "mnuModel", "mnuModelInfo");
    QCOMPARE(models, QStringList{"VELTRO-7KT"});
    // Exactly two bands are offered, and the first of them is the current band of a freshly loaded
    // document.
    QCOMPARE(bands, (QStringList{"400 - 470 MHz", "136 - 174 MHz"}));
    QCOMPARE(band, QStringLiteral("400 - 470 MHz"));
    QCOMPARE(caption, f.ctx().LangText(13000));
    QCOMPARE(modelLabel, f.ctx().LangText(13001));
    QCOMPARE(okText, f.ctx().LangText(9017));
    // Choosing the model and band the document already has must not raise any prompt.
    QVERIFY(f.prompter.asked.empty());
    // Gives any rebuild that was deferred time to run, so a count of 1 shows that no second grid
    // was built.
    QTest::qWait(150);
    QCOMPARE(f.log.gridsBuilt, 1);
  }

  // Return moves the focus from Combo1 to Combo2 and then to CommandOK, but does not accept the
  // dialog.
  void enterMovesThroughTheLists() {
    MainFixture f;
    f.Load();
    QString afterFirst, afterSecond;
    bool stillOpen = false;
    veltro::test::WhenModalShown(QStringLiteral("FrmModelInfo"), [&](QDialog* dialog) {
      List(dialog, "Combo1")->setFocus();
      // The key goes to whatever widget holds focus, so each press follows the focus chain and
      // does not target a fixed list.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      afterFirst = QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      afterSecond = QApplication::focusWidget()->objectName();
      stillOpen = dialog->isVisible();
      // Closed without accepting, so that ChooseMenuItem can return.
      dialog->reject();
    });
    veltro::test::ChooseMenuItem(f.main(), "mnuModel", "mnuModelInfo");
    QCOMPARE(afterFirst, QStringLiteral("Combo2"));
    QCOMPARE(afterSecond, QStringLiteral("CommandOK"));
    QVERIFY(stillOpen);
  }

  // A changed document is offered for saving before the band change
  // discards it, as New and Open do; Cancel or a save that did not happen
  // keeps it.
  void changingTheBandStartsANewDocument_data() {
    QTest::addColumn<QList<int>>("answers");
    // An empty savedAs makes the Save As dialog return an empty path, which counts as cancelled.
    QTest::addColumn<QString>("savedAs");  // the Save As dialog's answer ("" = cancelled)
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<bool>("changed");
    // The answers are stored as ints so that the rows hold QList<int>; they are cast back to
    // Answer when the script is built.
    const int yes = int(Answer::Yes), no = int(Answer::No), ok = int(Answer::Ok), cancel = int(Answer::Cancel);
    QTest::newRow("not saved, confirmed") << QList<int>{no, ok} << "" << QList<int>{9006, 9016} << true;
    QTest::newRow("saved, confirmed") << QList<int>{yes, ok} << "kept.dat" << QList<int>{9006, 9016} << true;
    // Yes to the save question 9006, but Save As is cancelled: the confirmation 9016 is never
    // asked and the document stays as it was.
    QTest::newRow("save cancelled") << QList<int>{yes} << "" << QList<int>{9006} << false;
    QTest::newRow("cancel at the save question") << QList<int>{cancel} << "" << QList<int>{9006} << false;
    // No to saving, then Cancel at the 9016 warning: both questions are asked, but nothing
    // changes.
    QTest::newRow("not saved, warning cancelled") << QList<int>{no, cancel} << "" << QList<int>{9006, 9016} << false;
  }
  void changingTheBandStartsANewDocument() {
    QFETCH(QList<int>, answers);
    QFETCH(QString, savedAs);
    QFETCH(QList<int>, asked);
    QFETCH(bool, changed);
    MainFixture f;
    f.Load();
    // Renaming channel 1 makes the document count as changed, so the save question 9006 is asked
    // first.
    f.ctx().ws.document.Channel(1).ChName.Set("EDITED");
    std::vector<Answer> script;
    for (int answer : answers) script.push_back(static_cast<Answer>(answer));
    // Any question beyond the scripted answers gets Cancel.
    f.prompter = ScriptedPrompter(script, Answer::Cancel);
    const std::string savedPath = savedAs.isEmpty() ? std::string() : f.install.File(savedAs.toStdString());
    f.fileDialogs.answers.push_back(QString::fromStdString(savedPath));
    veltro::test::WhenModalShown(QStringLiteral("FrmModelInfo"), [](QDialog* dialog) {
      List(dialog, "Combo2")->setFocus();
      // Down moves the band list from 400 - 470 MHz to its second entry, 136 - 174 MHz.
      QTest::keyClick(List(dialog, "Combo2"), Qt::Key_Down);
      PressOk(dialog);
    });
    veltro::test::ChooseMenuItem(f.main(), "mnuModel", "mnuModelInfo");

    std::vector<int> expected(asked.begin(), asked.end());
    QCOMPARE(f.prompter.AskedIds(), expected);
    const veltro::core::Workspace& ws = f.ctx().ws;
    if (!savedPath.empty()) {
      const auto bytes = veltro::test::ReadBytes(savedPath);
      // std::end("EDITED") - 1 leaves out the literal's terminating null, so the search looks for
      // just the six characters.
      QCOMPARE(bytes.size(), std::size_t{10958});
      QVERIFY(std::search(bytes.begin(), bytes.end(), std::begin("EDITED"), std::end("EDITED") - 1) != bytes.end());
    }
    if (!changed) {
      // After the wait the grid count is still 1: no new document was built, and the edited name
      // survives.
      QTest::qWait(150);
      QCOMPARE(f.log.gridsBuilt, 1);
      QCOMPARE(ws.current.CurBandText, std::string("400 - 470 MHz"));
      QCOMPARE(ws.document.Channel(1).ChName.Cut(), std::string("EDITED"));
      return;
    }
    // In the changed case the last question is the 9016 confirmation. It carries its own title,
    // 9019, and a warning icon.
    const auto warning = f.prompter.asked.back();
    QCOMPARE(warning.titleId, 9019);
    QVERIFY(warning.icon == veltro::core::Icon::Warning);
    // Polled, because the second grid is built some time after the dialog has closed.
    QTRY_COMPARE(f.log.gridsBuilt, 2);
    QCOMPARE(ws.current.CurBandText, std::string("136 - 174 MHz"));
    // The band index of the document and of RadioInfo must agree once the band has changed.
    QCOMPARE(ws.document.ModelInfo.BandIndex, 8);
    QCOMPARE(ws.RadioInfo.InfoBand, 8);
    QCOMPARE(ws.current.BandLowMHz, 136.0);
    QCOMPARE(ws.current.BandHighMHz, 174.0);
    // The new document starts empty and unmodified, and the caption names the new band.
    QCOMPARE(ws.document.Channel(1).ChName.Cut(), std::string());
    QVERIFY(!veltro::core::IsModified(ws));
    QVERIFY(f.main().windowTitle().contains(QStringLiteral("[VELTRO-7KT:136 - 174 MHz]")));
  }
};

QTEST_MAIN(ModelDialogTest)
#include "model_dialog_test.moc"
