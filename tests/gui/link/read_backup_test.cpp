// Read backups: both files of a read, named by date and time, readable as
// a document, never overwriting an earlier backup; pruning after a year
// touches nothing but old backups.
#include "app/link/read_backup.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "core/document/document_file.h"
#include "core/document/new_document.h"
#include "support/test_support.h"

using veltro::app::PruneBackups;
using veltro::app::SaveReadBackup;

namespace {

// The fixed clock is passed to every save and prune, so names are predictable. Backups are named
// from it as "2025-03-14_09-26-53". For pruning, a file from 2024-03-14 09:26:52 is one second
// older than a year and goes, while one from 09:26:53 on the same day is exactly a year old and
// stays.
const QDateTime kNow(QDate(2025, 3, 14), QTime(9, 26, 53));

// Builds a workspace as it stands right after a read: an untitled "new.dat" with channel 1 named
// HOME, and an image with a distinct byte pattern.
veltro::core::Workspace ReadWorkspace() {
  veltro::core::Workspace ws;
  veltro::core::InitChannels(ws);
  ws.document.Channel(1).ChName.Set("HOME");
  // i * 7 is cut to a byte, so the values wrap modulo 256. Offset 1 holds 7, which the same-second
  // test checks.
  for (std::size_t i = 0; i < ws.image.size(); ++i) ws.image[i] = static_cast<std::uint8_t>(i * 7);
  ws.CurFilePath = "new.dat";
  ws.IsUntitled = true;
  return ws;
}

// A failed QVERIFY here returns from Touch only, so the calling test records the failure but keeps
// running.
void Touch(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("x");
}

}  // namespace

class ReadBackupTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsTheImageAndTheDocument() {
    veltro::test::TempDir dir;
    const QString folder = QString::fromStdString(dir.File("backups"));
    veltro::core::Workspace ws = ReadWorkspace();
    // The copy shows afterwards that taking a backup leaves the working document's name, untitled
    // flag and saved state alone.
    const veltro::core::Workspace before = ws;

    const auto files = SaveReadBackup(folder, ws, kNow);
    QVERIFY(files.has_value());
    QCOMPARE(files->imagePath, folder + "/2025-03-14_09-26-53.rom");
    QCOMPARE(files->documentPath, folder + "/2025-03-14_09-26-53.dat");

    const auto image = veltro::test::ReadBytes(files->imagePath.toStdString());
    QVERIFY(image == veltro::core::Bytes(ws.image.begin(), ws.image.end()));
    const auto document = veltro::core::ParseDocument(veltro::test::ReadBytes(files->documentPath.toStdString()));
    QVERIFY(document.has_value());
    QCOMPARE(document->DocVersion.Cut(), std::string("V100"));
    QCOMPARE(document->Channel(1).ChName.Cut(), std::string("HOME"));
    // The working document keeps its name and saved state.
    QCOMPARE(ws.CurFilePath, before.CurFilePath);
    QVERIFY(ws.IsUntitled);
    QVERIFY(ws.SavedDocument == before.SavedDocument);
  }

  void twoReadsInOneSecondKeepBoth() {
    veltro::test::TempDir dir;
    const QString folder = QString::fromStdString(dir.File("backups"));
    veltro::core::Workspace ws = ReadWorkspace();
    const auto first = SaveReadBackup(folder, ws, kNow);
    // The second image differs at every offset, so the two backups can be told apart by content.
    ws.image.fill(0x11);
    const auto second = SaveReadBackup(folder, ws, kNow);
    QVERIFY(first && second);
    // A second backup in the same second gets a "_2" suffix instead of overwriting the first.
    QCOMPARE(second->imagePath, folder + "/2025-03-14_09-26-53_2.rom");
    QCOMPARE(veltro::test::ReadBytes(first->imagePath.toStdString())[1], std::uint8_t(7));
    QCOMPARE(veltro::test::ReadBytes(second->imagePath.toStdString())[1], std::uint8_t(0x11));
  }

  void aFolderThatCannotBeMadeIsReported() {
    veltro::test::TempDir dir;
    const QString blocker = QString::fromStdString(dir.File("file"));
    // A plain file where a folder is needed makes creating "backups" beneath it fail. The save
    // then returns nothing and fills `why`.
    Touch(blocker);
    QString why;
    QVERIFY(!SaveReadBackup(blocker + "/backups", ReadWorkspace(), kNow, &why));
    QVERIFY(!why.isEmpty());
  }

  void pruningRemovesOnlyBackupsOlderThanAYear() {
    veltro::test::TempDir dir;
    // Pruning runs on the temporary folder itself, not on a subfolder.
    const QString folder = QString::fromStdString(dir.path().string());
    const QStringList old{"2024-03-14_09-26-52.rom", "2024-03-14_09-26-52.dat", "2023-01-01_00-00-00_2.dat"};
    // The kept names cover a backup exactly a year old, a recent one, and stale-dated names with a
    // wrong extension, a prefix, or no date at all. Only date-named .rom/.dat files count as
    // backups.
    const QStringList kept{"2024-03-14_09-26-53.rom", "2025-01-01_12-00-00.dat", "2020-01-01_00-00-00.txt",
                           "radio-2020-01-01_00-00-00.dat", "my.dat"};
    for (const QString& name : old + kept) Touch(folder + "/" + name);

    // The return value is the number of files removed, three here.
    QCOMPARE(PruneBackups(folder, kNow), int(old.size()));
    // Both lists are sorted, so the order entryList returns does not matter.
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.sort();
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(left, expected);
  }

  void aNewBackupPrunesTheOldOnes() {
    veltro::test::TempDir dir;
    const QString folder = QString::fromStdString(dir.File("backups"));
    // The folder must exist beforehand so the stale backup can be placed in it before the save.
    QVERIFY(QDir().mkpath(folder));
    Touch(folder + "/2023-05-05_10-00-00.rom");
    QVERIFY(SaveReadBackup(folder, ReadWorkspace(), kNow));
    QVERIFY(!QFile::exists(folder + "/2023-05-05_10-00-00.rom"));
  }
};

QTEST_MAIN(ReadBackupTest)
#include "read_backup_test.moc"
