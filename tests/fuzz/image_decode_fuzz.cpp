// Radio images (a read, a .bin file): any 5120 bytes decode into a document
// that encodes again, and a second round trip changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/document/document_dump.h"
#include "core/document/document_file.h"
#include "core/document/image_codec.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltro::core;
  Workspace ws;
  ws.image.fill(0xFF);
  std::copy_n(data, std::min<std::size_t>(size, ws.image.size()), ws.image.begin());
  DecodeModelId(ws);
  DecodeImage(ws);
  (void)DocumentAsJson(ws);
  VELTRO_FUZZ_CHECK(ParseDocument(SerializeDocument(ws.document)).has_value());

  if (!EncodeImage(ws)) return 0;
  const RadioImage first = ws.image;
  DecodeImage(ws);
  VELTRO_FUZZ_CHECK(EncodeImage(ws).has_value());
  VELTRO_FUZZ_CHECK(ws.image == first);
  return 0;
}
