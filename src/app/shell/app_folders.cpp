/*
 * Builds the AppFolders of a run from two halves: the read-only data folders and the user's
 * writable folders, which Combine copies field by field. ResolveAppFolders asks the platform for
 * both halves, while PortableFolders derives all of them from one program folder.
 */
#include "app/shell/app_folders.h"

#include <QDir>

#include "platform/folders.h"

namespace veltro::app {

namespace {
AppFolders Combine(const platform::DataFolders& data, const platform::UserFolders& user) {
  return AppFolders{data.program, data.root, user.store, user.setupRoot, user.data};
}
}  // namespace

AppFolders PortableFolders(const std::string& programFolder) {
  const QDir program(QString::fromStdString(programFolder));
  // The root is the program folder's parent with the ".." resolved: for /opt/veltro/bin it is
  // /opt/veltro. The user folders are then made from the program folder, that root and a userdata
  // folder inside the program folder.
  const platform::DataFolders data{programFolder,
                                   QDir::cleanPath(program.filePath(QStringLiteral(".."))).toStdString()};
  return Combine(data, {data.program, data.root, program.filePath(QStringLiteral("userdata")).toStdString()});
}

AppFolders ResolveAppFolders() {
  const platform::DataFolders data = platform::ThisProgramData();
  return Combine(data, platform::ResolveUserFolders(data));
}

}  // namespace veltro::app
