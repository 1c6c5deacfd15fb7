// Document files from disk: any bytes are either refused or give a document
// that saves, lists and encodes without harm, and saving is stable.
#include <cstddef>
#include <cstdint>

#include "core/document/document_dump.h"
#include "core/document/document_file.h"
#include "core/document/image_codec.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltro::core;
  const Bytes bytes(data, data + size);
  auto parsed = ParseDocument(bytes);
  if (!parsed) return 0;

  // What a document saves as reads back as the same document.
  const Bytes saved = SerializeDocument(*parsed);
  auto again = ParseDocument(saved);
  VELTRO_FUZZ_CHECK(again.has_value());
  VELTRO_FUZZ_CHECK(SerializeDocument(*again) == saved);

  Workspace ws;
  ws.document = *parsed;
  (void)DocumentAsText(ws);
  (void)DocumentAsJson(ws);
  if (EncodeImage(ws)) DecodeImage(ws);
  return 0;
}
