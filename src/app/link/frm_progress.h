#pragma once
// FrmProgress: the modal progress window of a read or write. It blocks the
// rest of the program while the session runs but not the event loop that
// drives the session. Its Cancel button and its close box ask the session
// to end (cancelRequested); the window itself closes only when the session
// has finished. Escape does nothing.
#include <QDialog>

#include "core/common/text_source.h"
#include "core/document/workspace.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltro::app {

class FrmProgress : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaptionBase = 9026;  // + operation: 9027 read, 9028 write
  static constexpr int kLabel = 9029;
  static constexpr int kCancelButton = 9018;

  FrmProgress(const core::TextSource& texts, core::LinkOperation operation, QWidget* parent = nullptr);

  void ChangShowByLanguage();
  // Bar and percentage label; values outside 0..100 are held at the nearest end.
  void SetProgressValue(int percent);
  int value() const;
  QString percentText() const;

  // The session is over: the window may close now.
  void Finish();

  QPushButton* CommandCancel = nullptr;

 signals:
  // The user wants the transfer to end (Cancel or the close box).
  void cancelRequested();

 protected:
  void RequestCancel();
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  const core::TextSource& texts_;
  core::LinkOperation operation_;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QProgressBar* progressBar1_ = nullptr;
  bool finished_ = false;
};

}  // namespace veltro::app
