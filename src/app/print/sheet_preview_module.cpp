// The print module (see sheet_preview_module.h).
#include "app/print/sheet_preview_module.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <type_traits>

#include "platform/sheet_printing.h"

extern "C" Q_DECL_EXPORT void veltro_preview_sheet_1(QWidget* parent, const QString& caption, const QString& html) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setObjectName(QStringLiteral("FrmPrintPreview"));
  preview.setWindowTitle(caption);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&html](QPrinter* paper) { veltro::platform::PrintHtmlSheet(html, *paper); });
  preview.exec();
}

// The name and the type agree with what the program looks for.
static_assert(std::is_same_v<decltype(&veltro_preview_sheet_1), veltro::app::PreviewSheetFunction>);
