#pragma once
// Every successful read is also kept: the raw image the radio sent (.rom,
// 5120 bytes) and the document decoded from it (.dat), named by the date and
// time of the read ("2025-03-14_09-26-53.rom"), in a backups folder of the
// per-user data folder. Backups older than a year are removed as new ones
// are written; other files in the folder are never touched.
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/document/workspace.h"

namespace veltro::app {

struct BackupFiles {
  QString imagePath;
  QString documentPath;
};

// <userData>/backups
QString BackupFolder(const QString& userDataFolder);

// Writes both files for the workspace's image and document (as a document
// file of this program version) and prunes old backups. On failure error
// says why and nothing half-written is left behind.
std::optional<BackupFiles> SaveReadBackup(const QString& folder, const core::Workspace& ws, const QDateTime& now,
                                          QString* error = nullptr);

// Removes the backups whose name dates them more than a year before now;
// returns how many files went.
int PruneBackups(const QString& folder, const QDateTime& now);

// Creates the folder when needed and shows it in the desktop's file manager.
bool OpenBackupFolder(const QString& folder);

}  // namespace veltro::app
