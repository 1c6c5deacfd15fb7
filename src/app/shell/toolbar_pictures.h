#pragma once
// The toolbar's own pictures, for desktops whose icon theme lacks one. They
// are the files of PIC/toolbar, 24 x 24 each, kept side by side in one strip
// of raw RGBA pixels in the order of kToolbarPictureNames (tools/make-pictures
// draws the strip): nothing to decode at start, where sixteen files took as
// long as a tenth of the whole start.
#include <QIcon>
#include <QImage>
#include <array>
#include <string_view>

namespace veltro::app {

inline constexpr int kToolbarPictureSide = 24;
inline constexpr std::array<std::string_view, 16> kToolbarPictureNames = {
    "About",    "BtnHex",   "CHCopy",  "CHCut",   "CHDelete", "CHInsert", "CHMoveDown", "CHMoveUp",
    "CHPaste",  "CommSet",  "NewFile", "OpenFile", "Print",   "ReadRadio", "SaveFile",  "WriteRadio",
};

// The picture of a button by its name (as in PIC/toolbar, without ".png");
// a null image for a name without one.
QImage ToolbarPicture(std::string_view name);

// The button's icon: the theme's icon of that name, else its own picture.
QIcon ToolbarIcon(std::string_view name, const char* themeName);

}  // namespace veltro::app
