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
// after another, and every small Latin letter is the Hebrew letter (or the
// mark) of its key on an Israeli keyboard, alone and after a Hebrew letter.
TEST(TypedCharacters, EveryHebrewLetterAndEverySmallLatinLetter) {
    for (char32_t letter = U'\u05D0'; letter <= U'\u05EA'; ++letter) {
        std::string utf8;
        appendUtf8(utf8, letter);
        EXPECT_EQ(gameReads(std::u32string(1, letter)), cp862(utf8)) << utf8;
        EXPECT_EQ(gameReads(std::u32string{U'\u05E9', letter}), cp862("ש" + utf8)) << utf8;
    }
    // a to z on the keys of an Israeli keyboard
    const std::u32string_view keys = U"abcdefghijklmnopqrstuvwxyz";
    const std::string meant[] = {"ש", "נ", "ב", "ג", "ק", "כ", "ע", "י", "ן",
                                 "ח", "ל", "ך", "צ", "מ", "ם", "פ", "/", "ר",
                                 "ד", "א", "ו", "ה", "'", "ס", "ט", "ז"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char latin = static_cast<char>(keys[i]);
        EXPECT_EQ(gameReads(keys.substr(i, 1)), cp862(meant[i])) << latin;
        EXPECT_EQ(gameReads(std::u32string{U'\u05D0', keys[i]}), cp862("א" + meant[i])) << latin;
    }
}

TEST(TypedCharacters, CharactersWithoutAKeyGiveNothing) {
    for (char32_t ch : {U'\u00E9', U'\u05B0', U'\u2603', U'\n', U'\x1B', U'\x7F'})
        EXPECT_EQ(keyBytesOf(ch), "") << static_cast<int>(ch);
}

} // namespace
} // namespace kestomar
