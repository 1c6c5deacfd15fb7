/*
 * Splits one command's words in a single pass into positional words, options with values and
 * flags; Value and Values then read back what Parse stored, and a word that looks like an unknown
 * option fails the whole parse.
 */
#include "cli/cli_args.h"

namespace veltro::cli {

std::optional<Args> Args::Parse(const std::vector<std::string>& words, const std::set<std::string>& valueOptions,
                                const std::set<std::string>& flagOptions, std::string& error) {
  Args args;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A dash followed by a digit or "." is a negative number such as "-5" or "-.5" and stays
    // positional, as does a lone "-".
    if (word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') && word[1] != '.') {
      if (valueOptions.count(word)) {
        if (i + 1 >= words.size()) {
          error = "option " + word + " needs a value";
          return std::nullopt;
        }
        // The next word is taken as the value even when it starts with "-"; a repeated option
        // appends, so "--to A --to B" stores both.
        args.values_[word].push_back(words[++i]);
      } else if (flagOptions.count(word)) {
        args.flags_.insert(word);
      } else {
        error = "unknown option " + word;
        return std::nullopt;
      }
    } else {
      args.positional_.push_back(word);
    }
  }
  return args;
}

std::optional<std::string> Args::Value(const std::string& option) const {
  const auto it = values_.find(option);
  if (it == values_.end()) return std::nullopt;
  // Each stored list holds at least one value, because a key is created only by push_back.
  return it->second.back();
}

std::vector<std::string> Args::Values(const std::string& option) const {
  const auto it = values_.find(option);
  return it == values_.end() ? std::vector<std::string>() : it->second;
}

}  // namespace veltro::cli
