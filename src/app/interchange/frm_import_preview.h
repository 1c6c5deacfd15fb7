#pragma once
// FrmImportPreview: what an import of a channel list would do, row by row
// (line, Location, name, frequency, result and the details of an adjustment
// or a rejection), before anything changes. Import stores, Cancel leaves the
// document; Import is off when no row can be stored.
#include <QDialog>

#include "core/common/text_source.h"
#include "core/interchange/channel_import.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace veltro::app {

class FrmImportPreview : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaption = 34000;
  static constexpr int kFirstColumn = 34001;  // Line .. Details: 34001..34006
  static constexpr int kFirstStatus = 34007;  // Accepted, Adjusted, Rejected
  static constexpr int kSummary = 34010;
  static constexpr int kImport = 34011;
  static constexpr int kCancel = 9018;

  // caption: the window title (import from a file or paste).
  FrmImportPreview(const core::ImportReport& report, const core::TextSource& texts, const QString& caption,
                   QWidget* parent = nullptr);

  QTableWidget* GridReport() const { return grid_; }
  QPushButton* CommandImport() const { return import_; }

 private:
  QString Text(int number) const;
  QString NoteText(const core::ImportNote& note) const;
  void Fill(const core::ImportReport& report);

  const core::TextSource& texts_;
  QTableWidget* grid_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* import_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace veltro::app
