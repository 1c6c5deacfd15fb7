#pragma once
// The one explicit state object of a running program: the working document
// and everything around it that the operations read and write. main creates
// it and passes it by reference; there are no globals.
#include <string>

#include "core/document/radio_document.h"
#include "core/document/radio_image.h"

namespace veltro::core {

enum class LinkOperation { None = 0, Read = 1, Write = 2, ReadInfo = 3 };

// The current model and band, kept beside the document's ModelInfo.
struct CurrentModel {
  std::string CurModelName = "NB2749";
  std::string CurBandText = "400 - 470 MHz";
  double BandLowMHz = 400;
  double BandHighMHz = 470;
};

// The five user preferences of the channel commands and the transmit column.
struct Preferences {
  bool PasteNoPrompt = false;
  bool PasteInsert = false;
  bool DeleteNoPrompt = false;
  bool DeleteShift = false;
  bool UseOffset = false;
};

struct Workspace {
  RadioDocument document;
  RadioDocument SavedDocument;
  RadioImage image{};
  InfoBlock infoBlock{};
  RadioInfoRecord RadioInfo;
  CurrentModel current;
  FeatureFlags featureFlags{};
  RadioCaps radioCaps{};
  Preferences preferences;

  // The one-record channel clipboard: lives for the whole run, survives new
  // and opened documents; ClipFull is set by Copy and Cut.
  ChannelRecord ChannelClip;
  bool ClipFull = false;

  std::string CurFilePath = "new.dat";
  bool IsUntitled = true;
  bool KeepTemplateChannels = false;
  // The factory test-data mode, decided once at start: the calibration block
  // (document.TestData) then travels with every read, write, open and save.
  bool TestDataMode = false;
  LinkOperation linkOperation = LinkOperation::None;

  // Folders: the program folder holds the templates (Init/) and language
  // files; the root folder holds Version.ini.
  std::string programFolder;
  std::string rootFolder;
};

}  // namespace veltro::core
