#include "core/link/cable_finder.h"

#include <algorithm>

namespace veltro::core {

CableFinder::CableFinder(const std::vector<std::string>& present, long long nowMs)
    : known_(present.begin(), present.end()), startMs_(nowMs) {}

CableFinder::State CableFinder::Look(const std::vector<std::string>& present, long long nowMs) {
  if (state_ != State::Waiting) return state_;
  const std::set<std::string> now(present.begin(), present.end());

  // A device that was there and has gone (the cable unplugged) is new when
  // it comes back.
  std::erase_if(known_, [&](const std::string& device) { return !now.contains(device); });

  for (auto it = appeared_.begin(); it != appeared_.end();) {
    if (now.contains(it->first)) {
      ++it;
      continue;
    }
    if (nowMs - it->second < kSettleMs) {
      // Appeared and vanished within the settle time: taken away.
      state_ = State::TakenAway;
      device_ = it->first;
      return state_;
    }
    it = appeared_.erase(it);  // unplugged again after a while: forget it
  }
  for (const std::string& device : now) {
    if (!known_.contains(device) && !appeared_.contains(device)) appeared_.emplace(device, nowMs);
  }
  // The first new device that has stayed long enough; the earliest wins.
  const auto settled = std::min_element(appeared_.begin(), appeared_.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
  if (settled != appeared_.end() && nowMs - settled->second >= kSettleMs) {
    state_ = State::Found;
    device_ = settled->first;
    return state_;
  }
  if (appeared_.empty() && nowMs - startMs_ >= kGiveUpMs) state_ = State::NotFound;
  return state_;
}

}  // namespace veltro::core
