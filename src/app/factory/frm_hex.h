#pragma once
// FrmHex: the developer's view of the memory image exactly as a write would
// send it, 48 lines of 16 bytes at a time: TextAddr holds the addresses,
// TextEprom the bytes, the scroll bar VScroll1 the first line shown (0..272;
// an arrow moves one line, the track a page; a dragged thumb counts when it
// is released). Command1 exports the raw 5120 bytes. The window takes the
// image it is given when it opens; its captions are fixed texts.
#include <QDate>
#include <QDialog>

#include "core/common/file_store.h"
#include "core/common/prompter.h"
#include "core/common/text_source.h"
#include "core/document/radio_image.h"

class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace veltro::app {

class FileDialogs;

struct HexViewServices {
  const core::TextSource& texts;
  FileDialogs& fileDialogs;
  core::FileStore& files;
  core::Prompter& prompter;
  // The day the export name is made of.
  QDate today;
};

class FrmHex : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kExportFailed = 37004;

  FrmHex(HexViewServices services, const core::RadioImage& image, QWidget* parent = nullptr);

  QPlainTextEdit* TextAddr() const { return textAddr_; }
  QPlainTextEdit* TextEprom() const { return textEprom_; }
  QScrollBar* VScroll1() const { return vScroll1_; }
  // The file name the export proposes.
  QString ExportPresetName() const;

 private:
  void ShowListing(int firstLine);
  void Command1_Click();

  HexViewServices services_;
  const core::RadioImage image_;
  QPlainTextEdit* textAddr_ = nullptr;
  QPlainTextEdit* textEprom_ = nullptr;
  QScrollBar* vScroll1_ = nullptr;
  QPushButton* command1_ = nullptr;
};

}  // namespace veltro::app
