#include "platform/qt_process_starter.h"

#include <QFileInfo>
#include <QProcess>

namespace veltro::platform {

bool QtProcessStarter::Start(const std::string& programPath) {
  const QString program = QString::fromStdString(programPath);
  // Started from its own folder, as a program started by path expects.
  return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
}

}  // namespace veltro::platform
