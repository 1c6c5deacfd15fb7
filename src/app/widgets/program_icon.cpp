#include "app/widgets/program_icon.h"

#include "app/widgets/lazy_file_icon.h"

// The resources of a static library are linked in only when something
// refers to them.
static void InitProgramIconResource() {
  Q_INIT_RESOURCE(program_icon);
}

namespace veltro::app {

QIcon ProgramIcon() {
  InitProgramIconResource();
  QList<IconFile> files;
  for (const int side : {16, 24, 32, 48}) files.append({side, QStringLiteral(":/program-icon/veltro-cps-%1.png").arg(side)});
  files.append({256, QStringLiteral(":/program-icon/veltro-cps.png")});
  return LazyFileIcon(std::move(files));
}

}  // namespace veltro::app
