// Writes the document templates of the Init folder (NB2749_0.dat for
// 400 - 470 MHz, NB2749_8.dat for 136 - 174 MHz) from the core's own record
// layout, so the installed templates always match the document format.
//   veltro-make-templates OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/channels/channel_records.h"
#include "core/common/numeric_text.h"
#include "core/document/catalogue.h"
#include "core/document/document_file.h"
#include "core/document/new_document.h"
#include "core/document/version_table.h"

namespace {

using namespace veltro::core;

// Sixteen channels 125 kHz apart from the middle of the band: channel 1 is
// the one a new document keeps, all sixteen come back with Initialize.
constexpr int kFactoryChannels = 16;
constexpr double kChannelSpacingMHz = 0.125;

void FactorySettings(RadioDocument& doc) {
  OptFeatRecord& opt = doc.RadioSettings.OptFeat;
  opt.SquelchLevel = 3;
  opt.Backlight = 1;
  opt.BatterySave = 1;
  opt.VoicePrompt = 1;
  opt.KeyBeep = 1;
  opt.BeepVolume = 2;
  opt.Tot = 60;
  opt.VoxLevel = 0;
  opt.VoxDelay = 1;

  DtmfSet& dtmf = doc.RadioSettings.Dtmf;
  dtmf.DtmfRate = 2;
  dtmf.FirstDigitTime = 2;
  dtmf.StarHashTime = 2;
  // The initial values leave these four codes alone: the template defines them.
  for (DtmfCode* code : {&dtmf.BotCode, &dtmf.EotCode, &dtmf.StunCode, &dtmf.KillCode}) {
    code->CodeLen = 0;
    code->Digits.SetWithNul("");
  }
}

RadioDocument FactoryTemplate(int bandCode) {
  Workspace ws;
  ws.current.CurModelName = kModelId;
  ws.current.CurBandText = BandText(bandCode);
  UpdateBandEdges(ws.current);
  ws.document.DocVersion.Set(kProgramVersion);

  InitSettings(ws.document);
  FactorySettings(ws.document);
  InitFm(ws.document);
  InitChannels(ws);
  const double first = (ws.current.BandLowMHz + ws.current.BandHighMHz) / 2;
  for (int ch = 2; ch <= kFactoryChannels; ++ch) {
    NewChannelRecord(ws, ch, FormatFixed(first + (ch - 1) * kChannelSpacingMHz, 5));
  }
  InitTestFreqs(ws);
  CurrentToModel(ws);
  return ws.document;
}

bool WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: veltro-make-templates OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const std::string& bandText : BandsOfModel(kModelId)) {
    const int code = BandCode(bandText);
    const auto path = folder / (std::string(kModelId) + "_" + std::to_string(code) + ".dat");
    if (!WriteFile(path, SerializeDocument(FactoryTemplate(code)))) {
      std::fprintf(stderr, "veltro-make-templates: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
