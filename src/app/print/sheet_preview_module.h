#pragma once
// The print preview of the channel sheet is a module of its own,
// veltro-print.so, loaded when the user first prints: the print support
// library it needs then stays out of every start of the program.
class QString;
class QWidget;

namespace veltro::app {

inline constexpr const char* kPrintModuleFile = "veltro-print.so";
// Its one function (the number goes up when the signature changes): shows
// the sheet `html` in a modal print preview over `parent`, from which the
// user prints it.
inline constexpr const char* kPreviewSheetSymbol = "veltro_preview_sheet_1";
using PreviewSheetFunction = void (*)(QWidget* parent, const QString& caption, const QString& html);

}  // namespace veltro::app
