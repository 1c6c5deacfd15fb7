/*
 * Shows the memory image as a paged hex listing and exports it as a raw file. The constructor
 * builds the address box, the byte box, the scroll bar and the export button, sizes the boxes from
 * font metrics and shows the first page. After that, each settled scroll-bar value refills both
 * boxes through ShowListing, always from the dialog's own copy of the image. The export proposes a
 * name made from the services' day and writes the image bytes unchanged.
 */
#include "app/factory/frm_hex.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/dialogs/dialog_support.h"
#include "app/shell/file_dialogs.h"
#include "core/factory/hex_listing.h"

namespace veltro::app {

namespace {

// A fixed-pitch font with no wrapping keeps each address line level with its byte line and the
// byte columns aligned.
QPlainTextEdit* ListingBox(const QString& name, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The scroll bar beside them moves the listing; the boxes never scroll themselves.
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  return box;
}

}  // namespace

FrmHex::FrmHex(HexViewServices services, const core::RadioImage& image, QWidget* parent)
    : QDialog(parent), services_(services), image_(image) {
  setObjectName(QStringLiteral("FrmHex"));
  setModal(true);
  setWindowTitle(QStringLiteral("Eprom Hex"));

  textAddr_ = ListingBox(QStringLiteral("TextAddr"), this);
  textEprom_ = ListingBox(QStringLiteral("TextEprom"), this);
  vScroll1_ = new QScrollBar(Qt::Vertical, this);
  vScroll1_->setObjectName(QStringLiteral("VScroll1"));
  command1_ = new QPushButton(QString::fromUtf8("输出到2进制文件"), this);
  command1_->setObjectName(QStringLiteral("Command1"));

  const int lines = core::HexLineCount(image_.size());
  const int shown = std::min(core::kHexLinesPerPage, lines);
  // When the whole listing fits on one page the bar is hidden. Otherwise its maximum is lines
  // minus one page, so the last value shows the final page: 320 lines at 48 a page give 0..272.
  if (core::kHexLinesPerPage >= lines) {
    vScroll1_->hide();
  } else {
    vScroll1_->setRange(0, lines - core::kHexLinesPerPage);
    vScroll1_->setSingleStep(1);
    vScroll1_->setPageStep(core::kHexLinesPerPage);
  }
  // A dragged thumb moves the listing when it is let go.
  vScroll1_->setTracking(false);
  connect(vScroll1_, &QScrollBar::valueChanged, this, &FrmHex::ShowListing);
  connect(command1_, &QPushButton::clicked, this, &FrmHex::Command1_Click);

  // Tall enough for one page of the listing and wide enough for a line.
  const QFontMetrics metrics(textEprom_->font());
  // The frame allowance is both frame edges plus 8 pixels of margin.
  const int frame = 2 * textEprom_->frameWidth() + 8;
  textAddr_->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("0000")) + frame);
  textEprom_->setMinimumWidth(metrics.horizontalAdvance(QString::fromStdString(core::HexBytesText(image_, 0))) + frame);
  // The height uses `shown`, so an image shorter than a page gets a shorter box.
  textEprom_->setMinimumHeight(metrics.lineSpacing() * shown + frame);

  auto* layout = new QGridLayout(this);
  // No gap between the columns, so the address and byte boxes read as one listing.
  layout->setHorizontalSpacing(0);
  layout->addWidget(textAddr_, 0, 0);
  layout->addWidget(textEprom_, 0, 1);
  layout->addWidget(vScroll1_, 0, 2);
  layout->addWidget(command1_, 1, 0, 1, 3, Qt::AlignHCenter);

  // The first page is filled directly, because the bar starts at 0 and sends no valueChanged for
  // it.
  ShowListing(0);
}

// Both texts come from the same page, so each address stays beside its 16 bytes.
void FrmHex::ShowListing(int firstLine) {
  const core::HexPage page = core::HexListingPage(image_, firstLine, core::kHexLinesPerPage, "\n");
  textAddr_->setPlainText(QString::fromStdString(page.addresses));
  textEprom_->setPlainText(QString::fromStdString(page.bytes));
}

QString FrmHex::ExportPresetName() const {
  // Uses the day fixed in the services when the dialog was made, not a fresh reading of the clock.
  const QDate& day = services_.today;
  return QString::fromStdString(core::HexExportPresetName(day.year(), day.month(), day.day()));
}

void FrmHex::Command1_Click() {
  // No filter and no extension of the dialog's own: the name is the user's.
  const auto chosen = services_.fileDialogs.SaveFileName(this, QString(), ExportPresetName());
  // A cancelled save dialog writes nothing.
  if (!chosen) return;
  const auto written = services_.files.WriteAtomic(chosen->toStdString(), core::Bytes(image_.begin(), image_.end()));
  if (written) return;
  core::Prompt prompt;
  prompt.textId = kExportFailed;
  // The prompt puts the failure text first and the store's detail on the next line.
  prompt.text = services_.texts.Text(kExportFailed) + "\n" + written.error().context;
  prompt.icon = core::Icon::Warning;
  services_.prompter.Ask(prompt);
}

}  // namespace veltro::app
