// Byte codes of the keyboard as the program reads them: plain keys arrive as
// their character, extended keys as 0 followed by the PC scan code.
#pragma once

#include <cstdint>

namespace kestomar {

enum Key : std::uint8_t {
    keyExtended = 0,
    keyBreak = 3, // Ctrl-C
    keyBell = 7,
    keyBackspace = 8,
    keyTab = 9,
    keyLineFeed = 10,
    keyEnter = 13,
    keyEscape = 27,
    keySpace = 32,
};

enum ScanCode : std::uint8_t {
    scanF1 = 59,
    scanF2 = 60,
    scanF3 = 61,
    scanF4 = 62,
    scanF5 = 63,
    scanF6 = 64,
    scanF7 = 65,
    scanF8 = 66,
    scanF9 = 67,
    scanF10 = 68,
    scanHome = 71,
    scanUp = 72,
    scanPgUp = 73,
    scanLeft = 75,
    scanRight = 77,
    scanEnd = 79,
    scanDown = 80,
    scanPgDn = 81,
    scanInsert = 82,
    scanDelete = 83,
    scanF11 = 133,
    scanF12 = 134,
};

} // namespace kestomar
