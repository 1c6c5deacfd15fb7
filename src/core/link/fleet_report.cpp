/*
 * Builds the one-line texts of a fleet session: the radio's identity, the result line per port, a
 * failure message on one line, and the file name for a document read from a port.
 */
#include "core/link/fleet_report.h"

#include "core/document/catalogue.h"

namespace veltro::core {

std::string RadioIdentityText(const RadioIdentity& identity) {
  if (identity.RadioModelId.empty() && identity.RadioVersion.empty()) return "";
  const std::string model = ModelDisplayName(identity.RadioModelId);
  // An unknown band code falls back to its number, e.g. "band 7"; an unknown model keeps the raw
  // id.
  std::string band = BandText(identity.RadioBandCode);
  if (band.empty()) band = "band " + std::to_string(identity.RadioBandCode);
  return (model.empty() ? identity.RadioModelId : model) + " / " + band + " / " + identity.RadioVersion;
}

std::string RadioResultLine(const std::string& port, const RadioIdentity& identity, bool success,
                            const std::string& failure) {
  std::string radio = RadioIdentityText(identity);
  if (radio.empty()) radio = "no answer";
  return port + "  " + radio + "  " + (success ? std::string("OK") : "FAILED: " + failure);
}

std::string OutcomeMessage(const TextSource& texts, const SessionOutcome& outcome, const std::string& cancelled) {
  // Composed text wins; the language text of messageId is used only when none was composed, and
  // "message N" when the language file lacks it.
  std::string text = outcome.text.empty() && outcome.messageId != 0 ? texts.Text(outcome.messageId) : outcome.text;
  if (text.empty() && outcome.messageId != 0) text = "message " + std::to_string(outcome.messageId);
  if (text.empty()) return cancelled;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // CR LF becomes a single space; a lone CR or LF each becomes one.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += (text[i] == '\r' || text[i] == '\n') ? ' ' : text[i];
  }
  return line;
}

std::string FleetDocumentName(const std::string& port, const std::string& timestamp) {
  std::string name = port.rfind("/dev/", 0) == 0 ? port.substr(5) : port;
  for (char& c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!plain) c = '-';
  }
  // Never a hidden file or a name of dots only.
  const auto first = name.find_first_not_of("-.");
  // An empty port also ends here and becomes "radio".
  name = first == std::string::npos ? "radio" : name.substr(first);
  return name + "-" + timestamp + ".dat";
}

}  // namespace veltro::core
