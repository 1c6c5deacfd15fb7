// The file commands of the main window: New (menu and toolbar), Open, Save,
// Save As, and the save question at shutdown.
#include <QTest>

#include "core/document/document_file.h"
#include "gui/support/main_window_fixture.h"

using veltro::core::Answer;
using veltro::test::ChooseMenuItem;
using veltro::test::ClickToolButton;
using veltro::test::MainFixture;
using veltro::test::ScriptedPrompter;
using veltro::test::TakeAsked;

// Registers std::vector<int> so it can serve as a QTest data column and be compared with QTEST
// against TakeAsked.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Data rows carry answers as the int constants below; this turns them back into Answer values, in
// order, for a ScriptedPrompter.
std::vector<Answer> Answers(const QList<int>& codes) {
  std::vector<Answer> answers;
  for (int code : codes) answers.push_back(static_cast<Answer>(code));
  return answers;
}

// Makes the document differ from its saved state and redraws the caption. Tests compare window
// titles after this.
void Modify(MainFixture& f) {
  f.ctx().ws.document.Channel(1).ChName.Set("EDITED");
  f.main().ShowCaption();
}

std::string ChannelName(const MainFixture& f) {
  // ctx() is reached through a non-const fixture; the name is only read.
  return const_cast<MainFixture&>(f).ctx().ws.document.Channel(1).ChName.Cut();
}

// A document file whose channel 1 is named `name`.
void WriteDocument(MainFixture& f, const std::string& path, const std::string& name) {
  // Works on a copy, so the fixture's document, path and untitled flag stay as they were. The file
  // is written to the real disk.
  veltro::core::Workspace copy = f.ctx().ws;
  copy.document.Channel(1).ChName.Set(name);
  copy.CurFilePath = path;
  veltro::test::DiskFileStore files;
  QVERIFY(veltro::core::SaveDocumentFile(copy, files).has_value());
}

std::string NameInFile(const std::string& path) {
  const auto parsed = veltro::core::ParseDocument(veltro::test::ReadBytes(path));
  // An unparsable file yields "<unreadable>", so a comparison fails with a readable value instead
  // of dereferencing an empty result.
  return parsed ? parsed->Channel(1).ChName.Cut() : "<unreadable>";
}

constexpr int kOk = static_cast<int>(Answer::Ok);
constexpr int kCancel = static_cast<int>(Answer::Cancel);
constexpr int kYes = static_cast<int>(Answer::Yes);
constexpr int kNo = static_cast<int>(Answer::No);

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  // The data rows set up whether the document is modified and titled, and script the answers. They
  // also give the expected question ids, whether the document is replaced, and whether the titled
  // file received "EDITED". For example, "changed, Cancel still asks 9026": Cancel to the save
  // question 9006 still leads to the new-document question 9026, and OK there replaces the
  // document.
  void menuNew_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<std::vector<int>>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("unchanged, OK") << false << false << QList<int>{kOk} << std::vector<int>{9026} << true << false;
    QTest::newRow("unchanged, Cancel") << false << false << QList<int>{kCancel} << std::vector<int>{9026} << false
                                       << false;
    QTest::newRow("changed, Cancel still asks 9026")
        << true << false << QList<int>{kCancel, kOk} << std::vector<int>{9006, 9026} << true << false;
    QTest::newRow("changed, No, Cancel") << true << false << QList<int>{kNo, kCancel} << std::vector<int>{9006, 9026}
                                         << false << false;
    QTest::newRow("changed titled, Yes saves without 9007")
        << true << true << QList<int>{kYes, kOk} << std::vector<int>{9006, 9026} << true << true;
  }
  void menuNew() {
    QFETCH(bool, modified);
    QFETCH(bool, titled);
    QFETCH(QList<int>, answers);
    MainFixture f;
    f.Load();
    const std::string path = f.install.File("titled.dat");
    // A titled document points at a real file on disk. Answering Yes then saves in place instead
    // of asking for a name.
    if (titled) {
      WriteDocument(f, path, "");
      f.ctx().ws.CurFilePath = path;
      f.ctx().ws.IsUntitled = false;
    }
    if (modified) Modify(f);
    f.prompter = ScriptedPrompter(Answers(answers));

    ChooseMenuItem(f.main(), "mnuFile", "mnuFileNew");
    // QTEST compares the questions asked, in order, with the "asked" column.
    QTEST(TakeAsked(f.prompter), "asked");
    QFETCH(bool, replaced);
    if (replaced) {
      // Every child window closes at once; the new document comes 100 ms later.
      QVERIFY(f.grid() == nullptr);
      // Two builds counts the one from Load plus the one for the new document.
      QTRY_COMPARE(f.log.gridsBuilt, 2);
      QCOMPARE(ChannelName(f), std::string());
      QVERIFY(f.ctx().ws.IsUntitled);
      QVERIFY(f.main().windowTitle().endsWith(QStringLiteral(":new.dat]")));
    } else {
      // 150 ms is longer than the 100 ms delay before a new document, so a late replacement would
      // show here.
      QTest::qWait(150);
      QCOMPARE(f.log.gridsBuilt, 1);
      QCOMPARE(ChannelName(f), std::string(modified ? "EDITED" : ""));
    }
    QFETCH(bool, savedFirst);
    if (savedFirst) QCOMPARE(NameInFile(path), "EDITED");
    // New never opens a file dialog, not even when it saves a titled document first.
    QVERIFY(f.fileDialogs.calls.empty());
  }

  void toolbarNewAsksNothing() {
    MainFixture f;
    f.Load();
    Modify(f);
    ClickToolButton(f.main(), "NewFile");
    // Unlike the menu command, toolbar New replaces even a modified document without asking.
    QVERIFY(f.prompter.asked.empty());
    // At once, not after the timer.
    QCOMPARE(f.log.gridsBuilt, 2);
    QCOMPARE(ChannelName(f), std::string());
  }

  void initializeKeepsTheTemplateChannelsOnce() {
    MainFixture f;
    f.Load();
    f.prompter = ScriptedPrompter({Answer::Ok});
    ChooseMenuItem(f.main(), "mnuSet", "MnuInit");
    QTRY_COMPARE(f.log.gridsBuilt, 2);
    // OK builds a document with the template channels and then clears KeepTemplateChannels, so
    // only one New keeps them.
    QVERIFY(f.ctx().ws.document.ChannelCount > 1);
    QVERIFY(!f.ctx().ws.KeepTemplateChannels);
    // A cancelled Initialize leaves the next New as it was.
    f.prompter = ScriptedPrompter({Answer::Cancel});
    ChooseMenuItem(f.main(), "mnuSet", "MnuInit");
    ClickToolButton(f.main(), "NewFile");
    // The cancelled Initialize did not set the flag again, so toolbar New gives a single channel.
    QCOMPARE(f.ctx().ws.document.ChannelCount, 1);
  }

  void openRefusesABadFile_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no such file
    QTest::addColumn<int>("message");
    // One buffer's first four bytes are not the accepted tag, which gives message 9065. The other
    // carries the right tag but is only 100 bytes, which gives 9002.
    QByteArray notATag(10958, '\0');
    notATag.replace(0, 4, "V1A0");
    QByteArray tooShort(100, '\0');
    tooShort.replace(0, 4, "V100");
    QTest::newRow("first bytes are no version tag") << notATag << 9065;
    QTest::newRow("a tag but not a document") << tooShort << 9002;
    QTest::newRow("no such file") << QByteArray() << 9002;
  }
  void openRefusesABadFile() {
    QFETCH(QByteArray, content);
    MainFixture f;
    f.Load();
    Modify(f);
    const std::string path = f.install.File("bad.dat");
    // Empty content writes nothing, so the chosen path does not exist.
    if (!content.isEmpty()) veltro::test::WriteBytes(path, veltro::core::Bytes(content.begin(), content.end()));
    const veltro::core::RadioDocument before = f.ctx().ws.document;
    const QString title = f.main().windowTitle();
    // No to the save question leads straight to the open dialog, which returns the bad path.
    f.prompter = ScriptedPrompter({Answer::No});
    f.fileDialogs.answers = {QString::fromStdString(path)};

    ChooseMenuItem(f.main(), "mnuFile", "mnuFileOpen");
    QFETCH(int, message);
    QCOMPARE(TakeAsked(f.prompter), (std::vector<int>{9006, message}));
    // A refused file changes nothing: not the document, name, untitled flag, title or grid.
    QVERIFY(f.ctx().ws.document == before);
    QCOMPARE(f.ctx().ws.CurFilePath, std::string("new.dat"));
    QVERIFY(f.ctx().ws.IsUntitled);
    QCOMPARE(f.main().windowTitle(), title);
    QVERIFY(f.grid() != nullptr);
  }

  void openLoadsTheChosenFile() {
    MainFixture f;
    f.Load();
    const std::string path = f.install.File("radio.dat");
    WriteDocument(f, path, "FROMFL");
    // An extra child window shows that opening closes the other windows.
    f.main().ShowChildWindow(QLatin1String(veltro::app::form::kOptFeatures));
    f.fileDialogs.answers = {QString::fromStdString(path)};

    ClickToolButton(f.main(), "OpenFile");
    QVERIFY(f.prompter.asked.empty());
    QCOMPARE(f.fileDialogs.calls.at(0).filter, QStringLiteral("Radio data files (*.dat)"));
    QCOMPARE(ChannelName(f), std::string("FROMFL"));
    QVERIFY(!f.ctx().ws.IsUntitled);
    QVERIFY(!veltro::core::IsModified(f.ctx().ws));
    QVERIFY(f.main().windowTitle().endsWith(QStringLiteral("[File:radio.dat]")));
    // The other windows were closed; the grid shows the opened document.
    QVERIFY(!f.main().FindWindowByName(QLatin1String(veltro::app::form::kOptFeatures)));
    QCOMPARE(f.log.gridsBuilt, 2);
  }

  void openOnAChangedDocument_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("dialogAnswers");
    QTest::addColumn<int>("dialogsShown");
    QTest::addColumn<std::string>("name");
    QTest::newRow("Cancel: no dialog") << QList<int>{kCancel} << QStringList{} << 0 << std::string("EDITED");
    // "@file" and "@saved" stand for the real paths; an empty answer cancels that file dialog.
    QTest::newRow("No: the open dialog") << QList<int>{kNo} << QStringList{"@file"} << 1 << std::string("FROMFL");
    // Yes on an untitled document asks for a name; without one nothing is opened.
    QTest::newRow("Yes, Save As cancelled") << QList<int>{kYes} << QStringList{""} << 1 << std::string("EDITED");
    QTest::newRow("Yes, saved, then opened")
        << QList<int>{kYes} << QStringList{"@saved", "@file"} << 2 << std::string("FROMFL");
  }
  void openOnAChangedDocument() {
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, dialogAnswers);
    MainFixture f;
    f.Load();
    const std::string file = f.install.File("radio.dat");
    const std::string saved = f.install.File("saved.dat");
    WriteDocument(f, file, "FROMFL");
    Modify(f);
    f.prompter = ScriptedPrompter(Answers(answers));
    // Taken by value because replace() edits the string in place.
    for (QString answer : dialogAnswers) {
      answer.replace(QStringLiteral("@file"), QString::fromStdString(file));
      answer.replace(QStringLiteral("@saved"), QString::fromStdString(saved));
      f.fileDialogs.answers.push_back(answer);
    }
    ChooseMenuItem(f.main(), "mnuFile", "mnuFileOpen");
    QTEST(static_cast<int>(f.fileDialogs.calls.size()), "dialogsShown");
    QTEST(ChannelName(f), "name");
    if (dialogAnswers.contains(QStringLiteral("@saved"))) QCOMPARE(NameInFile(saved), "EDITED");
  }

  void saveOfAnUntitledDocumentGoesStraightToSaveAs() {
    MainFixture f;
    f.Load();
    Modify(f);
    const std::string path = f.install.File("first.dat");
    // Save on an untitled document asks nothing and opens a save dialog preset to "new.dat".
    f.fileDialogs.answers = {QString::fromStdString(path)};
    ClickToolButton(f.main(), "SaveFile");
    QVERIFY(f.prompter.asked.empty());
    QCOMPARE(f.fileDialogs.calls.size(), std::size_t{1});
    QVERIFY(f.fileDialogs.calls[0].save);
    QCOMPARE(f.fileDialogs.calls[0].preset, QStringLiteral("new.dat"));
    // The written file has the full document size.
    QCOMPARE(veltro::test::ReadBytes(path).size(), veltro::core::kDocumentFileSize);
    QCOMPARE(NameInFile(path), "EDITED");
    QVERIFY(!f.ctx().ws.IsUntitled);
    QVERIFY(!veltro::core::IsModified(f.ctx().ws));
    QVERIFY(f.main().windowTitle().endsWith(QStringLiteral("[File:first.dat]")));
  }

  void saveAsksBeforeOverwritingTheNamedFile() {
    MainFixture f;
    f.Load();
    // The space in the name shows that question 9007 quotes the bare file name, followed by the
    // language text.
    const std::string path = f.install.File("radio one.dat");
    WriteDocument(f, path, "OLD");
    f.ctx().ws.CurFilePath = path;
    f.ctx().ws.IsUntitled = false;
    Modify(f);

    f.prompter = ScriptedPrompter({Answer::Cancel});
    ChooseMenuItem(f.main(), "mnuFile", "mnuFileSave");
    QCOMPARE(f.prompter.asked.size(), std::size_t{1});
    QCOMPARE(f.prompter.asked[0].textId, 9007);
    QCOMPARE(f.prompter.asked[0].text, "\"radio one.dat\"" + f.ctx().texts().LangText(9007));
    QVERIFY(f.prompter.asked[0].buttons == veltro::core::Buttons::OkCancel);
    // Cancel to the overwrite question leaves the file on disk untouched.
    QCOMPARE(NameInFile(path), "OLD");

    f.prompter = ScriptedPrompter({Answer::Ok});
    ChooseMenuItem(f.main(), "mnuFile", "mnuFileSave");
    // OK overwrites the named file without any file dialog.
    QCOMPARE(NameInFile(path), "EDITED");
    QVERIFY(f.fileDialogs.calls.empty());
  }

  void saveAsThatFailsKeepsTheOldName() {
    MainFixture f;
    f.Load();
    Modify(f);
    // The folder does not exist, so the write fails with 9002. Name, untitled flag, title and
    // modified state are all kept.
    f.fileDialogs.answers = {QString::fromStdString(f.install.File("no such folder/radio.dat"))};
    const QString title = f.main().windowTitle();
    ChooseMenuItem(f.main(), "mnuFile", "mnuFileSaveAs");
    QCOMPARE(TakeAsked(f.prompter), std::vector<int>{9002});
    QCOMPARE(f.ctx().ws.CurFilePath, std::string("new.dat"));
    QVERIFY(f.ctx().ws.IsUntitled);
    QCOMPARE(f.main().windowTitle(), title);
    QVERIFY(veltro::core::IsModified(f.ctx().ws));
  }

  void shutdownAsksToSave_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("answers");
    // An empty saveAs queues no dialog answer, and the Save As dialog counts as cancelled.
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("closed");
    QTest::newRow("unchanged") << false << QList<int>{} << "" << true;
    QTest::newRow("Cancel keeps running") << true << QList<int>{kCancel} << "" << false;
    QTest::newRow("No closes") << true << QList<int>{kNo} << "" << true;
    QTest::newRow("Yes, Save As cancelled keeps running") << true << QList<int>{kYes} << "" << false;
    QTest::newRow("Yes, saved, closes") << true << QList<int>{kYes} << "exit.dat" << true;
  }
  void shutdownAsksToSave() {
    QFETCH(bool, modified);
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveAs);
    MainFixture f;
    f.Load();
    if (modified) Modify(f);
    f.prompter = ScriptedPrompter(Answers(answers));
    if (!saveAs.isEmpty()) f.fileDialogs.answers = {QString::fromStdString(f.install.File(saveAs.toStdString()))};
    // Setting.ini in the program folder appears only when the exit completes, which marks a real
    // shutdown.
    const std::string settingFile = f.install.programFolder() + "/Setting.ini";

    ChooseMenuItem(f.main(), "mnuFile", "mnuFileExit");
    QFETCH(bool, closed);
    QCOMPARE(f.main().isVisible(), !closed);
    // The save question 9006 is asked only for a modified document; an unchanged one closes
    // silently.
    QCOMPARE(TakeAsked(f.prompter), modified ? std::vector<int>{9006} : std::vector<int>{});
    QCOMPARE(std::filesystem::exists(settingFile), closed);
    if (closed && modified && !saveAs.isEmpty()) QCOMPARE(NameInFile(f.install.File(saveAs.toStdString())), "EDITED");
    // Staying open keeps the edit in memory.
    if (!closed) QCOMPARE(ChannelName(f), std::string("EDITED"));
  }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
