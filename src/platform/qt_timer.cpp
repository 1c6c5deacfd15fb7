#include "platform/qt_timer.h"

namespace veltro::platform {

QtTimer::QtTimer(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  // The reply time-out is short (150 ms); a coarse timer could be 5% late.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (handler_) handler_();
  });
}

void QtTimer::Start(int milliseconds) {
  timer_.start(milliseconds);
}

void QtTimer::Stop() {
  timer_.stop();
}

bool QtTimer::IsActive() const {
  return timer_.isActive();
}

}  // namespace veltro::platform
