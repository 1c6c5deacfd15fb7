/*
 * Decodes the image into the document, then marks it untitled.
 */
#include "core/link/read_result.h"

#include "core/document/image_codec.h"

namespace veltro::core {

void ApplyReadImage(Workspace& ws) {
  DecodeImage(ws);
  ws.CurFilePath = "new.dat";
  ws.IsUntitled = true;
}

}  // namespace veltro::core
