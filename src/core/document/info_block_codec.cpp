// The 512-byte radio information block -> RadioInfo. Text bytes are kept as
// they are; the windows decode them for display.
#include <cstddef>

#include "core/document/image_bytes.h"
#include "core/document/image_codec.h"

namespace veltro::core {

namespace {

std::string InfoText(const InfoBlock& block, std::size_t offset, std::size_t size) {
  return CutText(ReadTerminatedText(ConstByteSpan(block).subspan(offset, size)));
}

template <std::size_t N>
void Fill(TextField<N>& field, const InfoBlock& block, std::size_t offset) {
  field.SetWithNul(InfoText(block, offset, N));
}

}  // namespace

void DecodeInfoBlock(Workspace& ws) {
  const InfoBlock& block = ws.infoBlock;
  RadioInfoRecord& info = ws.RadioInfo;
  info.InfoStr3 = ReadTerminatedText(ConstByteSpan(block).subspan(0, 4));
  Fill(info.InfoText8, block, 16);
  Fill(info.InfoText4c, block, 32);
  Fill(info.InfoText2, block, 48);
  Fill(info.InfoText3, block, 64);
  Fill(info.InfoText4, block, 80);
  Fill(info.InfoText96, block, 96);
  for (std::size_t k = 0; k < info.DealerText.size(); ++k) Fill(info.DealerText[k], block, 448 + 16 * k);
}

}  // namespace veltro::core
