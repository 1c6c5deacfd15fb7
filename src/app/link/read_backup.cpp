/*
 * Keeps each successful read as a pair of files named by a timestamp: the raw image (.rom) and the
 * decoded document (.dat). A free base name is chosen first, so two reads in the same second get a
 * numbered suffix. The image is written first, then the document is saved from a copy of the
 * workspace, and if that second write fails the image is removed again. After each save, files
 * matching the backup name pattern and stamped over a year before now are deleted.
 * OpenBackupFolder creates the folder when needed and opens it.
 */
#include "app/link/read_backup.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include "core/document/document_file.h"
#include "platform/qt_file_store.h"

namespace veltro::app {

namespace {

// PruneBackups parses the pattern's first group back with this format, so the two must stay in
// step or old backups are never recognised.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// "2025-03-14_09-26-53.rom", or with "_2" .. when two reads share a second.
const QRegularExpression& BackupName() {
  // This is compiled once as a function-local static. Only group 1, the stamp, dates a file; the
  // suffix and extension are ignored.
  static const QRegularExpression pattern(
      QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})(_\\d+)?\\.(rom|dat)$"));
  return pattern;
}

// A base name that neither file of the pair uses yet.
QString FreeBaseName(const QDir& dir, const QDateTime& now) {
  const QString stamp = now.toString(kStampFormat);
  // With n = 1 the bare stamp is used. If either file of that name exists, the loop tries "_2",
  // then "_3" and so on, until neither the .rom nor the .dat name is taken.
  for (int n = 1;; ++n) {
    const QString base = n == 1 ? stamp : QStringLiteral("%1_%2").arg(stamp).arg(n);
    if (!dir.exists(base + QStringLiteral(".rom")) && !dir.exists(base + QStringLiteral(".dat"))) return base;
  }
}

// The error pointer may be null, in which case the caller sees only the nullopt.
void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

}  // namespace

QString BackupFolder(const QString& userDataFolder) {
  return QDir(userDataFolder).filePath(QStringLiteral("backups"));
}

std::optional<BackupFiles> SaveReadBackup(const QString& folder, const core::Workspace& ws, const QDateTime& now,
                                          QString* error) {
  QDir dir(folder);
  // mkpath also succeeds when the folder already exists and creates any missing parents.
  if (!dir.mkpath(QStringLiteral("."))) {
    SetError(error, QStringLiteral("cannot create the backup folder %1").arg(folder));
    return std::nullopt;
  }
  const QString base = FreeBaseName(dir, now);
  BackupFiles files{dir.filePath(base + QStringLiteral(".rom")), dir.filePath(base + QStringLiteral(".dat"))};

  platform::QtFileStore store;
  const core::Bytes image(ws.image.begin(), ws.image.end());
  // If the image write fails, nothing has been written yet, so only the error is set.
  if (auto written = store.WriteAtomic(files.imagePath.toStdString(), image); !written) {
    SetError(error, QString::fromStdString(written.error().context));
    return std::nullopt;
  }
  // The same record Save writes, without touching the working document's
  // name, saved state or title.
  core::Workspace copy = ws;
  // The copy carries the target path, so SaveDocumentFile writes there while the caller's
  // workspace stays untouched.
  copy.CurFilePath = files.documentPath.toStdString();
  if (auto saved = core::SaveDocumentFile(copy, store); !saved) {
    // Removing the image here means no .rom is left without its .dat.
    QFile::remove(files.imagePath);
    SetError(error, QString::fromStdString(saved.error().context));
    return std::nullopt;
  }
  // The new pair is stamped with now, so it is never older than the limit and is never pruned
  // here.
  PruneBackups(folder, now);
  return files;
}

int PruneBackups(const QString& folder, const QDateTime& now) {
  const QDir dir(folder);
  const QDateTime limit = now.addYears(-1);
  int removed = 0;
  for (const QString& name : dir.entryList(QDir::Files)) {
    const QRegularExpressionMatch match = BackupName().match(name);
    if (!match.hasMatch()) continue;
    const QDateTime stamp = QDateTime::fromString(match.captured(1), kStampFormat);
    // A stamp exactly one year old equals the limit and is kept. A name that matches the pattern
    // but is not a real date, such as month 13, fails parsing and is skipped.
    if (!stamp.isValid() || stamp >= limit) continue;
    // Each file counts separately, so a pruned pair adds 2. A file that cannot be removed is not
    // counted.
    if (QFile::remove(dir.filePath(name))) ++removed;
  }
  return removed;
}

bool OpenBackupFolder(const QString& folder) {
  if (!QDir(folder).mkpath(QStringLiteral("."))) return false;
  // absolutePath turns a relative folder into a usable file URL. The result is whatever openUrl
  // reports.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(folder).absolutePath()));
}

}  // namespace veltro::app
