#pragma once
// The session's reply timer (150 ms). Single-shot: once started it expires at
// most once, and the owner then calls Session::OnTimerExpired. Starting a
// running timer restarts it; stopping a stopped timer does nothing.
namespace veltro::core {

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void Start(int milliseconds) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
};

}  // namespace veltro::core
