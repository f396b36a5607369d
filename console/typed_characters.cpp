#include "console/typed_characters.h"

#include "console/keyboard.h"

namespace kestomar {

namespace {

constexpr bool isLatinLetter(char32_t ch) {
    return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
}

// The key the game's layout turns into mark, when a key other than mark
// itself does; 0 when none does.
std::uint8_t keyTypingMark(std::uint8_t mark) {
    if (mapHebrewKey(mark) == mark) return 0;
    for (int key = 0x20; key < 0x7F; ++key)
        if (mapHebrewKey(static_cast<std::uint8_t>(key)) == mark)
            return static_cast<std::uint8_t>(key);
    return 0;
}

} // namespace

std::string TypedCharacters::keyBytesOf(char32_t ch) {
    if (ch >= U'\u05D0' && ch <= U'\u05EA') {
        afterHebrew_ = true;
        return std::string(1, static_cast<char>(0x80 + (ch - U'\u05D0')));
    }
    if (ch < 0x20 || ch >= 0x7F) return {};
    if (isLatinLetter(ch)) afterHebrew_ = false;
    auto byte = static_cast<std::uint8_t>(ch);
    if (afterHebrew_) {
        if (std::uint8_t key = keyTypingMark(byte); key != 0) byte = key;
    }
    return std::string(1, static_cast<char>(byte));
}

} // namespace kestomar
