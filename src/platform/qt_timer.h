#pragma once
// The session's reply timer over a precise single-shot QTimer.
#include <QObject>
#include <QTimer>
#include <functional>

#include "core/link/timer.h"

namespace veltro::platform {

class QtTimer : public QObject, public core::Timer {
  Q_OBJECT
 public:
  explicit QtTimer(QObject* parent = nullptr);

  void SetExpiryHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  void Start(int milliseconds) override;
  void Stop() override;
  bool IsActive() const override;

 private:
  QTimer timer_;
  std::function<void()> handler_;
};

}  // namespace veltro::platform
