/*
 * Builds the about box in code: the icon on the left spans the three text rows of a grid, then
 * come a separator, the disclaimer and licence, and OK on the right. Every text is set in
 * ChangShowByLanguage, which the constructor calls once all widgets exist; calling it again
 * refreshes them after a language change.
 */
#include "app/dialogs/frm_about.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "app/widgets/program_icon.h"

namespace veltro::app {

namespace {
// Plain text shows the language text literally, never as rich text; word wrap lets long texts fit
// the 440-pixel minimum width.
QLabel* MakeLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}
}  // namespace

frmAbout::frmAbout(const core::TextSource& texts, QWidget* parent) : QDialog(parent), texts_(texts) {
  setObjectName(QStringLiteral("frmAbout"));
  setModal(true);

  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setPixmap(ProgramIcon().pixmap(64, 64));
  image1_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  lblTitle_ = MakeLabel(this, "lblTitle");
  QFont titleFont = lblTitle_->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
  titleFont.setBold(true);
  lblTitle_->setFont(titleFont);
  lblVersion_ = MakeLabel(this, "lblVersion");
  lblDescription_ = MakeLabel(this, "lblDescription");
  lblDisclaimer_ = MakeLabel(this, "lblDisclaimer");
  // One font at 90 % of the default size, shared by the disclaimer and the licence.
  QFont small = lblDisclaimer_->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  lblDisclaimer_->setFont(small);
  lblLicense_ = MakeLabel(this, "lblLicense");
  lblLicense_->setFont(small);
  cmdOK_ = new QPushButton(this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  // The icon takes column 0 across rows 0 to 2, and only column 1 stretches, so the texts take any
  // extra width.
  grid->addWidget(image1_, 0, 0, 3, 1);
  grid->addWidget(lblTitle_, 0, 1);
  grid->addWidget(lblVersion_, 1, 1);
  grid->addWidget(lblDescription_, 2, 1);
  grid->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(6);
  layout->addWidget(line);
  layout->addWidget(lblDisclaimer_);
  layout->addWidget(lblLicense_);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  setMinimumWidth(440);

  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
  // Must come after every label and the button exist, since it sets text on each of them.
  ChangShowByLanguage();
  // Made the default button so that Enter presses OK, and given focus so that the dialog opens
  // ready for it.
  cmdOK_->setDefault(true);
  cmdOK_->setFocus();
}

void frmAbout::ChangShowByLanguage() {
  setWindowTitle(TextOf(texts_, kCaption));
  lblTitle_->setText(TextOf(texts_, kTitle));
  lblVersion_->setText(TextOf(texts_, kVersion));
  lblDescription_->setText(TextOf(texts_, kDescription));
  lblDisclaimer_->setText(TextOf(texts_, kDisclaimer));
  lblLicense_->setText(TextOf(texts_, kLicense));
  cmdOK_->setText(TextOf(texts_, kOk));
}

}  // namespace veltro::app
