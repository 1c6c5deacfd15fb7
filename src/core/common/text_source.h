#pragma once
// Language texts by number; the language file reader implements it.
#include <string>

namespace veltro::core {

class TextSource {
 public:
  virtual ~TextSource() = default;
  // The text of a number in the chosen language; "" when there is none.
  virtual std::string Text(int number) const = 0;
};

}  // namespace veltro::core
