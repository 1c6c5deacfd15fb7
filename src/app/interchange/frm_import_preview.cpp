/*
 * Shows what an import would do before the document changes: one read-only row per report row with
 * its line, Location, name, frequency, result and notes, tinted by result, and a line counting
 * accepted, adjusted and rejected rows. The constructor builds the widgets and then Fill loads the
 * report. The caller learns the choice from exec: Import accepts and Cancel rejects.
 */
#include "app/interchange/frm_import_preview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/widgets/ok_cancel_row.h"

namespace veltro::app {

namespace {

constexpr int kColumns = 6;
constexpr int kDetailsColumn = 5;
const QColor kRejectedColor(0xF8, 0xD7, 0xD7);
const QColor kAdjustedColor(0xFF, 0xF3, 0xC4);

// Names, places and frequencies arrive as UTF-8 bytes from the file; the explicit size keeps the
// whole string, even one with a zero byte inside.
QString FromFile(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FrmImportPreview::FrmImportPreview(const core::ImportReport& report, const core::TextSource& texts,
                                   const QString& caption, QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName(QStringLiteral("FrmImportPreview"));
  setWindowTitle(caption);
  grid_ = new QTableWidget(0, kColumns, this);
  grid_->setObjectName(QStringLiteral("GridReport"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->hide();
  grid_->setWordWrap(false);
  QStringList titles;
  for (int i = 0; i < kColumns; ++i) titles << Text(kFirstColumn + i);
  grid_->setHorizontalHeaderLabels(titles);
  grid_->horizontalHeader()->setStretchLastSection(true);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("LabelSummary"));
  const OkCancelRow buttons = MakeOkCancelRow(this);
  import_ = buttons.ok;
  import_->setObjectName(QStringLiteral("CommandImport"));
  import_->setText(Text(kImport));
  cancel_ = buttons.cancel;
  cancel_->setText(Text(kCancel));
  connect(import_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  auto* foot = new QHBoxLayout;
  foot->addWidget(summary_, 1);
  foot->addLayout(buttons.layout);
  layout->addLayout(foot);

  Fill(report);
  // Import is enabled, and made the default button, only when at least one row can be stored;
  // otherwise only Cancel leads anywhere.
  import_->setEnabled(report.AnyStored());
  import_->setDefault(report.AnyStored());
  resize(900, 480);
}

QString FrmImportPreview::Text(int number) const {
  return QString::fromStdString(texts_.Text(number));
}

QString FrmImportPreview::NoteText(const core::ImportNote& note) const {
  // The pattern comes from the text source by the note's kind. An empty pattern falls back to the
  // core's own wording; otherwise the note's values are filled into the pattern.
  const std::string pattern = texts_.Text(core::NoteTextId(note.kind));
  return FromFile(pattern.empty() ? core::NoteText(note) : core::FillNote(pattern, note));
}

void FrmImportPreview::Fill(const core::ImportReport& report) {
  grid_->setRowCount(static_cast<int>(report.rows.size()));
  for (int r = 0; r < grid_->rowCount(); ++r) {
    const core::RowReport& row = report.rows[static_cast<std::size_t>(r)];
    QStringList notes;
    for (const auto& note : row.notes) notes << NoteText(note);
    const QString cells[kColumns] = {QString::number(row.line),
                                     FromFile(row.location),
                                     FromFile(row.name),
                                     FromFile(row.frequency),
                                     Text(kFirstStatus + static_cast<int>(row.status)),
                                     notes.join(QStringLiteral("; "))};
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      // Rejected and adjusted rows tint every cell of the row; accepted rows keep the grid's own
      // background.
      if (row.status == core::RowStatus::Rejected) item->setBackground(kRejectedColor);
      if (row.status == core::RowStatus::Adjusted) item->setBackground(kAdjustedColor);
      // The Details cell joins the notes with "; " on one line, and its tooltip lists them one per
      // line, so notes the column cuts off can still be read.
      if (c == kDetailsColumn) item->setToolTip(notes.join(QLatin1Char('\n')));
      grid_->setItem(r, c, item);
    }
  }
  grid_->resizeColumnsToContents();
  // Counts go in the order accepted, adjusted, rejected, so the text's %1, %2 and %3 follow that
  // order; for example, 12 accepted, 3 adjusted and 1 rejected fill 12, 3, 1.
  summary_->setText(Text(kSummary)
                        .arg(report.Count(core::RowStatus::Accepted))
                        .arg(report.Count(core::RowStatus::Adjusted))
                        .arg(report.Count(core::RowStatus::Rejected)));
}

}  // namespace veltro::app
