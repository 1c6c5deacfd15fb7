/*
 * Parses frame lists for the simulator's fault options and chooses one fault per frame.
 * ParseFrameList turns a comma-separated list of numbers and ranges into a set. Decide checks a
 * frame against the sets in a fixed order: drop first (silent, the drop list, then the random
 * rate), then repeat request, corrupt and wrong address.
 */
#include "sim/fault_plan.h"

#include <charconv>

namespace veltro::sim {

namespace {
std::optional<long> ParseCount(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number of at least 1: "5x", "", "0" and "-3" all give nullopt.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}
}  // namespace

std::string_view FaultName(Fault fault) {
  switch (fault) {
    case Fault::None:
      return "none";
    case Fault::Drop:
      return "drop";
    case Fault::RepeatRequest:
      return "repeat-request";
    case Fault::Corrupt:
      return "corrupt";
    case Fault::WrongAddress:
      return "wrong-address";
  }
  return "?";
}

std::optional<std::set<long>> ParseFrameList(std::string_view text) {
  std::set<long> frames;
  while (!text.empty()) {
    const auto comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const auto dash = item.find('-');
    const auto first = ParseCount(item.substr(0, dash));
    // For "130-133" first is 130 and last is 133; without a dash last repeats first, so "5" adds
    // just 5, while "4-" fails on its empty end.
    const auto last = dash == std::string_view::npos ? first : ParseCount(item.substr(dash + 1));
    // A range wider than any session is a typing error, not a plan.
    if (!first || !last || *last < *first || *last - *first > 100000) return std::nullopt;
    for (long n = *first; n <= *last; ++n) frames.insert(n);
  }
  if (frames.empty()) return std::nullopt;
  return frames;
}

Fault FaultPlan::Decide(long frameNumber, bool isWrite, bool isRead) {
  if (silent || drop.count(frameNumber)) return Fault::Drop;
  if (dropRate > 0) {
    // Drawn for every frame so a seed gives the same pattern on every run.
    const double draw = static_cast<double>(random_()) / 4294967296.0;
    if (draw < dropRate) return Fault::Drop;
  }
  if (isWrite && repeatRequest.count(frameNumber)) return Fault::RepeatRequest;
  if (corrupt.count(frameNumber)) return Fault::Corrupt;
  if (isRead && wrongAddress.count(frameNumber)) return Fault::WrongAddress;
  return Fault::None;
}

}  // namespace veltro::sim
