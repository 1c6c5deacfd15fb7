// Save and Save As onto a disk that is really full (a tiny tmpfs, as root):
// the message names the file and the reason, the old file stays byte for
// byte, and the document stays modified under its old name.
#include <QTest>

#include "core/document/document_file.h"
#include "gui/support/main_window_fixture.h"
#include "support/small_disk.h"

using veltro::test::ChooseMenuItem;
using veltro::test::MainFixture;
using veltro::test::ScriptedPrompter;
using veltro::test::SmallDisk;

class FullDiskSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void saveAsOntoAFullDiskKeepsTheDocumentModified() {
    SmallDisk disk;
    if (!disk.mounted()) QSKIP(disk.problem().c_str());
    const std::string path = disk.File("radio.dat");
    const veltro::core::Bytes old = {'o', 'l', 'd'};
    veltro::test::WriteBytes(path, old);
    disk.Fill();

    MainFixture f;
    f.Load();
    f.ctx().ws.document.Channel(1).ChName.Set("EDITED");
    f.main().ShowMainTxt();  // the caption marks the change
    const QString title = f.main().windowTitle();
    f.fileDialogs.answers = {QString::fromStdString(path)};
    f.prompter = ScriptedPrompter();
    ChooseMenuItem(f.main(), "mnuFile", "mnuFileSaveAs");

    QCOMPARE(f.prompter.asked.size(), std::size_t{1});
    QCOMPARE(f.prompter.asked[0].textId, 9002);
    const QString text = QString::fromStdString(f.prompter.asked[0].text);
    QVERIFY2(text.startsWith(f.ctx().LangText(9002)), qPrintable(text));
    QVERIFY2(text.endsWith(QString::fromStdString(path + ": No space left on device")), qPrintable(text));
    QCOMPARE(veltro::test::ReadBytes(path), old);
    QVERIFY(veltro::core::IsModified(f.ctx().ws));
    QVERIFY(f.ctx().ws.IsUntitled);
    QCOMPARE(f.main().windowTitle(), title);
  }
};

QTEST_MAIN(FullDiskSaveTest)
#include "full_disk_save_test.moc"
