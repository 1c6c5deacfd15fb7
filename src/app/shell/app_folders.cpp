#include "app/shell/app_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/folders.h"

namespace veltro::app {

namespace {

std::string UserDataFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(base).filePath(QStringLiteral("veltro-cps")).toStdString();
}

std::string UserConfigFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(base).filePath(QStringLiteral("veltro-cps")).toStdString();
}

bool IsWritableFolder(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && info.isWritable();
}

}  // namespace

AppFolders PortableFolders(const std::string& programFolder) {
  AppFolders folders;
  folders.program = programFolder;
  QDir root(QString::fromStdString(programFolder));
  root.cdUp();
  folders.root = root.absolutePath().toStdString();
  folders.store = folders.program;
  folders.setupRoot = folders.root;
  folders.userData = UserDataFolder();
  return folders;
}

AppFolders ResolveAppFolders() {
  if (!qEnvironmentVariableIsEmpty("VELTRO_HOME")) return PortableFolders(platform::ProgramFolder());

  const QString exeDir = QCoreApplication::applicationDirPath();
  // A portable layout carries its language files beside the executable.
  if (QFileInfo(QDir(exeDir).filePath(QStringLiteral("language"))).isDir()) {
    return PortableFolders(exeDir.toStdString());
  }
  const QString share = QDir(exeDir).absoluteFilePath(QStringLiteral("../share/veltro-cps"));
  const QString program = QDir(share).filePath(QStringLiteral("program"));
  if (!QFileInfo(program).isDir()) return PortableFolders(exeDir.toStdString());

  AppFolders folders;
  folders.program = QDir(program).absolutePath().toStdString();
  folders.root = QDir(share).absolutePath().toStdString();
  const bool writable = IsWritableFolder(program) && IsWritableFolder(share);
  folders.store = writable ? folders.program : UserConfigFolder();
  folders.setupRoot = writable ? folders.root : UserConfigFolder();
  folders.userData = UserDataFolder();
  return folders;
}

}  // namespace veltro::app
