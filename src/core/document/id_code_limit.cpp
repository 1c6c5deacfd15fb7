#include "core/document/id_code_limit.h"

#include <algorithm>

namespace veltro::core {

bool ApplyIdCodeLimit(RadioDocument& doc) {
  const Int16 limit = doc.RadioSettings.Dtmf.DtmfSignalling != 0 ? 3 : 10;
  const int used = std::clamp<int>(doc.ChannelCount, 0, kChannelCapacity);
  bool changed = false;
  for (int position = 1; position <= used; ++position) {
    ChannelRecord& r = doc.Channel(position);
    if (r.IdCodeMaxLen == limit) continue;
    r.IdCodeMaxLen = limit;
    // Only a code the new limit cannot hold is replaced; a longer code is
    // fine when the limit grows to 10.
    if (static_cast<int>(r.IdCode.Cut().size()) > limit) r.IdCode.Set("000");
    changed = true;
  }
  return changed;
}

}  // namespace veltro::core
