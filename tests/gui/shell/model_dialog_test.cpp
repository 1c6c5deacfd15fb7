// FrmModelInfo: the model and band of the document; a different choice,
// once confirmed with 9016, starts a new document for it.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/document/document_file.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"

using veltro::core::Answer;
using veltro::test::MainFixture;
using veltro::test::ScriptedPrompter;

namespace {

QComboBox* List(QDialog* dialog, const char* name) {
  return dialog->findChild<QComboBox*>(QLatin1String(name));
}

void PressOk(QDialog* dialog) {
  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
}

}  // namespace

class ModelDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void opensOnTheCurrentModelAndBand() {
    MainFixture f;
    f.Load();
    QStringList models, bands;
    QString band, caption, modelLabel, okText;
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
    QCOMPARE(bands, (QStringList{"400 - 470 MHz", "136 - 174 MHz"}));
    QCOMPARE(band, QStringLiteral("400 - 470 MHz"));
    QCOMPARE(caption, f.ctx().LangText(13000));
    QCOMPARE(modelLabel, f.ctx().LangText(13001));
    QCOMPARE(okText, f.ctx().LangText(9017));
    QVERIFY(f.prompter.asked.empty());
    QTest::qWait(150);
    QCOMPARE(f.log.gridsBuilt, 1);
  }

  void enterMovesThroughTheLists() {
    MainFixture f;
    f.Load();
    QString afterFirst, afterSecond;
    bool stillOpen = false;
    veltro::test::WhenModalShown(QStringLiteral("FrmModelInfo"), [&](QDialog* dialog) {
      List(dialog, "Combo1")->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      afterFirst = QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      afterSecond = QApplication::focusWidget()->objectName();
      stillOpen = dialog->isVisible();
      dialog->reject();
    });
    veltro::test::ChooseMenuItem(f.main(), "mnuModel", "mnuModelInfo");
    QCOMPARE(afterFirst, QStringLiteral("Combo2"));
    QCOMPARE(afterSecond, QStringLiteral("CommandOK"));
    QVERIFY(stillOpen);
  }

  void changingTheBandStartsANewDocument_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("confirmed") << static_cast<int>(Answer::Ok);
    QTest::newRow("cancelled") << static_cast<int>(Answer::Cancel);
  }
  void changingTheBandStartsANewDocument() {
    QFETCH(int, answer);
    const bool confirmed = static_cast<Answer>(answer) == Answer::Ok;
    MainFixture f;
    f.Load();
    f.ctx().ws.document.Channel(1).ChName.Set("EDITED");
    f.prompter = ScriptedPrompter({static_cast<Answer>(answer)});
    veltro::test::WhenModalShown(QStringLiteral("FrmModelInfo"), [](QDialog* dialog) {
      List(dialog, "Combo2")->setFocus();
      QTest::keyClick(List(dialog, "Combo2"), Qt::Key_Down);
      PressOk(dialog);
    });
    veltro::test::ChooseMenuItem(f.main(), "mnuModel", "mnuModelInfo");

    // One question, titled 9019, and no save question before the document goes.
    QCOMPARE(f.prompter.AskedIds(), std::vector<int>{9016});
    QCOMPARE(f.prompter.asked[0].titleId, 9019);
    QVERIFY(f.prompter.asked[0].icon == veltro::core::Icon::Warning);
    const veltro::core::Workspace& ws = f.ctx().ws;
    if (!confirmed) {
      QTest::qWait(150);
      QCOMPARE(f.log.gridsBuilt, 1);
      QCOMPARE(ws.current.CurBandText, std::string("400 - 470 MHz"));
      QCOMPARE(ws.document.Channel(1).ChName.Cut(), std::string("EDITED"));
      return;
    }
    QTRY_COMPARE(f.log.gridsBuilt, 2);
    QCOMPARE(ws.current.CurBandText, std::string("136 - 174 MHz"));
    QCOMPARE(ws.document.ModelInfo.BandIndex, 8);
    QCOMPARE(ws.RadioInfo.InfoBand, 8);
    QCOMPARE(ws.current.BandLowMHz, 136.0);
    QCOMPARE(ws.current.BandHighMHz, 174.0);
    QCOMPARE(ws.document.Channel(1).ChName.Cut(), std::string());
    QVERIFY(!veltro::core::IsModified(ws));
    QVERIFY(f.main().windowTitle().contains(QStringLiteral("[VELTRO-7KT:136 - 174 MHz]")));
  }
};

QTEST_MAIN(ModelDialogTest)
#include "model_dialog_test.moc"
