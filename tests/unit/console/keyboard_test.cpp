// The game's Hebrew keyboard layout.
#include "console/cp862.h"
#include "console/keyboard.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace kestomar {
namespace {

TEST(HebrewLayout, EachKeyGivesTheLetterOrPunctuationOfTheIsraeliLayout) {
    // The key as typed and what the standard Israeli layout has on it: the
    // twenty-seven letters, finals included, and the punctuation moved to
    // the keys the letters displaced.
    struct Case {
        char key;
        std::string_view gives; // UTF-8
    };
    const Case cases[] = {
        {'t', "א"},  {'c', "ב"}, {'d', "ג"}, {'s', "ד"}, {'v', "ה"}, {'u', "ו"}, {'z', "ז"},
        {'j', "ח"},  {'y', "ט"}, {'h', "י"}, {'l', "ך"}, {'f', "כ"}, {'k', "ל"}, {'o', "ם"},
        {'n', "מ"},  {'i', "ן"}, {'b', "נ"}, {'x', "ס"}, {'g', "ע"}, {';', "ף"}, {'p', "פ"},
        {'.', "ץ"},  {'m', "צ"}, {'e', "ק"}, {'r', "ר"}, {'a', "ש"}, {',', "ת"}, {'/', "."},
        {'\'', ","}, {'q', "/"}, {'w', "'"}, {'`', ";"},
    };
    for (const Case& c : cases) {
        const std::string byte = cp862(c.gives);
        ASSERT_EQ(byte.size(), 1u) << c.gives;
        EXPECT_EQ(mapHebrewKey(static_cast<std::uint8_t>(c.key)),
                  static_cast<std::uint8_t>(byte[0]))
            << c.key << " should give " << c.gives;
    }
    // The letters land where the code page has them: alef first, tav last.
    EXPECT_EQ(mapHebrewKey('t'), 0x80);
    EXPECT_EQ(mapHebrewKey(','), 0x9A);
}

TEST(HebrewLayout, OtherKeysPassUnchanged) {
    for (std::uint8_t key :
         {std::uint8_t('T'), std::uint8_t('Z'), std::uint8_t('5'), std::uint8_t(' '),
          std::uint8_t(13), std::uint8_t(8), std::uint8_t(27), std::uint8_t(0), std::uint8_t(0x80),
          std::uint8_t(0x9A), std::uint8_t('-')}) {
        EXPECT_EQ(mapHebrewKey(key), key) << int(key);
    }
}

TEST(ReadHebrewKey, ExtendedKeyScanCodeIsReadPlain) {
    test::Scene s;
    s.device.type("tc").extended(scanF1);
    EXPECT_EQ(readHebrewKey(s.console), 0x80);
    EXPECT_EQ(readHebrewKey(s.console), 0x81);
    EXPECT_EQ(readHebrewKey(s.console), keyExtended);
    EXPECT_EQ(s.console.readKey(), 0x3B); // F1, not the final pe the layout makes of ';'
}

// The keys as readHebrewKey gives them, one after another: a Hebrew letter
// byte is what a Hebrew system layout sends (the terminal sends it as UTF-8),
// and from then on the punctuation keys come as that layout typed them.
TEST(ReadHebrewKey, TheLastLetterKeyTellsWhichLayoutThePlayerTypesOn) {
    struct Case {
        const char* name;
        std::string_view keys;
        std::vector<std::uint8_t> result;
    };
    const Case cases[] = {
        {"Latin letters, then the moved punctuation",
         "t.,;/'`",
         {0x80, 0x95, 0x9A, 0x93, '.', ',', ';'}},
        {"before any letter, through the game's layout", ".,", {0x95, 0x9A}},
        {"a Hebrew letter, then punctuation as typed",
         "\x99.,;/'`",
         {0x99, '.', ',', ';', '/', '\'', '`'}},
        {"a small Latin letter switches back", "\x80.t.", {0x80, '.', 0x80, 0x95}},
        {"a Hebrew letter switches again", "t.\x81.", {0x80, 0x95, 0x81, '.'}},
        {"capitals, digits and blanks decide nothing",
         "\x82T. 5,",
         {0x82, 'T', '.', ' ', '5', ','}},
        {"q and w are letter keys", "\x83qw.", {0x83, '/', '\'', 0x95}},
    };
    for (const Case& c : cases) {
        test::Scene s;
        s.device.type(c.keys);
        std::vector<std::uint8_t> got;
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            got.push_back(readHebrewKey(s.console));
        EXPECT_EQ(got, c.result) << c.name;
    }
}

TEST(ReadHebrewKey, AScanCodeReadPlainDecidesNothing) {
    // The scan code of F1 is the semicolon byte; read plain it neither
    // passes the layout nor changes which layout the player types on.
    test::Scene s;
    s.device.type("\x80").extended(scanF1).type(";");
    EXPECT_EQ(readHebrewKey(s.console), 0x80);
    EXPECT_EQ(readHebrewKey(s.console), keyExtended);
    EXPECT_EQ(s.console.readKey(), scanF1);
    EXPECT_EQ(readHebrewKey(s.console), ';');
}

TEST(MemoryDevice, ReadingPastTheScriptFailsLoudly) {
    test::Scene s;
    EXPECT_FALSE(s.console.keyPressed());
    EXPECT_THROW(s.console.readKey(), KeyScriptExhausted);
}

} // namespace
} // namespace kestomar
