#pragma once
// The command line of one veltro-cli command: positional words, options with
// a value (--port DEV, -o OUT) and flags (--json, --yes).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace veltro::cli {

class Args {
 public:
  // valueOptions: options that take the next word as their value
  // ("-o", "--port"); flagOptions: options without a value. Anything else
  // starting with "-" is a usage error.
  static std::optional<Args> Parse(const std::vector<std::string>& words, const std::set<std::string>& valueOptions,
                                   const std::set<std::string>& flagOptions, std::string& error);

  const std::vector<std::string>& positional() const { return positional_; }
  // The last value given to an option.
  std::optional<std::string> Value(const std::string& option) const;
  // Every value given to an option that may repeat (--port A --port B), in order.
  std::vector<std::string> Values(const std::string& option) const;
  bool Flag(const std::string& option) const { return flags_.count(option) > 0; }

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::vector<std::string>> values_;
  std::set<std::string> flags_;
};

}  // namespace veltro::cli
