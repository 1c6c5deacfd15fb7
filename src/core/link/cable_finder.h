#pragma once
// "Find my cable": the user unplugs the programming cable and plugs it in
// again; the serial device that appears is the cable's. Fed with the list of
// present devices at every look (a few times a second) and the time of the
// look; a device present at the start counts once it has gone away and
// come back (the cable was in already).
//
// A device that appears and is gone again within kSettleMs is not the
// cable's port any more: a braille-display service claims cables with some
// of these chips as they are plugged in and takes the device away. The
// finder reports that instead of choosing a port that no longer exists.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace veltro::core {

class CableFinder {
 public:
  static constexpr long long kSettleMs = 1000;  // a new device that stays this long is the cable
  static constexpr long long kGiveUpMs = 30000;

  enum class State { Waiting, Found, TakenAway, NotFound };

  // present: the devices present when the user asked.
  CableFinder(const std::vector<std::string>& present, long long nowMs);

  // One look at the devices present now.
  State Look(const std::vector<std::string>& present, long long nowMs);

  State state() const { return state_; }
  // The cable's device (Found) or the one taken away again (TakenAway).
  const std::string& device() const { return device_; }

 private:
  std::set<std::string> known_;                // present before, not yet gone
  std::map<std::string, long long> appeared_;  // new devices and when they appeared
  long long startMs_;
  State state_ = State::Waiting;
  std::string device_;
};

}  // namespace veltro::core
