// The name line and the guess line: typing right to left, numbers kept in
// their reading order, the accepted characters, the limits, Backspace, and
// the keys that end the guess line.
#include "game/input_lines.h"
#include "game_scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kestomar {
namespace {

using test::Keys;
using test::PlayScene;

// Drives the two line editors with queued keys and checks the text they keep, the cells they draw,
// the beeps and the way they end. The whole key sequence is queued before the call, since the
// editor reads from the device until a key ends the line. Text is stored in screen order: a new
// letter goes to the left of the earlier ones, while the digits of one number keep their reading
// order. The name line ends on Enter with a name that is not blank; the guess line also ends on
// Esc and on F1 to F4, and returns an action.
constexpr std::uint8_t attrTyped = 0x74;

TEST(NameLine, TypesRightToLeftIntoTheFirstPlayersField) {
    PlayScene s;
    s.game.player1Name.assign("?");     // a name on entry asks for the first player's
    Keys(s.device).word("ינד").enter(); // typed in reading order
    readNameLine(s.game, s.game.player1Name);
    EXPECT_EQ(s.game.player1Name, cp862("ינד"));
    EXPECT_EQ(s.cells(13, 30, 36), "    ינד");
    for (int c = 34; c <= 36; ++c)
        EXPECT_EQ(s.attr(c, 13), attrTyped);
    EXPECT_EQ(s.attr(33, 13), 0x70);
    EXPECT_FALSE(s.console.cursorVisible());
    EXPECT_EQ(s.device.bells(), 0);
}

TEST(NameLine, AnEmptyNameAsksForTheSecondPlayersField) {
    PlayScene s;
    // The value on entry picks the field: empty means row 18, anything like the "?" above means
    // row 13. It has to be set before the call.
    s.game.player2Name.clear();
    Keys(s.device).word("הנד").enter();
    readNameLine(s.game, s.game.player2Name);
    EXPECT_EQ(s.cells(18, 34, 36), "הנד");
    EXPECT_EQ(s.cells(13, 34, 36), "   ");
}

TEST(NameLine, TakesSixCharactersAndBeepsAtTheSeventh) {
    PlayScene s;
    s.game.player1Name.assign("?");
    // A word is given in screen order and typed from its right end, so the leftmost letter is the
    // seventh key and the one refused.
    Keys(s.device).word("סעפצקרש").enter();
    readNameLine(s.game, s.game.player1Name);
    EXPECT_EQ(s.game.player1Name, cp862("עפצקרש"));
    EXPECT_EQ(s.cells(13, 30, 36), " עפצקרש");
    EXPECT_EQ(s.device.bells(), 1);
}

TEST(NameLine, KeepsInnerSpacesAndTrimsTheOuterOnes) {
    PlayScene s;
    s.game.player1Name.assign("?");
    // Six keys with the spaces included, so the limit is reached but not passed.
    Keys(s.device).word(" ןד א ").enter();
    readNameLine(s.game, s.game.player1Name);
    EXPECT_EQ(s.game.player1Name, cp862("ןד א"));
    EXPECT_EQ(s.device.bells(), 0);
}

TEST(NameLine, ANameOfSpacesOnlyIsNotTakenAndLeavesTheFieldEmpty) {
    PlayScene s;
    s.game.player1Name.assign("?");
    // The first Enter does not end the call. Had the three spaces stayed in columns 34 to 36, the
    // two letters would stand at 32 and 33.
    Keys(s.device).word("   ").enter().word("ןד").enter();
    readNameLine(s.game, s.game.player1Name);
    EXPECT_EQ(s.game.player1Name, cp862("ןד"));
    // The letters stand at the right end, where the name begins.
    EXPECT_EQ(s.cells(13, 30, 36), "     ןד");
}

TEST(NameLine, RefusesFunctionKeysArrowsEscAndOtherCharacters) {
    PlayScene s;
    s.game.player1Name.assign("?");
    // The first four keys beep once each. Esc does not leave this line, unlike the guess line.
    Keys(s.device).extended(scanF1).extended(scanLeft).escape().key('!').key('a').enter();
    readNameLine(s.game, s.game.player1Name);
    // 'a' is the layout's shin, a letter; '!' is not accepted.
    EXPECT_EQ(s.game.player1Name, cp862("ש"));
    EXPECT_EQ(s.device.bells(), 4);
}

TEST(GuessLine, TypesRightToLeftAndClearsTheFieldOnEnter) {
    PlayScene s;
    Keys(s.device).word("רפס");
    // An extended key arrives as two bytes, 0 and then the scan code, which must be read as a pair
    // or the second would pass for a typed character.
    s.device.key(0).key(scanDown); // an arrow: silent, and no action
    s.device.key(keyEnter);
    // Left over from before; the call must replace it, not add to it.
    s.game.guessText.assign("old");
    EXPECT_EQ(readGuessLine(s.game, s.game.guessText), actionGuess);
    EXPECT_EQ(s.game.guessText, cp862("רפס"));
    EXPECT_EQ(s.device.bells(), 0);
    EXPECT_EQ(s.cells(24, 10, 25), std::string(16, ' '));
    EXPECT_FALSE(s.console.cursorVisible());
}

TEST(GuessLine, ShowsTheTypedTextInTheFieldsRightEnd) {
    PlayScene s;
    // Esc leaves the typed text on the screen, where Enter would have wiped it, so the cells can
    // be checked after the call.
    Keys(s.device).word("רפס").escape();
    readGuessLine(s.game, s.game.guessText);
    EXPECT_EQ(s.cells(24, 23, 25), "רפס");
    EXPECT_EQ(s.attr(25, 24), attrTyped);
}

TEST(GuessLine, TakesFifteenCharactersAndBeepsAtTheSixteenth) {
    PlayScene s;
    Keys(s.device)
        .keys({'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4', '5', '6'})
        .enter();
    readGuessLine(s.game, s.game.guessText);
    EXPECT_EQ(s.game.guessText, "123456789012345");
    EXPECT_EQ(s.device.bells(), 1);
}

TEST(GuessLine, RefusesASpaceButTakesTheMarksOfAbbreviations) {
    PlayScene s;
    // The first mark typed ends up rightmost, so the stored text reads in the opposite order to
    // the typing.
    s.device.key(' ').key('q').key('w').key('/'); // the layout gives / ' .
    s.device.key(keyEnter);
    readGuessLine(s.game, s.game.guessText);
    EXPECT_EQ(s.game.guessText, ".'/");
    EXPECT_EQ(s.device.bells(), 1);
}

TEST(GuessLine, BackspaceTakesBackTheLastLetterTyped) {
    PlayScene s;
    Keys(s.device).word("תיב").key(keyBackspace).escape();
    readGuessLine(s.game, s.game.guessText);
    EXPECT_EQ(s.game.guessText, cp862("יב"));
    // A freed cell holds character 0, not a space, and keeps the typing colour. The cursor column
    // below counts from the field's left edge at column 10: 23 - 10 + 1 = 14.
    EXPECT_EQ(s.ch(23, 24), 0);
    EXPECT_EQ(s.attr(23, 24), attrTyped);
    EXPECT_EQ(s.console.cursorColumn(), 14); // back on the freed cell
}

TEST(GuessLine, ALetterAfterBackspaceTakesTheFreedCell) {
    PlayScene s;
    Keys(s.device).word("תיב").key(keyBackspace).word("ת").escape();
    readGuessLine(s.game, s.game.guessText);
    EXPECT_EQ(s.game.guessText, cp862("תיב"));
    EXPECT_EQ(s.cells(24, 22, 25), " תיב");
}

TEST(GuessLine, BackspaceAndEnterOnAnEmptyLine) {
    PlayScene s;
    // Neither key ends the call, so the letter queued next is still read by it.
    s.device.key(keyBackspace).key(keyEnter);
    Keys(s.device).word("ו").enter();
    EXPECT_EQ(readGuessLine(s.game, s.game.guessText), actionGuess);
    EXPECT_EQ(s.game.guessText, cp862("ו"));
    EXPECT_EQ(s.device.bells(), 1); // Backspace beeps, the empty Enter is silent
}

// A run of keys typed in this order (CP862 letters given in Hebrew), the
// text kept and the field as the screen shows it, right-aligned.
struct TypingCase {
    const char* name;
    bool nameLine;
    std::vector<std::string> keys; // one key each; "BS" is Backspace
    const char* stored;            // in screen order
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class NumbersKeepTheirOrder : public ::testing::TestWithParam<TypingCase> {};

TEST_P(NumbersKeepTheirOrder, InTheTextAndOnTheScreen) {
    const TypingCase& c = GetParam();
    PlayScene s;
    Keys keys(s.device);
    for (const std::string& k : c.keys) {
        if (k == "BS") {
            keys.key(keyBackspace);
        } else {
            // A Hebrew letter is two bytes in UTF-8 but one in CP862, so the first byte after
            // conversion is the whole key. The cast keeps codes above 127 from turning negative
            // where char is signed.
            keys.key(static_cast<std::uint8_t>(cp862(k)[0]));
        }
    }
    keys.enter();
    const std::string stored = cp862(c.stored);
    if (c.nameLine) {
        s.game.player1Name.assign("?");
        readNameLine(s.game, s.game.player1Name);
        EXPECT_EQ(s.game.player1Name, stored);
        // The padding is counted from the CP862 text, one byte per cell; the UTF-8 length would be
        // too large. For a stored name of six characters it is one space.
        EXPECT_EQ(s.cells(13, 30, 36), std::string(7 - stored.size(), ' ') + c.stored);
    } else {
        EXPECT_EQ(readGuessLine(s.game, s.game.guessText), actionGuess);
        EXPECT_EQ(s.game.guessText, stored);
    }
    EXPECT_EQ(s.device.bells(), 0);
}

// Digits extend the number at the left end of the text; a letter or a mark closes it. So 1 2, a
// letter, 3 4 gives 34, the letter, 12, and 1 . 5 gives 5.1. Deleting that letter reopens the
// number: 1 2, letter, Backspace, 3 gives 123.
INSTANTIATE_TEST_SUITE_P(
    Typed, NumbersKeepTheirOrder,
    ::testing::Values(
        TypingCase{"AYear", false, {"1", "9", "4", "8"}, "1948"},
        TypingCase{"ANumberInAName", true, {"ד", "נ", "ה", " ", "1", "2"}, "12 הנד"},
        TypingCase{"DigitsALetterDigits", false, {"1", "2", "ב", "3", "4"}, "34ב12"},
        TypingCase{"AMarkEndsTheRun", false, {"1", "/", "5"}, "5.1"}, // the layout's / gives .
        TypingCase{"BackspaceTakesTheLastDigit", false, {"1", "9", "4", "BS", "8"}, "198"},
        TypingCase{"BackspaceIntoAnEarlierRun", false, {"1", "2", "ב", "BS", "3"}, "123"},
        TypingCase{"BackspaceOverARunThenALetter", true, {"ה", "1", "2", "BS", "BS", "ו"}, "וה"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuessLine, BackspaceInANumberFreesTheCellLeftOfIt) {
    PlayScene s;
    // With 194 in columns 23 to 25, taking back the 4 moves 19 right to 24 and 25, so the cell
    // freed is at the left and not where the 4 stood.
    Keys(s.device).keys({'1', '9', '4', keyBackspace}).escape();
    readGuessLine(s.game, s.game.guessText);
    EXPECT_EQ(s.game.guessText, "19");
    EXPECT_EQ(s.cells(24, 24, 25), "19");
    EXPECT_EQ(s.ch(23, 24), 0);
    EXPECT_EQ(s.console.cursorColumn(), 14);
}

struct ActionCase {
    const char* key;
    // True for the function keys, which are sent as extended keys; Esc is an ordinary key code.
    bool extended;
    std::uint8_t code;
    GuessAction action;
};

// Failures name the case.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.key;
}

class GuessLineActions : public ::testing::TestWithParam<ActionCase> {};

TEST_P(GuessLineActions, KeepTheTextTypedBeforeTheKey) {
    PlayScene s;
    // Typed first, because each of these keys must hand back the unfinished text along with its
    // action.
    Keys(s.device).word("בג");
    if (GetParam().extended) {
        s.device.extended(GetParam().code);
    } else {
        s.device.key(GetParam().code);
    }
    EXPECT_EQ(readGuessLine(s.game, s.game.guessText), GetParam().action);
    EXPECT_EQ(s.game.guessText, cp862("בג"));
    EXPECT_FALSE(s.console.cursorVisible());
    EXPECT_EQ(s.device.bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, GuessLineActions,
                         ::testing::Values(ActionCase{"Esc", false, keyEscape, actionQuitPrompt},
                                           ActionCase{"F1", true, scanF1, actionInstructions},
                                           ActionCase{"F2", true, scanF2, actionPassageView},
                                           ActionCase{"F3", true, scanF3, actionBuyLetter},
                                           ActionCase{"F4", true, scanF4, actionBuyWord}),
                         [](const auto& info) { return std::string(info.param.key); });

} // namespace
} // namespace kestomar
