/*
 * Turns a PortProblem into the user's language: each kind maps to a language text number, and the
 * text's %1, %2 and %3 take the device, a second value and the login name.
 */
#include "core/link/port_problem.h"

namespace veltro::core {

namespace {

int TextNumber(PortProblem::Kind kind) {
  switch (kind) {
    case PortProblem::Kind::Missing:
      return 32001;
    case PortProblem::Kind::Busy:
      return 32002;
    case PortProblem::Kind::NoAccess:
      return 32003;
    case PortProblem::Kind::NoAccessJoinGroup:
      return 32004;
    case PortProblem::Kind::NoAccessLogInAgain:
      return 32005;
    case PortProblem::Kind::Other:
      return 32006;
    case PortProblem::Kind::NoDevice:
      return 32007;
    case PortProblem::Kind::None:
      break;
  }
  // 0 marks None and tells DescribePortProblem there is nothing to say.
  return 0;
}

// Replaces every %1, %2 and %3 of the text.
std::string Fill(std::string text, const std::string (&values)[3]) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' followed by anything other than 1 to 3 is copied as is; inserted values are not
    // searched again, so a device name holding "%2" stays literal.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3') {
      out += values[text[i + 1] - '1'];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string DescribePortProblem(const TextSource& texts, const PortProblem& problem) {
  const int number = TextNumber(problem.kind);
  if (number == 0) return "";
  // Without a login name the text shows "$USER" literally, for the user to type as is.
  const std::string user = problem.user.empty() ? "$USER" : problem.user;
  // %2 is the serial layer's words for Other and the owning group for every other kind.
  const std::string second = problem.kind == PortProblem::Kind::Other ? problem.detail : problem.group;
  std::string text = texts.Text(number);
  // A language file without these texts still says which device it was.
  if (text.empty()) return problem.device + (problem.detail.empty() ? "" : ": " + problem.detail);
  return Fill(std::move(text), {problem.device, second, user});
}

}  // namespace veltro::core
