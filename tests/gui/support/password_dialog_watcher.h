#pragma once
// Watches for the password dialog while a session runs: the first one that
// shows is handed to `answer`; any further one (a fault) is counted and
// closed, so a test can tell one prompt from two.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <utility>

namespace veltro::test {

class PasswordDialogWatcher {
 public:
  explicit PasswordDialogWatcher(std::function<void(QDialog&)> answer) : answer_(std::move(answer)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
  }

  // How many password dialogs have shown so far.
  int dialogs() const { return dialogs_; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const bool open = dialog && dialog->objectName() == QStringLiteral("FrmPassWord") && dialog->isVisible();
    if (!open || answering_) {
      answering_ = open;
      return;
    }
    answering_ = true;
    if (++dialogs_ > 1) return dialog->reject();
    answer_(*dialog);
  }

  std::function<void(QDialog&)> answer_;
  QTimer poll_;
  int dialogs_ = 0;
  bool answering_ = false;
};

}  // namespace veltro::test
