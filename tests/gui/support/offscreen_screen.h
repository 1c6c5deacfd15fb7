#pragma once
// Widget tests on a screen of a given size: the offscreen platform reads
// its screens from a configuration file. Call before the QApplication is
// made (in the test's own main).
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace veltro::test {

inline void UseOffscreenScreen(int width, int height, double scale = 1.0) {
  const QString path = QDir::temp().filePath(
      QStringLiteral("veltro-screen-%1x%2-%3.json").arg(width).arg(height).arg(QCoreApplication::applicationPid()));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(
        QStringLiteral("{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                       "\"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}")
            .arg(width)
            .arg(height)
            .toUtf8());
  }
  qputenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + path).toUtf8());
  if (scale != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

}  // namespace veltro::test
