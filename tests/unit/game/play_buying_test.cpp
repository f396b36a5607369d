// Buying with the board cursor: whole words, first letters, the cursor's
// steps, giving up, and a board with nothing left to buy.
#include "game/buying.h"
#include "game/matching.h"
#include "game_scene.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kestomar {
namespace {

using test::Keys;
using test::PlayScene;

// Blue on light grey marks what was bought, while a word found by a guess gets the player's
// colour.
constexpr std::uint8_t attrBlue = 0x71;
constexpr std::uint8_t attrHighlight = 0x40;

// Takes a snapshot of rows 3 to 22, characters and attributes, so a highlight left behind counts
// as a difference. The header and the status rows are left out because prompts may change them.
std::string boardCells(const Console& console) {
    std::string bytes;
    for (int row = 3; row <= 22; ++row)
        for (int c = 1; c <= 40; ++c) {
            bytes += static_cast<char>(console.charAt(c, row));
            bytes += static_cast<char>(console.attrAt(c, row));
        }
    return bytes;
}

TEST(BuyWord, RevealsEveryHiddenOccurrenceInBlue) {
    // Book stands three times; "and" is a one-letter word, which is never
    // bought whole, so the cursor can only start on a book.
    PlayScene s;
    s.setLine(1, {{"רפס"}, {"ו"}});
    s.setLine(3, {{"רפס"}});
    s.setLine(7, {{"ו"}, {"רפס"}});
    // The key is queued first, since the purchase reads its input from the device while it runs.
    s.device.enter();
    EXPECT_TRUE(buyOnBoard(s.game, Purchase::wholeWord));
    // One purchase must open the word on all three lines, not just under the cursor.
    for (auto [line, slot] : {std::pair{1, 1}, {3, 1}, {7, 2}}) {
        EXPECT_FALSE(s.token(line, slot).hidden());
        EXPECT_EQ(s.shown(line, slot), "רפס");
        EXPECT_EQ(s.wordAttr(line, slot), attrBlue);
    }
    EXPECT_TRUE(s.token(1, 2).hidden());
    EXPECT_TRUE(s.token(7, 1).hidden());
    // The prompt is still on the status lines.
    std::string prompt = cp862("Enter - שקהו  הריחבל ") + "\x18\x20\x19" + cp862(" םיציחב שמתשה");
    // The two control bytes in the prompt are the up and down arrow glyphs of the code page, so
    // they are added as raw bytes beside the converted text.
    EXPECT_EQ(s.cells(24, 4, 40), utf8FromCp862(prompt, true));
    EXPECT_EQ(s.cells(25, 13, 25), "Esc -  האיציל");
    EXPECT_EQ(s.device.bells(), 0);
}

TEST(BuyLetter, TheFirstLetterOfAOneLetterWordSolvesIt) {
    PlayScene s;
    s.setLine(2, {{"תיב"}, {"ו"}});
    // With this letter already shown, slot 2 is the only one for sale, so Enter buys it wherever
    // the cursor starts.
    s.token(2, 1).firstLetterShown = 1; // the house has nothing more to sell
    s.device.enter();
    EXPECT_TRUE(buyOnBoard(s.game, Purchase::firstLetter));
    EXPECT_FALSE(s.token(2, 2).hidden());
    EXPECT_EQ(s.token(2, 2).firstLetterShown, 1);
    EXPECT_EQ(s.shown(2, 2), "ו");
    EXPECT_EQ(s.wordAttr(2, 2), attrBlue);
    // The only letter is the whole word, so the purchase also uses up its answer and a later guess
    // finds it solved.
    EXPECT_EQ(revealMatches(s.game, cp862("ו"), false, nullptr, 14), alreadySolved);
}

TEST(BuyLetter, TheFirstLetterOfALongerWordShowsInBlueAndLeavesItHidden) {
    PlayScene s;
    s.setLine(4, {{"תיב"}});
    s.device.enter();
    EXPECT_TRUE(buyOnBoard(s.game, Purchase::firstLetter));

    EXPECT_TRUE(s.token(4, 1).hidden());
    EXPECT_EQ(s.token(4, 1).firstLetterShown, 1);
    // The word's first letter in reading order is its rightmost cell.
    EXPECT_EQ(s.shown(4, 1), "xxב");
    EXPECT_EQ(s.firstLetterAttr(4, 1), attrBlue);
    // Only the bought cell changes colour; the cells still covered stay black on light grey.
    EXPECT_EQ(s.wordAttr(4, 1), 0x70);

    // Found later by a guess, the word keeps that letter blue.
    revealMatches(s.game, cp862("תיב"), true, nullptr, 14);
    EXPECT_EQ(s.shown(4, 1), "תיב");
    // The colour 14 passed with the guess, on background 7, gives 0x7E. The bought letter is left
    // out of this recolouring.
    EXPECT_EQ(s.wordAttr(4, 1), 0x7E);
    EXPECT_EQ(s.firstLetterAttr(4, 1), attrBlue);
}

TEST(BuyOnBoard, EscLeavesTheBoardAsItWas) {
    PlayScene s;
    s.setLine(1, {{"רפס"}, {"תיב"}, {"ו"}});
    s.setLine(5, {{"דלי"}});
    s.setLine(9, {{"הלודג"}});
    // A first letter bought earlier keeps its blue.
    s.token(5, 1).firstLetterShown = 1;
    putCell(s.console, s.token(5, 1).column + 2, 7, cp862("י")[0], attrBlue);
    for (Purchase purchase : {Purchase::wholeWord, Purchase::firstLetter}) {
        const std::string before = boardCells(s.console);
        // The arrows move the highlight around, while F1 and the letter have no effect and make no
        // sound. Esc comes last, so an empty queue afterwards shows that nothing ended the
        // purchase early.
        Keys(s.device)
            .extended(scanLeft)
            .extended(scanUp)
            .extended(scanDown)
            .extended(scanRight)
            .extended(scanF1)
            .key('a')
            .escape();
        EXPECT_FALSE(buyOnBoard(s.game, purchase));
        EXPECT_EQ(boardCells(s.console), before) << static_cast<int>(purchase);
        EXPECT_EQ(s.device.bells(), 0);
        EXPECT_EQ(s.device.keysLeft(), 0u);
    }
}

TEST(BuyOnBoard, HighlightsTheWordOrOnlyItsFirstLetter) {
    PlayScene s;
    s.setLine(3, {{"הלודג"}});
    const int column = s.token(3, 1).column;

    // The highlight functions take the slot before the line, the reverse of token(line, slot).
    highlightToken(s.game, Purchase::wholeWord, 1, 3);
    for (int c = column; c < column + 5; ++c)
        EXPECT_EQ(s.attr(c, 5), attrHighlight);
    unhighlightToken(s.game, Purchase::wholeWord, 1, 3);
    for (int c = column; c < column + 5; ++c)
        EXPECT_EQ(s.attr(c, 5), 0x70);

    highlightToken(s.game, Purchase::firstLetter, 1, 3);
    // The first of five letters is the rightmost cell, column + 4.
    EXPECT_EQ(s.attr(column + 4, 5), attrHighlight);
    EXPECT_EQ(s.attr(column + 3, 5), 0x70);
    s.token(3, 1).firstLetterShown = 1;
    // Removing the highlight gives each cell the colour it should have: a first letter already
    // shown goes back to blue and the rest to 0x70.
    unhighlightToken(s.game, Purchase::wholeWord, 1, 3);
    EXPECT_EQ(s.attr(column + 4, 5), attrBlue);
    EXPECT_EQ(s.attr(column + 3, 5), 0x70);
    EXPECT_EQ(s.cells(5, column, column + 4), "xxxxx"); // characters untouched
}

// The description of the buying screen names the word under the cursor by
// its place among the board's words (line by line, slot by slot, solved
// words counted) and the cells the highlight covers.
TEST(BuyOnBoard, TheDescriptionFollowsTheCursor) {
    PlayScene s;
    s.setLine(1, {{"ו"}, {"רפס"}});
    s.setLine(3, {{"הלודג"}, {"תיב"}});
    const struct {
        Purchase purchase;
        int slot, line;
        int index;  // among the board's words
        int length; // of the highlight
    } cases[] = {
        {Purchase::wholeWord, 1, 1, 0, 1},   {Purchase::wholeWord, 2, 1, 1, 3},
        {Purchase::wholeWord, 1, 3, 2, 5},   {Purchase::wholeWord, 2, 3, 3, 3},
        {Purchase::firstLetter, 1, 3, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        highlightToken(s.game, c.purchase, c.slot, c.line);
        const ScreenDescription& shown = s.console.described();
        EXPECT_EQ(screenKindName(shown.screen), "buying");
        EXPECT_EQ(shown.chosen, c.index);
        EXPECT_EQ(shown.row, c.line + 2);
        EXPECT_EQ(shown.width, c.length);
        // The first letter stands at the right end of the word.
        const BoardToken& token = s.token(c.line, c.slot);
        EXPECT_EQ(shown.column + shown.width - 1,
                  token.column + static_cast<int>(token.word.length()) - 1);
        for (int column = shown.column; column < shown.column + shown.width; ++column)
            EXPECT_EQ(s.attr(column, shown.row), attrHighlight) << column;
        unhighlightToken(s.game, c.purchase, c.slot, c.line);
    }
}

// Moved with the arrows, the cursor tells the device each word it stops on.
TEST(BuyOnBoard, EveryStopOfTheCursorIsPresented) {
    PlayScene s;
    s.setLine(2, {{"רפס"}, {"תיב"}, {"דלי"}});
    // Left moves to the next slot, round the line and the board.
    Keys(s.device).extended(scanLeft).extended(scanLeft).extended(scanLeft).escape();
    EXPECT_FALSE(buyOnBoard(s.game, Purchase::wholeWord));
    std::vector<int> stops;
    for (const auto& entry : s.device.screenLog())
        if (entry.waiting == Waiting::key && entry.shown.screen == ScreenKind::buying)
            stops.push_back(entry.shown.chosen);
    ASSERT_EQ(stops.size(), 4u);
    for (std::size_t i = 1; i < stops.size(); ++i)
        EXPECT_EQ(stops[i], (stops[i - 1] + 1) % 3) << i;
}

// Line 1: a solved word in slot 1, then two hidden words. Line 18: three
// solved words, then two hidden. Nothing anywhere else.
struct CursorBoard : PlayScene {
    CursorBoard() {
        setLine(1, {{"ו"}, {"רפס"}, {"תיב"}});
        token(1, 1).answers.clear();
        setLine(18, {{"לא"}, {"לע"}, {"םע"}, {"דלי"}, {"הלודג"}});
        for (int slot = 1; slot <= 3; ++slot)
            token(18, slot).answers.clear();
    }
};

struct StepCase {
    const char* scene;
    int line, token;
    CursorStep step;
    int toLine, toToken;
};

// Failures name the case.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.scene;
}

class CursorSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(CursorSteps, StopOnTheNextBuyableToken) {
    CursorBoard s;
    // Plain variables, because the step writes the new position back into them.
    std::uint8_t line = static_cast<std::uint8_t>(GetParam().line);
    std::uint8_t token = static_cast<std::uint8_t>(GetParam().token);
    moveBoardCursor(s.game, Purchase::wholeWord, line, token, GetParam().step);
    EXPECT_EQ(line, GetParam().toLine);
    EXPECT_EQ(token, GetParam().toToken);
}

INSTANTIATE_TEST_SUITE_P(
    Board, CursorSteps,
    ::testing::Values(
        StepCase{"up from line 1 searches down from the token", 1, 5, stepLineUp, 18, 5},
        StepCase{"up from line 1 then searches from 17", 1, 2, stepLineUp, 18, 5},
        StepCase{"down from the last buyable line wraps to line 1", 18, 5, stepLineDown, 1, 3},
        StepCase{"right on the lowest buyable token of line 1", 1, 2, stepPreviousToken, 18, 5},
        StepCase{"right within a line", 1, 3, stepPreviousToken, 1, 2},
        StepCase{"left always moves on", 1, 2, stepNextToken, 1, 3},
        StepCase{"left past the line end", 1, 3, stepNextToken, 18, 4},
        StepCase{"left past line 20 wraps to line 1", 18, 5, stepNextToken, 1, 2}),
    [](const auto& info) { return test::caseName(info.param.scene); });

TEST(BuyOnBoard, FindOnLineLooksDownFromTheCursorThenFrom17) {
    CursorBoard s;
    s.game.cursorLine = 18;
    s.game.cursorToken = 4;
    findOnLine(s.game, Purchase::wholeWord);
    EXPECT_EQ(s.game.cursorToken, 4);
    // Slots 3, 2 and 1 are solved, so the search goes on from 17 and meets 5 before 4.
    s.game.cursorToken = 3;
    findOnLine(s.game, Purchase::wholeWord);
    EXPECT_EQ(s.game.cursorToken, 5);
    s.game.cursorLine = 2;
    findOnLine(s.game, Purchase::wholeWord);
    EXPECT_EQ(s.game.cursorToken, 1);
}

TEST(BuyOnBoard, TheCursorStartsOnlyOnBuyableTokens) {
    // From any random start the first step lands on a buyable word.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        CursorBoard s;
        // The start position is drawn from this generator, so it has to be seeded before the
        // purchase.
        s.game.rng.seed(seed);
        s.device.enter();
        EXPECT_TRUE(buyOnBoard(s.game, Purchase::wholeWord));
        // The four words differ, so one purchase can open only one of them. A sum of 0 would mean
        // Enter was pressed on a token that is not for sale.
        const int bought = !s.token(1, 2).hidden() + !s.token(1, 3).hidden() +
                           !s.token(18, 4).hidden() + !s.token(18, 5).hidden();
        EXPECT_EQ(bought, 1) << seed;
    }
}

TEST(NothingLeftToBuy, OnlyOneLetterWordsLeftRefuseAWordButOfferALetter) {
    PlayScene s;
    s.setLine(1, {{"רפס"}, {"ו"}});
    s.token(1, 1).answers.clear();
    const std::string before = boardCells(s.console);
    // No key is queued: the refusal has to return by itself, after showing its message for 2700
    // ms.
    EXPECT_FALSE(buyOnBoard(s.game, Purchase::wholeWord));
    EXPECT_EQ(s.cells(24, 4, 22), "תולגל םילמ רתוי ןיא");
    EXPECT_EQ(s.attr(4, 24), 0x7C);
    EXPECT_EQ(s.device.nowMs(), 2700u);
    EXPECT_EQ(boardCells(s.console), before);

    Keys(s.device).then().enter();
    // The same one-letter word can be bought here, because its first letter has not been shown.
    EXPECT_TRUE(buyOnBoard(s.game, Purchase::firstLetter));
    EXPECT_FALSE(s.token(1, 2).hidden());
}

TEST(NothingLeftToBuy, EveryFirstLetterShownRefusesALetter) {
    PlayScene s;
    s.setLine(1, {{"רפס"}, {"תיב"}});
    s.token(1, 1).firstLetterShown = 1;
    s.token(1, 2).firstLetterShown = 1;
    // The check is called directly, not through buyOnBoard, so the test selects the region its
    // message is written in.
    setRegion(s.console, regionStatus, true);
    EXPECT_TRUE(nothingLeftToBuy(s.game, Purchase::firstLetter));
    EXPECT_EQ(s.cells(24, 4, 32), "תולגל תונושאר תויתוא רתוי ןיא");
    // Both words are still hidden, so whole words remain for sale although no first letter does.
    EXPECT_FALSE(nothingLeftToBuy(s.game, Purchase::wholeWord));
}

} // namespace
} // namespace kestomar
