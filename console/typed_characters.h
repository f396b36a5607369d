// Characters typed on a keyboard whose own layout may be Latin or Hebrew,
// turned into the key bytes the game reads: a Latin character passes as it
// is (the game maps Latin keys to Hebrew letters itself) and a Hebrew letter
// arrives as its CP862 byte. What a punctuation key means after a Hebrew
// letter is the console's own reading (HebrewLayout in console/keyboard.h),
// the same for every device.
#pragma once

#include <string>

namespace kestomar {

// The key bytes of one typed character (possibly none: a character the
// game's keyboard has no key for).
std::string keyBytesOf(char32_t ch);

} // namespace kestomar
