#pragma once
// An icon read from its file only when it is first drawn or asked for a
// size. A QIcon made from a file name decodes the file at once; the program
// icon (256 x 256, 16 bits a channel) is set on the main window before
// anything is shown, and decoding it there slowed every start.
#include <QIcon>
#include <QString>

namespace veltro::app {

QIcon LazyFileIcon(const QString& path);

}  // namespace veltro::app
