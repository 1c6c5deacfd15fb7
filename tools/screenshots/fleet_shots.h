#pragma once
// Screenshots of the several-radios window in the middle of a write and of
// the comparison window.
#include <QString>

namespace veltro::app {
class frmMain;
}

// OUT_PREFIX-several.png and OUT_PREFIX-compare.png; false when one failed.
bool ShootFleetWindows(veltro::app::frmMain& main, const QString& prefix);
