// Characters typed on a keyboard whose own layout may already be Hebrew,
// turned into the key bytes the game reads. The game maps Latin keys to
// Hebrew letters itself (console/keyboard.h), so a Latin character passes as
// it is and a Hebrew letter arrives as its CP862 byte. Punctuation needs
// care: with a Hebrew system layout the "," and "." keys type those marks,
// but the game's layout would turn the same bytes into letters. After a
// Hebrew letter, then, a mark is sent as the key that the game's layout
// turns into that mark, so it reaches the guess as typed. A Latin letter
// ends that reading.
#pragma once

#include <cstdint>
#include <string>

namespace kestomar {

class TypedCharacters {
  public:
    // The key bytes of one typed character (possibly none: a character the
    // game's keyboard has no key for).
    std::string keyBytesOf(char32_t ch);
    [[nodiscard]] bool afterHebrewLetter() const { return afterHebrew_; }

  private:
    bool afterHebrew_ = false;
};

} // namespace kestomar
