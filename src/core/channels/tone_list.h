#pragma once
// The tone value list: its position is the tone index stored in RxTone and
// TxTone. 0 off, 1..50 CTCSS, 51..562 DCS 000..777 normal, 563..1074 inverted.
#include <string>
#include <string_view>
#include <vector>

namespace veltro::core {

inline constexpr int kToneCount = 1075;
inline constexpr int kFirstDcsNormal = 51;
inline constexpr int kFirstDcsInverted = 563;

// The whole list; entry 0 is offText (language text 14013 in the grid,
// 15030 in the edit window).
std::vector<std::string> ToneList(std::string_view offText);

// One entry; offText for 0 and for an index outside the list.
std::string ToneText(int index, std::string_view offText);

}  // namespace veltro::core
