#pragma once
// The one line per radio of a fleet session (several radios at once):
// which port, which radio answered there, and how it ended.
#include <string>

#include "core/common/text_source.h"
#include "core/link/link_memory.h"
#include "core/link/session_observer.h"

namespace veltro::core {

// "VELTRO-7KT / 400 - 470 MHz / V100" from what the radio reported; "" when
// it never identified itself.
std::string RadioIdentityText(const RadioIdentity& identity);

// "PORT  IDENTITY  OK" on success, "PORT  IDENTITY  FAILED: why" otherwise;
// the identity reads "no answer" when the radio never identified itself.
std::string RadioResultLine(const std::string& port, const RadioIdentity& identity, bool success,
                            const std::string& failure);

// Why a session failed, on one line: the composed text or the language text
// of its message; `cancelled` when it was ended without a message.
std::string OutcomeMessage(const TextSource& texts, const SessionOutcome& outcome, const std::string& cancelled);

// The file name of a document read from the radio on `port` at `timestamp`
// ("20261212-230512"): the port's path without /dev/, every character
// other than letters, digits, '.', '_' and '-' as '-' ("pts-3-20261212-230512.dat").
std::string FleetDocumentName(const std::string& port, const std::string& timestamp);

}  // namespace veltro::core
