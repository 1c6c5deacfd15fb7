// The 512-byte radio information block as any radio may send it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/document/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltro::core;
  Workspace ws;
  ws.infoBlock.fill(0xFF);
  std::copy_n(data, std::min<std::size_t>(size, ws.infoBlock.size()), ws.infoBlock.begin());
  DecodeInfoBlock(ws);
  return 0;
}
