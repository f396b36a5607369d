// The talk around an input: the announcement of a guess, the score line and
// the status lines.
#include "game/announcements.h"
#include "game_scene.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kestomar {
namespace {

using test::PlayScene;

// Checks the text written around a guess: the search message and its result on row 24, the
// percentages on row 1 and the key legend on rows 24 and 25. The screen tests set up a scene, call
// the drawing code and read characters and colours back from the console, with bells and elapsed
// time taken from the device. Expected text is compared in screen order, left to right, and
// positions are columns counted from 1.
constexpr std::uint8_t attrMagenta = 0x75;

// The Hebrew message parts, as the program writes them around the guess.
const std::string searchingBefore = "עטקב ";
// The parts are in screen order, so each Hebrew word is spelled from its last letter and the left
// part is the one read last. Their lengths fix the columns expected below.
const std::string searchingAfter = " הלמה תא שפחמ";
const std::string notFoundBefore = "עטקב תאצמנ אל ";
const std::string wordAfter = " הלמה";
const std::string solvedBefore = " הרותפ רבכ ";
const std::string shownBefore = " הפושח רבכ ";

std::string quoted(std::string_view before, std::string_view guess, std::string_view after) {
    return std::string(before) + '"' + std::string(guess) + '"' + std::string(after);
}

// Board: big (five letters), boy. The score counts against 8.
struct AnnounceBoard : PlayScene {
    AnnounceBoard() {
        setLine(1, {{"הלודג"}, {"דלי"}});
        game.wordsToFind = 8;
    }
};

TEST(AnnounceGuess, AFoundGuessLeavesTheSearchingMessageAndMakesNoSound) {
    AnnounceBoard s;
    EXPECT_EQ(announceGuess(s.game, cp862("הלודג"), s.game.player1Found), found);
    EXPECT_EQ(s.game.player1Found, 1);
    // Five letters: the message of 25 characters starts at column 15 and
    // ends at 39.
    EXPECT_EQ(s.cells(24, 14, 40), " " + quoted(searchingBefore, "הלודג", searchingAfter) + " ");
    // The left part takes columns 15 to 19 and the opening quote column 20, so the guess lies in
    // 21 to 25.
    for (int c = 21; c <= 25; ++c)
        EXPECT_EQ(s.attr(c, 24), attrMagenta) << c;
    EXPECT_EQ(s.attr(15, 24), 0x71);
    EXPECT_EQ(s.device.bells(), 0);
    EXPECT_EQ(s.device.nowMs(), 1800u + 900u); // the search, then the blink
    EXPECT_EQ(s.cells(1, 1, 4), " 13%");
}

TEST(AnnounceGuess, ATextTooLongForTheRowStartsAtTheFirstColumn) {
    // Twenty letters, longer than the guess line allows: the searching
    // message has 40 characters and would start left of the screen.
    AnnounceBoard s;
    // The left part has 5 characters, the quoted word 22 and the right part 13, 40 in all; ending
    // at column 39 would mean starting at column 0.
    const std::string word = "אבגדהוזחטיכלמנסעפצקר";
    s.token(1, 1).word.assign(cp862(word));
    s.token(1, 1).answers.assign(" " + cp862(word) + " ");
    announceGuess(s.game, cp862(word), s.game.player1Found);
    EXPECT_EQ(s.row(24), quoted(searchingBefore, word, searchingAfter));
}

struct FailureCase {
    const char* scene;
    std::function<void(AnnounceBoard&)> prepare;
    const char* guess;
    std::uint8_t result;
    int column;
    std::string message;
    std::uint32_t ms;
};

// Failures name the case.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.scene;
}

class AnnounceFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AnnounceFailures, BeepAndSayWhatWentWrongEndingAtColumn39) {
    AnnounceBoard s;
    GetParam().prepare(s);
    // Set without drawing anything, so the 38% read below (3 of 8 is 37.5) shows that a failed
    // guess redraws the score line too, while the count stays at 3.
    s.game.player1Found = 3;
    EXPECT_EQ(announceGuess(s.game, cp862(GetParam().guess), s.game.player1Found),
              GetParam().result);
    EXPECT_EQ(s.device.bells(), 1);
    const int column = GetParam().column;
    // The searching message began at column 15, so for the results that start at column 17 the
    // blank at 16 also proves that it was wiped.
    EXPECT_EQ(s.cells(24, column - 1, 40), " " + GetParam().message + " ");
    EXPECT_EQ(s.device.nowMs(), GetParam().ms);
    EXPECT_EQ(s.game.player1Found, 3);
    EXPECT_EQ(s.cells(1, 2, 4), "38%");
}

// Empty answers mark a token as solved, so no guess has to be played first.
void solveBig(AnnounceBoard& s) {
    s.token(1, 1).answers.clear();
}

// The not-found message has 14 + 7 + 5 = 26 characters and starts at 39 - 26 + 1 = 14; the other
// two have 11 + 7 + 5 = 23 and start at 17.
INSTANTIATE_TEST_SUITE_P(
    Results, AnnounceFailures,
    ::testing::Values(FailureCase{"not found", [](AnnounceBoard&) {}, "תונטק", notFound, 14,
                                  quoted(notFoundBefore, "תונטק", wordAfter), 1800 + 900 + 1800},
                      FailureCase{"already solved", solveBig, "הלודג", alreadySolved, 17,
                                  quoted(solvedBefore, "הלודג", wordAfter), 1800 + 900 + 2700},
                      FailureCase{"already shown",
                                  [](AnnounceBoard& s) {
                                      solveBig(s);
                                      // The answers are empty here too; the flag is what turns the
                                      // result from alreadySolved into alreadyShown.
                                      s.token(1, 1).maskOrFlag.assign("s");
                                  },
                                  "הלודג", alreadyShown, 17,
                                  quoted(shownBefore, "הלודג", wordAfter), 1800 + 900 + 2700}),
    [](const auto& info) { return test::caseName(info.param.scene); });

TEST(ScorePercentage, RoundsHalvesAwayFromZero) {
    struct Case {
        int found, of;
        const char* shown;
    };
    // 1 of 40 is 2.5% and 29 of 200 is 14.5%; rounding halves to even would give 2 and 14. A total
    // of 0 gives 0% whatever the count.
    for (Case c : {Case{1, 8, "13%"}, Case{3, 8, "38%"}, Case{2, 3, "67%"}, Case{1, 3, "33%"},
                   Case{8, 8, "100%"}, Case{0, 5, "0%"}, Case{0, 0, "0%"}, Case{4, 0, "0%"},
                   Case{23, 40, "58%"}, Case{1, 40, "3%"}, Case{29, 200, "15%"}}) {
        EXPECT_EQ(
            scorePercentage(static_cast<std::uint8_t>(c.found), static_cast<std::uint8_t>(c.of)),
            c.shown)
            << c.found << " of " << c.of;
    }
}

// The labels the game screen draws, with a player name of three letters.
void drawLabels(PlayScene& s, bool secondColumn) {
    setRegion(s.console, regionHeader, false);
    writeAt(s.console, 1, 1, " 0%:" + s.game.player1Name.str(), 14);
    // The space after the % leaves room for a second digit, so 38% keeps the colon at column 34.
    if (secondColumn) writeAt(s.console, 31, 1, "0% :" + s.game.player2Name.str(), 12);
}

TEST(ScoreLine, OnePlayerWritesOnlyTheLeftNumber) {
    PlayScene s;
    drawLabels(s, false);
    s.game.wordsToFind = 3;
    s.game.player1Found = 3;
    // Player two gets a count on purpose, to show that it stays off the screen.
    s.game.player2Found = 1;
    drawScoreLine(s.game);
    // A three-digit number covers the ":" and the name's first cell.
    EXPECT_EQ(s.cells(1, 1, 7), " 100%נד");
    EXPECT_EQ(s.attr(2, 1), 0x71);
    EXPECT_EQ(s.cells(1, 31, 40), std::string(10, ' '));
    // The window now starts at row 24, so it is no longer the header region that drawLabels
    // selected.
    EXPECT_EQ(s.console.windowBounds().y1, 24);
}

TEST(ScoreLine, TheSecondColumnShowsPlayerTwoOrTheComputer) {
    for (std::uint8_t mode : {std::uint8_t{twoPlayers}, std::uint8_t{againstComputer}}) {
        PlayScene s;
        drawLabels(s, true);
        s.game.gameMode = mode;
        s.game.wordsToFind = 8;
        s.game.player1Found = 1;
        s.game.player2Found = 3;
        // The two rivals differ, 3 of 8 against 2 of 8, so taking the wrong counter would show.
        s.game.computerFound = 2;
        drawScoreLine(s.game);
        EXPECT_EQ(s.cells(1, 2, 4), "13%");
        EXPECT_EQ(s.cells(1, 31, 34), mode == twoPlayers ? "38%:" : "25%:");
        EXPECT_EQ(s.attr(31, 1), 0x71);
    }
}

TEST(ScoreLine, NothingToFindShowsNoShare) {
    PlayScene s;
    drawLabels(s, false);
    s.game.wordsToFind = 0;
    drawScoreLine(s.game);
    EXPECT_EQ(s.cells(1, 1, 4), " 0%:");
}

// The marks * and $ stand for colour changes and take no cell on the screen.
std::string unmarked(std::string text) {
    std::erase(text, '*');
    std::erase(text, '$');
    return text;
}

TEST(StatusLines, DrawTheLegendToTheLastCellWithoutScrolling) {
    PlayScene s;
    drawStatusLines(s.game, true);
    EXPECT_EQ(s.cells(24, 1, 9), unmarked("*Esc*-$תאצל$") + " ");
    EXPECT_EQ(s.cells(24, 26, 40), std::string(":הלמ שחנ") + "       ");
    EXPECT_EQ(s.attr(26, 24), 0x7F);
    EXPECT_EQ(s.attr(1, 24), 0x7F); // "Esc" in white
    EXPECT_EQ(s.attr(5, 24), 0x75); // the Hebrew word in magenta
    // The legend fills all 40 columns; a scroll after its last letter would have moved both rows
    // up.
    EXPECT_EQ(s.row(25), unmarked("*F1*-$תוארוה$ *F2*-$עטקל$ *F3*-$תוא$ וא *F4*-$הלמ תולג$") + "ל");
    EXPECT_EQ(s.attr(40, 25), 0x75);
    EXPECT_EQ(s.attr(3, 25), 0x70);
}

TEST(StatusLines, NameTheCurrentPlayerOnlyInATwoPlayerGame) {
    PlayScene s;
    drawStatusLines(s.game, true);
    EXPECT_EQ(s.cells(24, 35, 40), "      ");

    s.game.gameMode = twoPlayers;
    drawStatusLines(s.game, true);
    EXPECT_EQ(s.cells(24, 35, 37), "ינד");
    // The low digits E and C of the two name colours are the 14 and 12 used for the score labels.
    EXPECT_EQ(s.attr(35, 24), 0x7E);
    drawStatusLines(s.game, false);
    EXPECT_EQ(s.cells(24, 35, 37), "הנד");
    EXPECT_EQ(s.attr(35, 24), 0x7C);
}

} // namespace
} // namespace kestomar
