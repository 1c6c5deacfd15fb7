// Undo and redo across the windows: every kind of change the user makes is
// one step that Edit > Undo takes back byte for byte, with the windows
// showing the restored document, and Edit > Redo does again.
#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/channels/frm_ch_batch.h"
#include "channel_gui_fixture.h"
#include "core/document/document_file.h"
#include "gui/support/main_window_fixture.h"

using veltro::test::ChannelGui;

namespace {

void ChooseMenuItem(ChannelGui& gui, const char* menuName, const char* itemName) {
  QMenuBar* bar = gui.main->menuBar();
  auto* menu = gui.main->findChild<QMenu*>(QLatin1String(menuName));
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  QTRY_VERIFY(menu->isVisible());
  auto* item = gui.main->findChild<QAction*>(QLatin1String(itemName));
  QVERIFY(item->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  ChannelGui::WaitForCommand();
}

QAction* Item(ChannelGui& gui, const char* name) {
  return gui.main->findChild<QAction*>(QLatin1String(name));
}

void Tick(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
}

// A check box of a settings window, opened (or brought forward) from the
// main window: an undo closes and reopens the window, so it is looked up anew.
QCheckBox* SettingsBox(ChannelGui& gui, const char* form, const char* box) {
  QWidget* window = gui.main->ShowChildWindow(QLatin1String(form));
  return window ? window->findChild<QCheckBox*>(QLatin1String(box)) : nullptr;
}

QString ShownTick(ChannelGui& gui, const char* form, const char* box) {
  QCheckBox* check = SettingsBox(gui, form, box);
  return check ? QString::number(check->isChecked()) : QStringLiteral("missing");
}

// File > Import of a list with one channel for the empty row 40.
void ImportList(ChannelGui& gui) {
  static veltro::test::ScriptedFileDialogs files;
  const std::string path = gui.temp.File("import.csv");
  QFile list(QString::fromStdString(path));
  QVERIFY(list.open(QIODevice::WriteOnly));
  list.write(
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\r\n"
      "40,IMPORT,441.5,,0,Tone,88.5,88.5,NFM\r\n");
  list.close();
  files.answers = {QString::fromStdString(path)};
  gui.ctx.SetFileDialogs(&files);
  ChannelGui::WhenModal(QStringLiteral("FrmImportPreview"), [](QDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CommandImport")), Qt::LeftButton);
  });
  ChooseMenuItem(gui, "mnuFile", "mnuFileImport");
  QTRY_VERIFY(gui.channel(40));
}

// One kind of change: what the user does, and what a window shows of it.
struct Change {
  const char* name;
  std::function<void(ChannelGui&)> make;
  std::function<QString(ChannelGui&)> shown;
  std::function<void(ChannelGui&)> prepare = [](ChannelGui&) {};
};

// Between two actions of a user the program's event loop runs.
void LetTheProgramRun() {
  QTest::qWait(20);
}

const Change kChanges[] = {
    {"grid frequency cell",
     [](ChannelGui& gui) {
       gui.ClickCell(2, 1);
       ChannelGui::TypeEnter(gui.grid()->Text1, QStringLiteral("440"));
     },
     [](ChannelGui& gui) { return gui.grid()->CellText(2, 1); }},
    {"grid name cell",
     [](ChannelGui& gui) {
       gui.ClickCell(1, 3);
       ChannelGui::TypeEnter(gui.grid()->Text2, QStringLiteral("HELLO7"));
     },
     [](ChannelGui& gui) { return gui.grid()->CellText(1, 3); }},
    {"channel command",
     [](ChannelGui& gui) {
       gui.ClickCell(1, 0);
       ChannelGui::WhenModal(QStringLiteral("FrmMsgConfirm"), [](QDialog* dialog) {
         QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
       });
       ChooseMenuItem(gui, "MnuCHEdit", "MnuCHDelete");
     },
     [](ChannelGui& gui) { return gui.grid()->CellText(1, 1); }},
    {"edit window", [](ChannelGui& gui) { Tick(gui.edit()->Check1[0]); },
     [](ChannelGui& gui) {
       return gui.edit() ? QString::number(gui.edit()->Check1[0]->isChecked()) : QStringLiteral("closed");
     },
     [](ChannelGui& gui) {
       gui.DoubleClickCell(1, 10);
       QTRY_VERIFY(gui.edit());
     }},
    {"batch window",
     [](ChannelGui& gui) {
       gui.ctx.BatchFlags[14] = 1;
       ChannelGui::WhenModal(QStringLiteral("FrmCHBatch"), [](QDialog* dialog) {
         auto* batch = static_cast<veltro::app::FrmCHBatch*>(dialog);
         Tick(batch->Check1[0]);
         QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
         QTest::mouseClick(batch->CommandClose, Qt::LeftButton);
       });
       ChooseMenuItem(gui, "mnuEdit", "MnuCHBatch");
       QTRY_VERIFY(!QApplication::activeModalWidget());
     },
     [](ChannelGui& gui) { return gui.grid()->CellText(1, 7); }},
    // Opening a settings window may already store what it cannot show; the
    // change is what the user does in the open window.
    {"optional features window", [](ChannelGui& gui) { Tick(SettingsBox(gui, "FrmOptFeatures", "Check1_0")); },
     [](ChannelGui& gui) { return ShownTick(gui, "FrmOptFeatures", "Check1_0"); },
     [](ChannelGui& gui) { QVERIFY(SettingsBox(gui, "FrmOptFeatures", "Check1_0")); }},
    {"DTMF window", [](ChannelGui& gui) { Tick(SettingsBox(gui, "FrmDTMF", "Check1")); },
     [](ChannelGui& gui) { return ShownTick(gui, "FrmDTMF", "Check1"); },
     [](ChannelGui& gui) { QVERIFY(SettingsBox(gui, "FrmDTMF", "Check1")); }},
    {"CSV import", ImportList,
     [](ChannelGui& gui) {
       gui.main->OpenChannelGrid();
       return gui.grid()->CellText(40, 1) + QLatin1Char('|') + gui.grid()->CellText(40, 3);
     }},
};

}  // namespace

class UndoRedoTest : public QObject {
  Q_OBJECT

 private slots:
  void eachChangeIsOneStep_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kChanges)); ++i) QTest::newRow(kChanges[i].name) << i;
  }
  void eachChangeIsOneStep() {
    QFETCH(int, index);
    const Change& change = kChanges[index];
    ChannelGui gui;
    change.prepare(gui);
    const veltro::core::Bytes before = veltro::core::SerializeDocument(gui.doc());
    const QString shownBefore = change.shown(gui);
    const bool modifiedBefore = veltro::core::IsModified(gui.ctx.ws);
    QVERIFY(!Item(gui, "mnuEditUndo")->isEnabled());

    change.make(gui);
    const veltro::core::Bytes after = veltro::core::SerializeDocument(gui.doc());
    const QString shownAfter = change.shown(gui);
    QVERIFY(after != before);
    QVERIFY(shownAfter != shownBefore);
    // Edit > Undo names the step; the caption marks the changed document.
    QTRY_VERIFY(Item(gui, "mnuEditUndo")->isEnabled());
    QVERIFY(Item(gui, "mnuEditUndo")->text() != gui.ctx.LangText(35000));
    QVERIFY(gui.main->windowTitle().endsWith(QStringLiteral("*]")));

    ChooseMenuItem(gui, "mnuEdit", "mnuEditUndo");
    QVERIFY(veltro::core::SerializeDocument(gui.doc()) == before);
    QCOMPARE(change.shown(gui), shownBefore);
    QVERIFY(!Item(gui, "mnuEditUndo")->isEnabled());
    QVERIFY(Item(gui, "mnuEditRedo")->isEnabled());
    // Back at the saved document: no longer modified (unless opening the
    // window had already stored what it cannot show).
    QCOMPARE(veltro::core::IsModified(gui.ctx.ws), modifiedBefore);
    QCOMPARE(gui.main->windowTitle().endsWith(QStringLiteral("*]")), modifiedBefore);

    ChooseMenuItem(gui, "mnuEdit", "mnuEditRedo");
    QVERIFY(veltro::core::SerializeDocument(gui.doc()) == after);
    QCOMPARE(change.shown(gui), shownAfter);
    QVERIFY(!Item(gui, "mnuEditRedo")->isEnabled());
    QVERIFY(Item(gui, "mnuEditUndo")->isEnabled());
  }

  void stepsUndoInReverseOrderAndANewDocumentClearsThem() {
    ChannelGui gui;
    gui.ClickCell(1, 3);
    ChannelGui::TypeEnter(gui.grid()->Text2, QStringLiteral("ONE"));
    LetTheProgramRun();
    gui.ClickCell(1, 3);
    ChannelGui::TypeEnter(gui.grid()->Text2, QStringLiteral("TWO"));
    LetTheProgramRun();
    ChooseMenuItem(gui, "mnuEdit", "mnuEditUndo");
    QCOMPARE(gui.grid()->CellText(1, 3), QStringLiteral("ONE"));
    ChooseMenuItem(gui, "mnuEdit", "mnuEditUndo");
    QCOMPARE(gui.grid()->CellText(1, 3), QString());

    // A new step drops what could be redone.
    gui.ClickCell(2, 1);
    ChannelGui::TypeEnter(gui.grid()->Text1, QStringLiteral("441"));
    QTRY_VERIFY(Item(gui, "mnuEditUndo")->isEnabled());
    QVERIFY(!Item(gui, "mnuEditRedo")->isEnabled());

    // New (without saving) starts the history over.
    gui.prompter = veltro::test::ScriptedPrompter({veltro::core::Answer::No, veltro::core::Answer::Ok});
    ChooseMenuItem(gui, "mnuFile", "mnuFileNew");
    QTRY_VERIFY(!gui.channel(2));
    QVERIFY(!Item(gui, "mnuEditUndo")->isEnabled());
    QVERIFY(!Item(gui, "mnuEditRedo")->isEnabled());
  }

  // Text still being typed is committed and undone as a step of its own.
  void undoTakesBackTheValueBeingTyped() {
    ChannelGui gui;
    gui.ClickCell(1, 3);
    QTest::keyClicks(gui.grid()->Text2, QStringLiteral("TYPED"));
    ChooseMenuItem(gui, "mnuEdit", "mnuEditUndo");
    QCOMPARE(gui.channel(1)->ChName.Cut(), std::string());
    QCOMPARE(gui.grid()->CellText(1, 3), QString());
    ChooseMenuItem(gui, "mnuEdit", "mnuEditRedo");
    QCOMPARE(gui.channel(1)->ChName.Cut(), std::string("TYPED"));
  }
};

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
