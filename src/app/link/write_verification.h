#pragma once
// "Verify after writing" for the single-radio write: the radio is read back
// into a document of its own (the open one is not touched), with the
// progress window, and compared with the image that was sent.
#include <optional>
#include <string>

#include "core/common/text_source.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"

class QWidget;

namespace veltro::app {

// Waits (with the event loop running) until the read-back is over. nullopt
// when the radio holds what `written.image` holds, else why not, one line.
std::optional<std::string> ReadBackAndCompare(const core::Workspace& written, const std::string& device,
                                              const std::string& password, const core::TextSource& texts,
                                              const core::VersionTable& versions, QWidget* progressParent);

}  // namespace veltro::app
