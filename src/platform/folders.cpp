/*
 * Locates the program's read-only data and the user's writable folders. FindDataFolders tries the
 * folder-install layout first, where a language folder lies beside the executable, and then the
 * prefix layout under ../share/veltro-cps/program. ThisProgramData falls back to the executable's
 * folder and its parent when neither layout matches. ResolveUserFolders then picks one of three
 * user layouts in a fixed priority: the VELTRO_HOME override, the portable marker, then the XDG
 * locations.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltro::platform {

namespace {

constexpr const char* kAppFolderName = "veltro-cps";

bool IsFolder(const QString& path) {
  return QFileInfo(path).isDir();
}

std::string Absolute(const QString& path) {
  return QDir::cleanPath(QDir(path).absolutePath()).toStdString();
}

std::string XdgFolder(QStandardPaths::StandardLocation location) {
  return QDir(QStandardPaths::writableLocation(location)).filePath(QLatin1String(kAppFolderName)).toStdString();
}

}  // namespace

std::optional<DataFolders> FindDataFolders(const std::string& executableFolder) {
  const QDir exe(QString::fromStdString(executableFolder));
  if (IsFolder(exe.filePath(QStringLiteral("language")))) {
    // Both paths are cleaned and made absolute, so an executable folder "/opt/x/bin" gives program
    // "/opt/x/bin" and root "/opt/x".
    return DataFolders{Absolute(exe.path()), Absolute(exe.filePath(QStringLiteral("..")))};
  }
  const QString share = exe.filePath(QStringLiteral("../share/") + QLatin1String(kAppFolderName));
  const QString program = QDir(share).filePath(QStringLiteral("program"));
  if (IsFolder(QDir(program).filePath(QStringLiteral("language")))) {
    return DataFolders{Absolute(program), Absolute(share)};
  }
  return std::nullopt;
}

DataFolders ThisProgramData() {
  const QString exe = QCoreApplication::applicationDirPath();
  if (auto found = FindDataFolders(exe.toStdString())) return *found;
  return DataFolders{Absolute(exe), Absolute(QDir(exe).filePath(QStringLiteral("..")))};
}

UserFolders ResolveUserFolders(const DataFolders& data) {
  const QString home = qEnvironmentVariable("VELTRO_HOME");
  if (!home.isEmpty()) {
    const std::string folder = Absolute(home);
    return UserFolders{folder, folder, folder};
  }
  const QDir program(QString::fromStdString(data.program));
  // The marker is looked for in data.program, not necessarily the executable's folder, so in the
  // prefix layout it would have to lie in share/veltro-cps/program.
  if (QFileInfo(program.filePath(QLatin1String(kPortableMarker))).isFile()) {
    return UserFolders{data.program, data.root, Absolute(program.filePath(QStringLiteral("userdata")))};
  }
  const std::string config = XdgFolder(QStandardPaths::GenericConfigLocation);
  return UserFolders{config, config, XdgFolder(QStandardPaths::GenericDataLocation)};
}

}  // namespace veltro::platform
