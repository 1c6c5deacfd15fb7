#pragma once
// Lays out an HTML sheet on a paged device (a PDF writer, a printer or the
// print preview's printer) with that device's own font metrics, so that
// columns measured on the screen do not wrap on paper. Header only: the
// programs that print link Qt Gui; the platform library does not.
#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <QTextDocument>

namespace veltro::platform {

inline void PrintHtmlSheet(const QString& html, QPagedPaintDevice& device) {
  QTextDocument sheet;
  sheet.documentLayout()->setPaintDevice(&device);
  sheet.setPageSize(QSizeF(device.width(), device.height()));
  sheet.setHtml(html);
  sheet.print(&device);
}

}  // namespace veltro::platform
