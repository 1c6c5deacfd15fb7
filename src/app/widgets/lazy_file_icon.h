#pragma once
// An icon kept in several files, one for each size it is drawn at, each
// decoded only when it is first drawn or asked for a pixmap. A QIcon made
// from file names decodes every file at once; the program icon is set on the
// main window before anything is shown and drawn at 16 x 16 in a child
// window's caption, and decoding its 256 x 256 file there slowed every start.
#include <QIcon>
#include <QList>
#include <QString>

namespace veltro::app {

struct IconFile {
  int side = 0;  // the picture is side x side pixels
  QString path;
};

// A size is drawn from the smallest file at least that large (scaled down to
// it), or from the largest file when none is (not scaled up).
QIcon LazyFileIcon(QList<IconFile> files);

}  // namespace veltro::app
