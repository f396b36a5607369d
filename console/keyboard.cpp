#include "console/keyboard.h"

#include "console/console.h"
#include "console/cp862.h"

#include <array>

namespace kestomar {

namespace {

constexpr std::array<std::uint8_t, 256> buildLayout() {
    std::array<std::uint8_t, 256> map{};
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<std::uint8_t>(i);
    // Letters from alef to tav, in code order.
    constexpr const char* letterKeys = "tcdsvuzjyhlfkonibxg;p.mera,";
    for (std::uint8_t i = 0; letterKeys[i] != 0; ++i) {
        map[static_cast<std::uint8_t>(letterKeys[i])] = static_cast<std::uint8_t>(0x80 + i);
    }
    map['/'] = '.';
    map['\''] = ',';
    map['q'] = '/';
    map['w'] = '\'';
    map['`'] = ';';
    return map;
}

constexpr std::array<std::uint8_t, 256> layout = buildLayout();

} // namespace

std::uint8_t mapHebrewKey(std::uint8_t key) {
    return layout[key];
}

std::uint8_t HebrewLayout::map(std::uint8_t key) {
    if (isHebrewLetter(key)) {
        systemTypesHebrew_ = true;
        return key;
    }
    // Only the small letters tell: a Hebrew system layout gives the capitals
    // too, with Shift.
    if (key >= 'a' && key <= 'z') {
        systemTypesHebrew_ = false;
    } else if (systemTypesHebrew_ && key < 0x80 && layout[key] != key) {
        return key; // punctuation where the player's own layout has it
    }
    return mapHebrewKey(key);
}

std::uint8_t readHebrewKey(Console& console) {
    return console.keyboardLayout.map(console.readKey());
}

} // namespace kestomar
