// "Find my cable" over port lists that come and go.
#include "core/link/cable_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltro::core {
namespace {

using State = CableFinder::State;
using Devices = std::vector<std::string>;

// One poll of the ports: the fake time in milliseconds since the finder was made, and the device
// names present at that time.
struct Look {
  long long ms;
  Devices present;
};

// The ports present when the search starts, the polls that follow in order, and the state and
// device the finder must end with. The device stays empty while nothing has been chosen.
struct Case {
  const char* name;
  Devices atStart;
  std::vector<Look> looks;
  State expected;
  std::string device;
};

TEST(CableFinder, FollowsThePortsAsTheyComeAndGo) {
  const Devices serial = {"/dev/ttyS0"};
  const Devices withUsb0 = {"/dev/ttyS0", "/dev/ttyUSB0"};
  const Devices withUsb1 = {"/dev/ttyS0", "/dev/ttyUSB1"};
  // The cases fix the settle time. A new port first seen at 500 ms is still Waiting at 1250 but
  // Found at 1500. Of two new ports, the one seen first wins even when both have settled. A port
  // that vanishes before settling gives TakenAway with its name. Once Found, later polls change
  // nothing.
  const Case cases[] = {
      {"plugged in",
       serial,
       {{250, serial}, {500, withUsb0}, {1250, withUsb0}, {1500, withUsb0}},
       State::Found,
       "/dev/ttyUSB0"},
      {"not yet settled", serial, {{500, withUsb0}, {1250, withUsb0}}, State::Waiting, ""},
      {"unplugged and plugged again at the same name",
       withUsb0,
       {{400, serial}, {800, withUsb0}, {1900, withUsb0}},
       State::Found,
       "/dev/ttyUSB0"},
      {"plugged again into another socket",
       withUsb0,
       {{400, serial}, {800, withUsb1}, {1900, withUsb1}},
       State::Found,
       "/dev/ttyUSB1"},
      {"a port present all along is not the cable", withUsb0, {{400, withUsb0}, {5000, withUsb0}}, State::Waiting, ""},
      {"taken away at once", serial, {{250, withUsb0}, {750, serial}}, State::TakenAway, "/dev/ttyUSB0"},
      {"the first of two new ports",
       serial,
       {{250, withUsb1},
        {500, {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"}},
        {1300, {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"}}},
       State::Found,
       "/dev/ttyUSB1"},
      {"nothing within the time", serial, {{29000, serial}, {30000, serial}}, State::NotFound, ""},
      {"an answer is final",
       serial,
       {{250, withUsb0}, {1300, withUsb0}, {1400, serial}, {1600, withUsb1}},
       State::Found,
       "/dev/ttyUSB0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts a fresh finder at time 0, so no state carries over from one case to the
    // next.
    CableFinder finder(c.atStart, 0);
    for (const Look& look : c.looks) finder.Look(look.present, look.ms);
    EXPECT_EQ(finder.state(), c.expected);
    EXPECT_EQ(finder.device(), c.device);
  }
}

}  // namespace
}  // namespace veltro::core
