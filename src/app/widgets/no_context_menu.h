#pragma once
// Text boxes of the channel windows show no context menu: the right button
// reaches neither the box nor the window's mouse handling, and the toolkit's
// own menu is switched off for that one control. Left clicks and the
// keyboard work as usual. Each box is handled on its own, so removing the
// block from one window's boxes leaves every other box blocked.
class QWidget;

namespace veltro::app {

void InstallTextMenuBlock(QWidget* box);
void RemoveTextMenuBlock(QWidget* box);
bool HasTextMenuBlock(const QWidget* box);

}  // namespace veltro::app
