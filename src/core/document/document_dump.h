#pragma once
// The whole document as readable text or as one JSON object (veltro-cli show).
// Both list the model and band, the version tag, ChannelCount, the used
// channels sorted by channel number with every field, the FM slots, the test
// frequencies and every settings field under its own name.
#include <functional>
#include <string>

#include "core/document/dump_tree.h"
#include "core/document/workspace.h"

namespace veltro::core {

// Readable name of a tone index 0..1074 (the dump itself marks any other
// index as invalid).
using ToneNamer = std::function<std::string(int toneIndex)>;

// "off", CTCSS as its tone number ("CT12"), DCS as its octal code with N or I
// ("D023N", "D023I").
std::string ToneShortName(int toneIndex);

// The named tree both listings are made from.
DumpNode DocumentTree(const RadioDocument& doc, const ToneNamer& toneName = ToneShortName);

// Aligned, human-readable listing. Text bytes outside printable ASCII are
// shown as \xNN, so the output is plain ASCII.
std::string DocumentAsText(const Workspace& ws, const ToneNamer& toneName = ToneShortName);

// One JSON object whose keys are the field names. Text bytes above 127 are
// escaped as \u00XX (their Latin-1 reading), so the output is valid UTF-8.
std::string DocumentAsJson(const Workspace& ws, const ToneNamer& toneName = ToneShortName);

}  // namespace veltro::core
