// Characters typed with a Latin or a Hebrew system layout reach the game,
// through its own layout, as the characters the player meant.
#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/typed_characters.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

// What the game reads for typed text: each character's key bytes through
// the console's reading of the keyboard.
std::string gameReads(std::u32string_view typed) {
    HebrewLayout layout;
    std::string out;
    for (char32_t ch : typed)
        for (char byte : keyBytesOf(ch))
            out += static_cast<char>(layout.map(static_cast<std::uint8_t>(byte)));
    return out;
}

TEST(TypedCharacters, WhatTheGameReads) {
    struct Case {
        std::u32string typed;
        std::string meant; // UTF-8, storage order as typed
    };
    const Case cases[] = {
        // Latin keys go through the game's layout: t is alef, "," is tav.
        {U"tc,", "אבת"},
        // Hebrew letters from a Hebrew system layout arrive as themselves.
        {U"שלום", "שלום"},
        // After a Hebrew letter the marks come as typed, not as letters.
        {U"כן, לא.", "כן, לא."},
        {U"מה;/'", "מה;/'"},
        // A Latin letter ends that: "," is the game's tav again.
        {U"א,b,", "א,נת"},
        // Digits and the blank keep it.
        {U"א 1,", "א 1,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gameReads(c.typed), cp862(c.meant)) << c.meant;
}

// The whole ranges, where one missed letter hides among the rest: every
// Hebrew letter from a Hebrew system layout arrives as itself, alone and
// after another, and every small Latin letter after a Hebrew letter is the
// game's layout letter of its key, as it is alone.
TEST(TypedCharacters, EveryHebrewLetterAndEverySmallLatinLetterAfterOne) {
    HebrewLayout layout;
    for (char32_t letter = U'\u05D0'; letter <= U'\u05EA'; ++letter) {
        std::string utf8;
        appendUtf8(utf8, letter);
        EXPECT_EQ(gameReads(std::u32string(1, letter)), cp862(utf8)) << utf8;
        EXPECT_EQ(gameReads(std::u32string{U'\u05E9', letter}), cp862("ש" + utf8)) << utf8;
    }
    for (char32_t latin = U'a'; latin <= U'z'; ++latin) {
        const std::string alone = gameReads(std::u32string(1, latin));
        ASSERT_EQ(alone.size(), 1u) << static_cast<char>(latin);
        EXPECT_EQ(alone[0], static_cast<char>(layout.map(static_cast<std::uint8_t>(latin))));
        EXPECT_EQ(gameReads(std::u32string{U'\u05D0', latin}), cp862("א") + alone)
            << static_cast<char>(latin);
    }
}

TEST(TypedCharacters, CharactersWithoutAKeyGiveNothing) {
    for (char32_t ch : {U'\u00E9', U'\u05B0', U'\u2603', U'\n', U'\x1B', U'\x7F'})
        EXPECT_EQ(keyBytesOf(ch), "") << static_cast<int>(ch);
}

} // namespace
} // namespace kestomar
