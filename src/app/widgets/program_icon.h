#pragma once
// The program icon of the main window, its child windows and every dialog:
// one picture in the sizes it is drawn at, each decoded when first drawn.
#include <QIcon>

namespace veltro::app {

QIcon ProgramIcon();

}  // namespace veltro::app
