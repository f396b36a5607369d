// Guess matching: which tokens a text solves, what it draws, the result it
// gives, and the end-of-game test.
#include "game/matching.h"
#include "game_scene.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <set>

namespace kestomar {
namespace {

using test::PlayScene;

// An attribute byte holds the background in its high digit, 7 for light grey, and the text colour
// in its low digit. Colour 14 passed to revealMatches therefore ends as 0x7E on this screen, and
// 12 as 0x7C.
constexpr std::uint8_t attrYellow = 0x7E;
constexpr std::uint8_t attrWhite = 0x7F;
// The top bit, 0x80, is the blink bit, so this is attrWhite plus blinking. Colour 143 is 128 + 15:
// it shows this value first and settles on attrWhite.
constexpr std::uint8_t attrBlinkingWhite = 0xFF;
constexpr std::uint8_t attrBlue = 0x71;

// Line 1, right to left: boy (also accepting "boys"), peace (final mem),
// book. Line 2: book again.
struct MatchBoard : PlayScene {
    MatchBoard() {
        setLine(1, {{"דלי", {"םידלי"}}, {"םולש"}, {"רפס"}});
        setLine(2, {{"רפס"}});
    }
};

// The scene text also becomes the test name, with everything but letters and digits turned into an
// underscore. Two scenes of one suite must still differ after that, because gtest requires unique
// names.
struct MatchCase {
    const char* scene;
    std::function<void(MatchBoard&)> prepare;
    const char* guess;
    std::uint8_t result;
};

// Failures name the case.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.scene;
}

class MatchResults : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchResults, GiveTheResultOfTheBoard) {
    MatchBoard s;
    GetParam().prepare(s);
    // With the clear flag false and no counter passed, only the returned result is under test
    // here.
    EXPECT_EQ(revealMatches(s.game, cp862(GetParam().guess), false, nullptr, 14),
              GetParam().result);
}

void nothing(MatchBoard&) {}

// A scene with one more word, on line 3, stored as given.
std::function<void(MatchBoard&)> withWord(const char* stored) {
    // The pointer is captured by value because the lambda runs long after withWord has returned; a
    // reference to the parameter would dangle. The text must outlive the suite, as a string
    // literal does.
    return [stored](MatchBoard& s) { s.setLine(3, {{stored}}); };
}

// Words and guesses are in storage order, the last letter first. A letter typed at the end of a
// word is thus the first letter of its string, and the first part of an answer is the string
// without its beginning.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MatchResults,
    ::testing::Values(
        MatchCase{"the word itself", nothing, "דלי", found},
        MatchCase{"another answer of its group", nothing, "םידלי", found},
        MatchCase{"regular mem typed at the end finds the final form", nothing, "מולש", found},
        MatchCase{"regular kaf typed at the end finds the final form", withWord("ךלמ"), "כלמ",
                  found},
        MatchCase{"regular nun typed at the end finds the final form", withWord("ןטק"), "נטק",
                  found},
        MatchCase{"regular pe typed at the end finds the final form", withWord("ףוע"), "פוע",
                  found},
        MatchCase{"regular tsadi typed at the end finds the final form", withWord("ץע"), "צע",
                  found},
        MatchCase{"the first part of an answer", nothing, "ולש", notFound},
        MatchCase{"the last part of an answer", nothing, "םול", notFound},
        MatchCase{"an empty guess", nothing, "", notFound},
        MatchCase{"a word solved before", [](MatchBoard& s) { s.token(1, 2).answers.clear(); },
                  "םולש", alreadySolved},
        MatchCase{"a solved word through the final-letter form",
                  [](MatchBoard& s) { s.token(1, 2).answers.clear(); }, "מולש", alreadySolved},
        MatchCase{"a word shown from the start",
                  [](MatchBoard& s) {
                      // Emptying the answers is how a scene marks a token as solved. The word
                      // itself stays, so a later guess can still be recognised as an old one.
                      s.token(1, 2).answers.clear();
                      s.token(1, 2).maskOrFlag = "s";
                  },
                  "םולש", alreadyShown},
        MatchCase{"a word shown from the start in its own colour",
                  [](MatchBoard& s) {
                      s.token(1, 2).answers.clear();
                      // Only the flag differs from the case before: "s" gives alreadyShown, while
                      // "h" gives the same result as a word solved in play.
                      s.token(1, 2).maskOrFlag = "h";
                  },
                  "םולש", alreadySolved},
        MatchCase{"the last solved occurrence decides",
                  [](MatchBoard& s) {
                      s.token(1, 3).answers.clear();
                      s.token(1, 3).maskOrFlag = "s";
                      s.token(2, 1).answers.clear();
                  },
                  "רפס", alreadySolved},
        MatchCase{"solved first, hidden later",
                  [](MatchBoard& s) { s.token(1, 3).answers.clear(); }, "רפס", found},
        MatchCase{"hidden first, solved later",
                  [](MatchBoard& s) { s.token(2, 1).answers.clear(); }, "רפס", found}),
    [](const auto& info) { return test::caseName(info.param.scene); });

TEST(RevealMatches, AFinalFormTypedFindsOnlyItself) {
    // A word stored with a regular kaf at its end is not found by a final
    // kaf: only regular to final is tried.
    PlayScene s;
    s.setLine(1, {{"כרד"}});
    EXPECT_EQ(revealMatches(s.game, cp862("ךרד"), false, nullptr, 14), notFound);
    EXPECT_EQ(revealMatches(s.game, cp862("כרד"), false, nullptr, 14), found);
}

TEST(RevealMatches, SolvesEveryOccurrenceOnEveryLineAndCountsEach) {
    MatchBoard s;
    s.setLine(5, {{"תיב"}, {"רפס"}});
    // Starting above zero shows that the counter is added to and not overwritten: 4 plus the three
    // occurrences makes 7.
    WordCount counter = 4;
    EXPECT_EQ(revealMatches(s.game, cp862("רפס"), true, &counter, 14), found);
    EXPECT_EQ(counter, 7);
    for (auto [line, slot] : {std::pair{1, 3}, {2, 1}, {5, 2}}) {
        EXPECT_FALSE(s.token(line, slot).hidden()) << line << "/" << slot;
        EXPECT_EQ(s.shown(line, slot), "רפס");
        EXPECT_EQ(s.wordAttr(line, slot), attrYellow);
    }
    EXPECT_TRUE(s.token(5, 1).hidden());
    EXPECT_EQ(s.shown(5, 1), "xxx");
    // The engine leaves the status lines as the window.
    EXPECT_EQ(s.console.windowBounds().y1, 24);
}

// The reveal is drawn and counted as usual, but the answers stay, so the token still counts as
// hidden although its letters are on the screen.
TEST(RevealMatches, WithoutTheClearFlagDrawsButKeepsTheWordsHidden) {
    MatchBoard s;
    WordCount counter = 0;
    EXPECT_EQ(revealMatches(s.game, cp862("רפס"), false, &counter, 12), found);
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(s.token(1, 3).hidden());
    EXPECT_EQ(s.shown(2, 1), "רפס");
    EXPECT_EQ(s.wordAttr(2, 1), 0x7C);
}

TEST(RevealMatches, AnEmptyGuessTouchesNothing) {
    MatchBoard s;
    // A window unlike the one a successful reveal leaves, so that any change to it would show in
    // the check below.
    s.console.setWindow(1, 1, 40, 2);
    auto before = s.console.cells();
    // The clear flag and the blinking colour ask for the most a call can do. The clock still at 0
    // shows that no blink was waited for.
    EXPECT_EQ(revealMatches(s.game, "", true, nullptr, 143), notFound);
    EXPECT_EQ(s.console.cells(), before);
    EXPECT_EQ(s.console.windowBounds().y2, 2);
    EXPECT_EQ(s.device.nowMs(), 0u);
}

// Records the attribute of one screen cell every time the screen is shown.
struct CellWatch : MemoryDevice {
    int column = 1, row = 1;
    std::set<std::uint8_t> seen;
    void present(const ScreenView& view) override {
        // Each cell takes two bytes, the character and then its attribute. Column 30 of row 5 on
        // 40 columns is cell 4 * 40 + 29 = 189, so its attribute is byte 379.
        seen.insert(
            view.cells[static_cast<std::size_t>((row - 1) * view.columns + column - 1) * 2 + 1]);
        MemoryDevice::present(view);
    }
};

TEST(RevealMatches, ABlinkingColourBlinksForAMomentThenStaysSteady) {
    // The scene is built by hand because PlayScene brings its own device, and this test needs one
    // that records a cell.
    CellWatch device;
    Console console(device);
    console.setTextMode(mode40x25);
    setRegion(console, regionScreen, true);
    Game game(console);
    BoardToken& t = game.board.token(3, 1);
    t.word.assign(cp862("רפס"));
    // Answers are kept with a blank on both sides of each word, the form that setLine also writes.
    t.answers.assign(cp862(" רפס "));
    t.column = 30;
    device.column = 30;
    device.row = 5;

    EXPECT_EQ(revealMatches(game, cp862("רפס"), false, nullptr, 143), found);
    // The blinking attribute is gone when the call returns, so it can only be found among the
    // recorded values.
    EXPECT_TRUE(device.seen.count(attrBlinkingWhite));
    EXPECT_EQ(device.nowMs(), 900u);
    EXPECT_EQ(console.attrAt(30, 5), attrWhite);
    EXPECT_TRUE(t.hidden());
}

TEST(RevealMatches, AKeyCutsTheBlinkShort) {
    MatchBoard s;
    // The key comes at 200 ms, well inside the 900 ms that the full blink lasts. It ends the wait
    // and is used up by it, so it does not reach the next input.
    s.device.keyAt(200, 'a');
    EXPECT_EQ(revealMatches(s.game, cp862("רפס"), false, nullptr, 143), found);
    EXPECT_EQ(s.device.nowMs(), 200u);
    EXPECT_EQ(s.device.keysLeft(), 0u);
    EXPECT_EQ(s.wordAttr(1, 3), attrWhite);
}

TEST(RevealMatches, ABoughtFirstLetterStaysBlue) {
    for (std::uint8_t colour : {std::uint8_t{14}, std::uint8_t{143}}) {
        MatchBoard s;
        s.token(1, 2).firstLetterShown = 1;
        // The clear flag follows the colour, so the steady reveal runs with clearing and the
        // blinking one without.
        revealMatches(s.game, cp862("םולש"), colour == 14, nullptr, colour);
        const std::uint8_t wordColour = colour == 14 ? attrYellow : attrWhite;
        EXPECT_EQ(s.shown(1, 2), "םולש");
        EXPECT_EQ(s.wordAttr(1, 2), wordColour) << int(colour);
        // The first letter of a Hebrew word is its rightmost cell, column 35 here, while wordAttr
        // reads the leftmost, column 32. The two checks therefore look at opposite ends of the
        // word.
        EXPECT_EQ(s.firstLetterAttr(1, 2), attrBlue) << int(colour);
    }
}

TEST(RevealMatches, ABoughtWordInBlueNeedsNoSecondLetterPass) {
    // The one-letter word's first letter is the word; it stays in the
    // colour of the reveal.
    PlayScene s;
    s.setLine(1, {{"ו"}});
    s.token(1, 1).firstLetterShown = 1;
    revealMatches(s.game, cp862("ו"), true, nullptr, 14);
    EXPECT_EQ(s.wordAttr(1, 1), attrYellow);
}

struct GameOverCase {
    const char* scene;
    const char* lastGuess;
    std::function<void(PlayScene&)> board;
    bool over;
    // The value expected in the game's own flag after the call, apart from the returned answer.
    bool onlySingleLetters;
};

// Failures name the case.
void PrintTo(const GameOverCase& c, std::ostream* os) {
    *os << c.scene;
}

class GameOver : public ::testing::TestWithParam<GameOverCase> {};

TEST_P(GameOver, AsksTheLastGuessOfEveryHiddenToken) {
    PlayScene s;
    GetParam().board(s);
    // The guess is set after the board is filled and before the call, which reads both.
    s.game.lastGuess.assign(cp862(GetParam().lastGuess));
    EXPECT_EQ(noteSingleLettersAndCheckOver(s.game), GetParam().over);
    EXPECT_EQ(s.game.onlySingleLetters, GetParam().onlySingleLetters);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GameOver,
    ::testing::Values(GameOverCase{"nothing hidden", "#@#", [](PlayScene&) {}, true, true},
                      GameOverCase{"a word hidden, no guess yet", "#@#",
                                   [](PlayScene& s) { s.setLine(1, {{"רפס"}}); }, false, false},
                      GameOverCase{"the last guess covers every hidden word", "רפס",
                                   [](PlayScene& s) {
                                       // The one-letter word is solved, so only the two books are
                                       // hidden and the guess covers both. The single-letter flag
                                       // stays false, since it goes by what is hidden and not by
                                       // what the guess covers.
                                       s.setLine(1, {{"רפס"}, {"ו"}});
                                       s.token(1, 2).answers.clear();
                                       s.setLine(4, {{"רפס"}});
                                   },
                                   true, false},
                      GameOverCase{"a hidden word the last guess misses", "רפס",
                                   [](PlayScene& s) {
                                       s.setLine(1, {{"רפס"}, {"תיב"}});
                                   },
                                   false, false},
                      GameOverCase{"the final-letter form is not asked", "מולש",
                                   [](PlayScene& s) { s.setLine(1, {{"םולש"}}); }, false, false},
                      GameOverCase{"nothing typed, though a group holds a double blank", "",
                                   [](PlayScene& s) {
                                       s.setLine(1, {{"רפס"}});
                                       // An empty guess between two blanks is itself a double
                                       // blank, which this text contains. The game must still not
                                       // count as over.
                                       s.token(1, 1).answers.assign(cp862(" רפס  א "));
                                   },
                                   false, false},
                      GameOverCase{"nothing typed and nothing hidden", "", [](PlayScene&) {}, true,
                                   true},
                      GameOverCase{"only one-letter words hidden", "#@#",
                                   [](PlayScene& s) {
                                       // With the longer word solved, only the one-letter word is
                                       // left: the flag becomes true, but the game is not over
                                       // because the guess does not cover that word.
                                       s.setLine(1, {{"רפס"}, {"ו"}});
                                       s.token(1, 1).answers.clear();
                                   },
                                   false, true}),
    [](const auto& info) { return test::caseName(info.param.scene); });

TEST(ClassifyToken, TellsWhatATokenStillHides) {
    PlayScene s;
    s.setLine(1, {{"רפס"}, {"ו"}, {"לא"}, {"ה"}});
    s.token(1, 3).answers.clear();
    s.token(1, 4).answers.clear();
    // A punctuation mark has a mask and a column but no word or answers, so it hides nothing.
    BoardToken& mark = s.token(1, 5);
    mark.maskOrFlag = ".";
    mark.column = 20;
    EXPECT_EQ(classifyToken(s.game, 1, 1), hiddenWord);
    EXPECT_EQ(classifyToken(s.game, 2, 1), hiddenOneLetter);
    EXPECT_EQ(classifyToken(s.game, 3, 1), nothingHidden);
    EXPECT_EQ(classifyToken(s.game, 4, 1), nothingHidden);
    EXPECT_EQ(classifyToken(s.game, 5, 1), nothingHidden);
    // Slot 6 was never filled; an empty slot is a valid question and hides nothing.
    EXPECT_EQ(classifyToken(s.game, 6, 1), nothingHidden);
}

} // namespace
} // namespace kestomar
