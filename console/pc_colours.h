// The PC attribute byte's colours in terminal terms. The PC numbers its
// eight base colours blue-green-red, the terminal red-green-blue.
#pragma once

#include <cstdint>

namespace kestomar {

// ANSI colour number 0..15 of a PC colour number 0..15.
constexpr int ansiColourOf(int pcColour) {
    constexpr int base[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return base[pcColour & 7] + (pcColour & 8);
}

constexpr int foregroundOf(std::uint8_t attribute) {
    return attribute & 0x0F;
}
constexpr int backgroundOf(std::uint8_t attribute) {
    return (attribute >> 4) & 0x07;
}
constexpr bool blinks(std::uint8_t attribute) {
    return (attribute & 0x80) != 0;
}

} // namespace kestomar
