#pragma once
// A new document: fixed initial values, then the installed template of the
// current model and band (Init/<model>_<band code>.dat) loaded over them.
#include <string>

#include "core/document/document_file.h"
#include "core/document/workspace.h"

namespace veltro::core {

// Today as the radio information shows it; the core has no clock, so the
// caller supplies it.
struct TodayDate {
  std::string shortDate;  // in the system's short date format
  int month = 1;          // 1..12
};

enum class NewOutcome {
  Created,     // the working document is the new document
  HandedOver,  // the template belongs to another version, which was started: end this program now
};

// Builds the new working document, sets the saved buffer to it and loads the
// template. The document is untitled ("new.dat").
NewOutcome NewDocument(Workspace& ws, const DocumentIo& io, const TodayDate& today);

// The steps of NewDocument.
void InitSettings(RadioDocument& doc);
// One channel: number 1 in the middle of the current band.
void InitChannels(Workspace& ws);
void InitFm(RadioDocument& doc);
void InitTestFreqs(Workspace& ws);
void InitRadioInfo(Workspace& ws, const TodayDate& today);
// The template of the current model and band over the working document. A
// missing template of this model falls back to the 400 - 470 MHz one, kept
// on the selected band; that fallback reports its errors like a document
// open. Unless ws.KeepTemplateChannels, only channel 1 (or the first record)
// of the template is kept.
NewOutcome LoadTemplate(Workspace& ws, const DocumentIo& io);

// programFolder/Init/<model>_<band code>.dat
std::string TemplatePath(const Workspace& ws, int bandCode);

}  // namespace veltro::core
