#pragma once
// Every language text number the program asks for, as ranges. The language
// files must hold a text for each; a test checks both files against it.
#include <span>

namespace veltro::core {

struct TextNumberRange {
  int first;
  int last;  // inclusive
};

inline constexpr TextNumberRange kTextNumberRanges[] = {
    // Msg: messages and the standard button captions
    {9001, 9010},
    {9012, 9012},
    {9014, 9014},
    {9016, 9019},
    {9021, 9021},
    {9023, 9023},
    {9025, 9032},
    {9060, 9065},
    // Menu
    {10000, 10006},
    {10100, 10101},
    {10200, 10212},
    {10300, 10303},
    {10400, 10403},
    {10500, 10503},
    {10600, 10602},
    {10700, 10703},
    {10800, 10808},
    // ToolBar
    {11000, 11007},
    {11010, 11016},
    // Main: title, tree, status and caption texts
    {12000, 12013},
    // Model dialog
    {13000, 13002},
    // Channel grid
    {14001, 14023},
    {14100, 14100},
    // Channel edit window (its lists also serve the batch window)
    {15000, 15051},
    {15100, 15100},
    // Optional features
    {16000, 16085},
    {16200, 16201},
    {16300, 16301},
    {16400, 16400},
    {16501, 16502},
    // FM broadcast channels
    {17000, 17002},
    // DTMF
    {18000, 18000},
    {18002, 18019},
    {18030, 18030},
    {18040, 18048},
    // Power-on message
    {20000, 20000},
    // Radio information
    {21000, 21016},
    // Port dialog
    {22000, 22002},
    // Language and password dialogs
    {23000, 23003},
    {23100, 23101},
    // About box
    {24000, 24005},
    // Paste / delete confirmation and the preferences dialog
    {25000, 25011},
    // Batch channel set (26030 and 26031 also in the alert window)
    {26000, 26008},
    {26010, 26031},
    {26040, 26046},
    {26050, 26060},
    {26099, 26099},
    // Alert settings
    {27000, 27011},
    {27030, 27038},
    // Scan settings
    {28000, 28012},
    {28030, 28035},
    // Key settings and the 26 key-function names
    {29000, 29010},
    {29040, 29065},
    // 31000: reliability: files, disks and settings
    {31001, 31002},
    // 32000: installation, ports and cable access
    {32000, 32007},
    {32010, 32017},
    // 33000: several radios, verification and comparison
    {33000, 33029},
    // 34000: channel interchange and printing
    {34000, 34026},
    {34100, 34117},
    {34200, 34206},
    // 35000: everyday use: undo, shortcuts, transfers
    {35000, 35005},
    // 36000: settings editors
    {36000, 36000},
    // 37000: factory tools
    {37001, 37004},
};

inline constexpr std::span<const TextNumberRange> TextNumberRanges() {
  return kTextNumberRanges;
}

}  // namespace veltro::core
