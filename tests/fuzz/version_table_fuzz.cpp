// Version.ini as any installation may hold it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/document/version_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltro::core;
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  // Every result is thrown away, so only crashes and hangs count; substr(0, 8) clamps to the
  // input's length, so even empty input reaches ShowVersion and IsVersionTag.
  const VersionTable table = VersionTable::FromProfileText(content);
  (void)table.VersionHandled("V100", "V100");
  (void)table.HandlerFolder("V100");
  (void)ShowVersion(content.substr(0, 8));
  (void)IsVersionTag(content.substr(0, 8));
  return 0;
}
