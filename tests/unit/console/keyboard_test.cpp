// The game's Hebrew keyboard layout.
#include "console/keyboard.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

TEST(HebrewLayout, LettersAndMovedPunctuation) {
    // Every key of the layout, alef to tav, then the punctuation it moves.
    const std::string_view keys = "tcdsvuzjyhlfkonibxg;p.mera,";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(mapHebrewKey(static_cast<std::uint8_t>(keys[i])), 0x80 + i) << keys[i];
    }
    struct Case {
        char key;
        char result;
    };
    for (Case c :
         {Case{'/', '.'}, Case{'\'', ','}, Case{'q', '/'}, Case{'w', '\''}, Case{'`', ';'}}) {
        EXPECT_EQ(mapHebrewKey(static_cast<std::uint8_t>(c.key)),
                  static_cast<std::uint8_t>(c.result))
            << c.key;
    }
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

TEST(MemoryDevice, ReadingPastTheScriptFailsLoudly) {
    test::Scene s;
    EXPECT_FALSE(s.console.keyPressed());
    EXPECT_THROW(s.console.readKey(), KeyScriptExhausted);
}

} // namespace
} // namespace kestomar
