#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace veltro::platform {

std::string ProgramFolder() {
  const QString home = qEnvironmentVariable("VELTRO_HOME");
  if (!home.isEmpty()) return QDir(home).absolutePath().toStdString();
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string RootFolder() {
  QDir dir(QString::fromStdString(ProgramFolder()));
  dir.cdUp();
  return dir.absolutePath().toStdString();
}

}  // namespace veltro::platform
