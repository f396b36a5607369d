/*
 * Turns one typed code point into a single key byte, or none.
 */
#include "console/typed_characters.h"

namespace kestomar {

std::string keyBytesOf(char32_t ch) {
    // U+05EA lies 26 after U+05D0, so it becomes 0x9A.
    if (ch >= U'\u05D0' && ch <= U'\u05EA')
        return std::string(1, static_cast<char>(0x80 + (ch - U'\u05D0')));
    if (ch < 0x20 || ch >= 0x7F) return {};
    return std::string(1, static_cast<char>(ch));
}

} // namespace kestomar
