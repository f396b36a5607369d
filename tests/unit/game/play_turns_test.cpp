// Whole games of one and two players, played key by key on a loaded
// passage: the two-stage finishing of a found guess, who keeps the turn,
// the limits on letters and passage views, and the quit prompt.
#include "game/announcements.h"
#include "game/report.h"
#include "game/turns.h"
#include "game_scene.h"
#include "shell/main_loop.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::Keys;
using test::PlayScene;
using test::TempDir;

constexpr std::uint8_t attrYellow = 0x7E;
constexpr std::uint8_t attrLightRed = 0x7C;

// Reads: "a good book / a boy (or boys) / a house", then the trailer.
void loadShortStory(PlayScene& s, const TempDir& dir) {
    s.loadStory(dir, {"story", "[]בוט []רפס", "[םידלי]דלי", "[]תיב", "^^^", "end of story"});
}

// Where each word of the short story sits: line and slot.
struct Place {
    int line, slot;
};
constexpr Place book{1, 1}, good{1, 2}, boy{2, 1}, house{3, 1};

TEST(OnePlayer, AGameWonByGuessingEndsRightAfterTheLastGuess) {
    TempDir dir;
    PlayScene s;
    loadShortStory(s, dir);
    ASSERT_EQ(s.game.wordsToFind, 4);
    Keys keys(s.device);
    keys.guess("רפס").guess("בוט").guess("דלי").guess("תיב");
    s.device.watchedColumn = s.token(house.line, house.slot).column;
    s.device.watchedCellRow = house.line + 2;
    playOnePlayer(s.game);

    EXPECT_EQ(s.device.keysLeft(), 0u);
    // The last guess was announced in white and turned yellow at the end.
    EXPECT_EQ(s.device.cellAttributes, (std::vector<std::uint8_t>{0x70, 0xFF}));
    for (Place p : {book, good, boy, house}) {
        EXPECT_EQ(s.shown(p.line, p.slot), utf8FromCp862(s.token(p.line, p.slot).word.str()));
        EXPECT_EQ(s.wordAttr(p.line, p.slot), attrYellow) << p.line;
    }
    EXPECT_EQ(s.game.player1Found, 4);
    EXPECT_EQ(s.game.player(1).correctGuesses, 4);
    EXPECT_EQ(s.game.player(1).wrongGuesses, 0);
    EXPECT_EQ(s.cells(1, 1, 5), " 100%");

    keys.then().key('a').then().key('a');
    showEndReport(s.game);
    EXPECT_EQ(s.cells(3 + 2, 6, 8), "  4"); // words in the passage
    EXPECT_EQ(s.cells(10 + 2, 2, 4), "  4");
    EXPECT_EQ(s.cells(12 + 2, 2, 4), "  0");
    EXPECT_EQ(s.cells(20 + 2, 2, 5), "100%");
}

TEST(OnePlayer, AGuessFoundOnlyThroughTheFinalLetterEndsTheGameAtTheNextInput) {
    TempDir dir;
    PlayScene s;
    s.loadStory(dir, {"story", "[]םולש"});
    Keys(s.device).guess("מולש").then().escape().escape();
    playOnePlayer(s.game);
    // The end test asks the guess as typed, so the game went on for one
    // more input, whose finishing step solved the word.
    EXPECT_FALSE(s.token(1, 1).hidden());
    EXPECT_EQ(s.wordAttr(1, 1), attrYellow);
    EXPECT_EQ(s.game.player1Found, 1);
    EXPECT_FALSE(s.game.newGameRequested);
}

TEST(OnePlayer, AnInputWithNothingTypedDoesNotEndTheGame) {
    // The group was written with two blanks in it.
    TempDir dir;
    PlayScene s;
    s.loadStory(dir, {"story", "[ספ  רפס]רפס"});
    Keys(s.device).then().escape().escape().guess("רפס");
    playOnePlayer(s.game);
    EXPECT_EQ(s.device.keysLeft(), 0u);
    EXPECT_EQ(s.game.player1Found, 1);
    EXPECT_EQ(s.wordAttr(1, 1), attrYellow);
}

TEST(OnePlayer, TypedLettersBeforeF4AreFinishedAtTheNextInputWithoutCounting) {
    TempDir dir;
    PlayScene s;
    loadShortStory(s, dir);
    Keys keys(s.device);
    keys.guess("רפס");
    keys.then().word("דלי").extended(scanF4).escape(); // typed, then the cursor, then given up
    keys.then().escape().escape();                     // the quit prompt, back again
    keys.then().escape().extended(scanF1);             // the quit prompt, new game
    playOnePlayer(s.game);

    // The found book was finished by the F4 input, in yellow.
    EXPECT_FALSE(s.token(book.line, book.slot).hidden());
    EXPECT_EQ(s.wordAttr(book.line, book.slot), attrYellow);
    // The typed boy was never announced, yet the next input solved it.
    EXPECT_FALSE(s.token(boy.line, boy.slot).hidden());
    EXPECT_EQ(s.wordAttr(boy.line, boy.slot), attrYellow);
    EXPECT_EQ(s.game.player1Found, 1);
    EXPECT_EQ(s.game.player(1).correctGuesses, 1);
    EXPECT_EQ(s.game.player(1).boughtWords, 0);
    // The last input had nothing typed: its finishing step found nothing.
    EXPECT_EQ(s.game.lastMatchResult, notFound);
    EXPECT_TRUE(s.game.newGameRequested);
    EXPECT_TRUE(s.token(good.line, good.slot).hidden());
}

TEST(OnePlayer, BuyingCountsOnlyWhatWasBought) {
    TempDir dir;
    PlayScene s;
    loadShortStory(s, dir);
    Keys keys(s.device);
    keys.then().extended(scanF4).enter();  // a word
    keys.then().extended(scanF3).enter();  // a first letter
    keys.then().extended(scanF3).escape(); // given up
    keys.then().extended(scanF3).enter();  // letters have no limit here
    keys.then().escape().extended(scanF1);
    playOnePlayer(s.game);
    EXPECT_EQ(s.game.player(1).boughtWords, 1);
    EXPECT_EQ(s.game.player(1).boughtLetters, 2);
    EXPECT_EQ(s.game.player1Found, 0);
}

// The start of the first status line: "Esc-" and the word for leaving.
std::string statusLineStart() {
    std::string text = "*Esc*-$תאצל$";
    std::erase(text, '*');
    std::erase(text, '$');
    return text;
}

TEST(QuitPrompt, EscReturnsToTheSamePlayerWithTheStatusLinesRedrawn) {
    TempDir dir;
    PlayScene s;
    loadShortStory(s, dir);
    s.device.watchedRow = 24;
    Keys keys(s.device);
    keys.then().escape().key('a').extended(scanF2).escape();
    keys.guess("תיב").then().escape().extended(scanF1);
    playOnePlayer(s.game);
    const int prompt = s.device.rowShowedAt(" ? בוש קחשל וא קחשמהמ תאצל ךנוצרב םאה");
    ASSERT_GE(prompt, 0);
    // Back at the guess line, the status line was drawn anew.
    EXPECT_GT(s.device.rowShowedAt(statusLineStart(), prompt), prompt);
    EXPECT_EQ(s.device.bells(), 2); // the letter and F2 in the prompt
    EXPECT_EQ(s.game.player(1).correctGuesses, 1);
    EXPECT_EQ(s.game.player(1).passageViews, 0);
}

TEST(QuitPrompt, F1EndsTheGameAndTheReportShowsItAsItStood) {
    TempDir dir;
    PlayScene s;
    loadShortStory(s, dir);
    Keys keys(s.device);
    keys.guess("רפס").guess("ירפס").then().escape().extended(scanF1);
    playOnePlayer(s.game);
    EXPECT_TRUE(s.game.newGameRequested);

    keys.then().key('a').then().key('a');
    showEndReport(s.game);
    EXPECT_EQ(s.cells(10 + 2, 2, 4), "  1");
    EXPECT_EQ(s.cells(12 + 2, 2, 4), "  1");
    EXPECT_EQ(s.cells(20 + 2, 2, 5), " 25%");

    // The next game starts from nothing.
    resetGame(s.game);
    EXPECT_EQ(s.game.player1Found, 0);
    EXPECT_EQ(s.game.lastGuess, "#@#");
    s.loadStory(dir, {"story", "[]תיב"});
    keys.guess("תיב");
    playOnePlayer(s.game);
    EXPECT_EQ(s.game.player1Found, 1);
    EXPECT_FALSE(s.game.newGameRequested);
}

TEST(QuitPrompt, TellsWhetherANewGameWasAskedFor) {
    // A key of the script: a plain byte, or a scan code after the
    // extended-key byte.
    struct Key {
        bool extended;
        std::uint8_t code;
    };
    struct Case {
        const char* name;
        std::vector<Key> keys;
        bool newGame;
        int bells; // other keys beep and leave the prompt open
    };
    const Case cases[] = {
        {"Esc", {{false, keyEscape}}, false, 0},
        {"F1", {{true, scanF1}}, true, 0},
        {"a F2 Esc", {{false, 'a'}, {true, scanF2}, {false, keyEscape}}, false, 2},
        {"a F1", {{false, 'a'}, {true, scanF1}}, true, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        PlayScene s;
        loadShortStory(s, dir);
        Keys keys(s.device);
        for (Key k : c.keys)
            k.extended ? keys.extended(k.code) : keys.key(k.code);
        EXPECT_EQ(quitPrompt(s.game), c.newGame) << c.name;
        EXPECT_EQ(s.game.newGameRequested, c.newGame) << c.name;
        EXPECT_EQ(s.device.bells(), c.bells) << c.name;
        EXPECT_EQ(s.device.keysLeft(), 0u) << c.name;
    }
}

TEST(QuitPrompt, F10SaysGoodbyeAndEndsTheProgram) {
    TempDir dir;
    PlayScene s;
    loadShortStory(s, dir);
    Keys(s.device).then().escape().extended(scanF10);
    auto exit = test::exitOf([&] { playOnePlayer(s.game); });
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->code, 0);
    EXPECT_EQ(s.console.columns(), 80);
}

struct TwoPlayerScene : PlayScene {
    TempDir dir;
    TwoPlayerScene() {
        game.gameMode = twoPlayers;
        loadShortStory(*this, dir);
    }
};

TEST(TwoPlayers, AnAlreadySolvedGuessKeepsTheTurnAndNotFoundPassesIt) {
    TwoPlayerScene s;
    Keys keys(s.device);
    keys.guess("רפס");   // player 1 finds the book: turn passes
    keys.guess("רפס");   // player 2: already solved, stays
    keys.guess("תונטק"); // player 2: not found, passes
    keys.guess("בוט");   // player 1 finds good
    keys.guess("דלי");   // player 2 finds the boy
    keys.guess("תיב");   // player 1 finds the house: game over
    playTwoPlayers(s.game);

    EXPECT_EQ(s.device.keysLeft(), 0u);
    EXPECT_EQ(s.game.player1Found, 3);
    EXPECT_EQ(s.game.player2Found, 1);
    EXPECT_EQ(s.game.player(1).correctGuesses, 3);
    EXPECT_EQ(s.game.player(2).correctGuesses, 1);
    EXPECT_EQ(s.game.player(2).wrongGuesses, 1);
    // Every word ends in the colour of the player who found it.
    EXPECT_EQ(s.wordAttr(book.line, book.slot), attrYellow);
    EXPECT_EQ(s.wordAttr(good.line, good.slot), attrYellow);
    EXPECT_EQ(s.wordAttr(boy.line, boy.slot), attrLightRed);
    EXPECT_EQ(s.wordAttr(house.line, house.slot), attrYellow);
    EXPECT_EQ(s.cells(1, 31, 34), "25%:");
}

TEST(TwoPlayers, TheStatusLineNamesWhoseInputItIs) {
    TwoPlayerScene s;
    s.device.watchedRow = 24;
    Keys(s.device).guess("תונטק").then().escape().extended(scanF1);
    playTwoPlayers(s.game);
    // Player 1 typed first, then player 2 had the prompt.
    const int first = s.device.rowShowedAt("ינד");
    ASSERT_GE(first, 0);
    EXPECT_GT(s.device.rowShowedAt("הנד"), first);
    EXPECT_EQ(s.game.player(1).wrongGuesses, 1);
}

TEST(TwoPlayers, AFirstLetterCanBeBoughtOncePerCycle) {
    TwoPlayerScene s;
    Keys keys(s.device);
    keys.then().extended(scanF3).enter();  // player 1 buys a letter and keeps the turn
    keys.guess("תונטק");                   // and passes
    keys.then().extended(scanF3);          // player 2: refused in silence
    keys.guess("תונטק");                   // passes
    keys.then().extended(scanF3).escape(); // next cycle: player 1 may again, gives up
    keys.then().extended(scanF3);          // used up all the same
    keys.then().escape().extended(scanF1);
    playTwoPlayers(s.game);

    EXPECT_EQ(s.game.player(1).boughtLetters, 1);
    EXPECT_EQ(s.game.player(2).boughtLetters, 0);
    EXPECT_EQ(s.game.player(1).wrongGuesses, 1);
    EXPECT_EQ(s.game.player(2).wrongGuesses, 1);
    EXPECT_EQ(s.device.bells(), 2); // only the two wrong guesses
    int shownLetters = 0;
    for (Place p : {book, good, boy, house})
        shownLetters += s.token(p.line, p.slot).firstLetterShown;
    EXPECT_EQ(shownLetters, 1);
    EXPECT_EQ(s.device.keysLeft(), 0u);
}

TEST(TwoPlayers, ABoughtWordPassesTheTurn) {
    TwoPlayerScene s;
    Keys keys(s.device);
    keys.then().extended(scanF4).enter();  // player 1
    keys.then().escape().extended(scanF1); // player 2 asks for a new game
    playTwoPlayers(s.game);
    EXPECT_EQ(s.game.player(1).boughtWords, 1);
    EXPECT_EQ(s.game.player(2).boughtWords, 0);
    EXPECT_TRUE(s.game.newGameRequested);
}

TEST(TwoPlayers, TheFourthPassageViewIsRefusedWithThePlayersName) {
    TwoPlayerScene s;
    s.device.watchedRow = 25;
    Keys keys(s.device);
    for (int i = 0; i < 4; ++i)
        keys.then().extended(scanF2); // views keep the turn
    keys.guess("תונטק");
    for (int i = 0; i < 3; ++i)
        keys.then().extended(scanF2);
    keys.then().escape().extended(scanF1);
    playTwoPlayers(s.game);

    EXPECT_EQ(s.game.player(1).passageViews, 3);
    EXPECT_EQ(s.game.player(2).passageViews, 3);
    EXPECT_EQ(s.device.bells(), 2); // the refusal and the wrong guess
    const std::string refusal = std::string("בוש רופיסה תא תוארל לוכי אל התא ") + "ינד";
    EXPECT_TRUE(s.device.rowShowed(" " + refusal + " "));
    EXPECT_FALSE(s.device.rowShowed(std::string("בוש רופיסה תא תוארל לוכי אל התא ") + "הנד"));
}

TEST(PassageView, ShowsTheWholePassageAndBringsTheScreenBackAsItWas) {
    TempDir dir;
    PlayScene s;
    loadShortStory(s, dir);
    drawStatusLines(s.game, true);
    s.game.lastMatchResult = found;
    s.device.watchedRow = 3;
    const auto before = s.console.cells();
    viewPassage(s.game);
    EXPECT_TRUE(s.device.rowShowed("בוט רפס"));
    EXPECT_EQ(s.console.cells(), before);
    EXPECT_EQ(s.game.lastMatchResult, notFound);
    EXPECT_EQ(s.device.nowMs(), 4500u);
}

TEST(Instructions, EclipseModeShowsThemInEightyColumnsAndComesBackInForty) {
    for (bool eclipse : {false, true}) {
        TempDir dir;
        PlayScene s;
        loadShortStory(s, dir);
        s.game.eclipseMode = eclipse;
        // The instructions as start-up kept them, in their own width.
        Console& con = s.console;
        con.setTextMode(eclipse ? mode80x25 : mode40x25);
        writeAt(con, 3, 3, "instructions", 15);
        saveRows(con, s.game.helpScreenSave, 1, 25);
        con.setTextMode(mode40x25);
        hideCursor(con);
        loadShortStory(s, dir);
        const auto before = con.cells();
        s.device.watchedRow = 3;
        s.device.columnsSeen.clear();
        Keys(s.device).then().key('a');
        viewInstructions(s.game);
        EXPECT_TRUE(s.device.rowShowed("instructions"));
        EXPECT_EQ(con.columns(), 40);
        EXPECT_EQ(con.cells(), before);
        EXPECT_EQ(s.device.columnsSeen, (std::vector<int>{eclipse ? 80 : 40}));
        EXPECT_FALSE(con.cursorVisible());
        EXPECT_EQ(s.game.lastMatchResult, notFound);
    }
}

} // namespace
} // namespace kestomar
