// The game screen before the first turn and the passage view.
#include "console/keyboard.h"
#include "front_fixtures.h"
#include "game/passage_view.h"
#include "screens/game_screen.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::putToken;
using test::Scene;

const std::string ruleLine(40, '=');

// A small passage laid out by hand: on line 1 a word to find, a full stop,
// a word shown from the start and one shown by the & mark; on line 2 a
// word, an empty slot and a word behind it; line 3 holds 17 one-letter
// words.
void layOutBoard(Game& game) {
    putToken(game, 1, 1, "xxx", "dog", 30);
    putToken(game, 1, 2, ".", "", 29);
    putToken(game, 1, 3, "s", "cat", 25);
    putToken(game, 1, 4, "h", "owl", 21);
    putToken(game, 2, 1, "xx", "hi", 38);
    putToken(game, 2, 3, "xxxx", "tree", 30);
    for (int slot = 1; slot <= lineSlots; ++slot) {
        const std::string letter(1, static_cast<char>('a' + slot - 1));
        putToken(game, 3, slot, "x", letter, 2 * slot - 1);
    }
}

struct GameScreen : Scene {
    test::ScreenFiles files;
    explicit GameScreen(std::uint8_t mode = onePlayer) {
        console.setTextMode(mode40x25);
        files.use(game);
        test::fillCatalog(game, 3);
        game.catalog.selectedPassage = 2;
        game.gameMode = mode;
        layOutBoard(game);
    }
};

// The name the keys give: each letter goes in front of the ones before.
std::string nameTyped(std::string_view keys) {
    std::string name;
    for (char k : keys)
        name.insert(name.begin(), static_cast<char>(mapHebrewKey(static_cast<std::uint8_t>(k))));
    return name;
}

TEST(GameScreen, OnePlayerLayout) {
    GameScreen s;
    s.device.type("ab").enter();
    drawGameScreen(s.game);

    EXPECT_EQ(s.game.player1Name, nameTyped("ab"));
    EXPECT_TRUE(s.game.player2Name.empty());
    EXPECT_EQ(s.cells(1, 1, 6), " 0%:" + utf8FromCp862(nameTyped("ab")));
    EXPECT_EQ(s.attr(1, 1), 0x7E);
    EXPECT_EQ(s.cells(1, 17, 25), "passage 2");
    EXPECT_EQ(s.attr(17, 1), 0x75);
    // With one player the right end of row 1 stays blank.
    EXPECT_EQ(s.cells(1, 26, 40), std::string(15, ' '));
    EXPECT_EQ(s.row(2), ruleLine);
    EXPECT_EQ(s.row(23), ruleLine);
    EXPECT_EQ(s.attr(1, 23), 0x70);
    // The status lines of player 1 are up.
    EXPECT_EQ(s.cells(24, 1, 3), "Esc");
}

TEST(GameScreen, TokensByKind) {
    GameScreen s;
    s.device.type("ab").enter();
    drawGameScreen(s.game);
    const struct {
        int column, row;
        std::string text;
        std::uint8_t attribute;
    } shown[] = {
        {30, 3, "xxx", 0x70}, // the mask, black
        {29, 3, ".", 0x79},   // punctuation, light blue
        {25, 3, "cat", 0x7A}, // shown from the start, light green
        {21, 3, "owl", 0x76}, // shown by the & mark, brown
        {38, 4, "xx", 0x70},
    };
    for (const auto& t : shown) {
        const int last = t.column + static_cast<int>(t.text.size()) - 1;
        EXPECT_EQ(s.cells(t.row, t.column, last), t.text) << t.text;
        EXPECT_EQ(s.attr(t.column, t.row), t.attribute) << t.text;
        EXPECT_EQ(s.attr(last, t.row), t.attribute) << t.text;
    }
    // The empty second slot ends line 2: the word behind it is not shown.
    EXPECT_EQ(s.cells(4, 30, 33), "    ");
    // All 17 tokens of line 3.
    EXPECT_EQ(s.cells(5, 1, 33), "x x x x x x x x x x x x x x x x x");
}

TEST(GameScreen, RightEndOfTheTitleLineByMode) {
    struct Case {
        std::uint8_t mode;
        std::string keys;
        std::string rightEnd; // columns 31..40
        std::uint8_t attribute;
    };
    const Case cases[] = {
        {againstComputer, "ab", "0% : בשחמ ", 0x7C},
        {twoPlayers, "ab", "0% :" + utf8FromCp862(nameTyped("cde")) + "   ", 0x7C},
        {onePlayer, "ab", std::string(10, ' '), 0x70},
    };
    for (const Case& c : cases) {
        GameScreen s(c.mode);
        s.device.type(c.keys).enter();
        if (c.mode == twoPlayers) s.device.type("cde").enter();
        drawGameScreen(s.game);
        EXPECT_EQ(s.cells(1, 31, 40), c.rightEnd) << int(c.mode);
        EXPECT_EQ(s.attr(31, 1), c.attribute) << int(c.mode);
    }
}

TEST(GameScreen, SecondNameOnlyWithTwoPlayers) {
    GameScreen s(twoPlayers);
    s.device.type("ab").enter();
    test::runUntilKeysRunOut([&] { drawGameScreen(s.game); });
    // The first name stands in its field on row 13; the second prompt's
    // rows are recoloured while the second name is read on row 18.
    EXPECT_EQ(s.cells(13, 35, 36), utf8FromCp862(nameTyped("ab")));
    for (int c = 5; c <= 35; ++c) {
        EXPECT_EQ(s.attr(c, 15), 0x74) << c;
        EXPECT_EQ(s.attr(c, 16), 0x71) << c;
        EXPECT_EQ(s.attr(c, 17), 0x71) << c;
    }
    EXPECT_EQ(s.attr(36, 15), 0x7F); // beyond column 35 nothing is recoloured
    EXPECT_EQ(s.console.windowBounds().y1, 18);
    EXPECT_EQ(s.console.windowBounds().x1, 30);
    // Screen 5 was shown, not screen 6.
    EXPECT_EQ(s.cells(9, 4, 11), "screen 5");
}

TEST(GameScreen, OnePlayerReadsOneNameUnderScreenSix) {
    GameScreen s(againstComputer);
    test::runUntilKeysRunOut([&] { drawGameScreen(s.game); });
    EXPECT_EQ(s.cells(9, 4, 11), "screen 6");
    EXPECT_EQ(s.console.windowBounds().y1, 13);
}

TEST(GameScreen, TitleIsCutToTwentyAndCentred) {
    struct Case {
        std::string stored;
        int column;
        std::string shown;
    };
    const Case cases[] = {
        // The last 20 stored characters, the first 20 in reading order.
        {"abcdefghij0123456789ABCDEFGHIJ", 11, "0123456789ABCDEFGHIJ"},
        {"abcd", 19, "abcd"},
        {"abcde", 19, "abcde"},
        // A blank where the cut falls is trimmed away before centring.
        {"abcdefghi 123456789ABCDEFGHIJ", 12, "123456789ABCDEFGHIJ"},
    };
    for (const Case& c : cases) {
        GameScreen s;
        ShortText<40> title(c.stored);
        padText(title, 37);
        s.game.catalog.title(2) = title;
        s.device.type("ab").enter();
        drawGameScreen(s.game);
        const int last = c.column + static_cast<int>(c.shown.size()) - 1;
        EXPECT_EQ(s.cells(1, c.column, last), c.shown) << c.stored;
        EXPECT_EQ(s.ch(c.column - 1, 1), ' ') << c.stored;
        EXPECT_EQ(s.ch(last + 1, 1), ' ') << c.stored;
        EXPECT_EQ(s.attr(c.column, 1), 0x75) << c.stored;
    }
}

TEST(PassageView, WholePassageWithWordsToFindInRed) {
    GameScreen s;
    s.game.board.token(1, 1).answers = " dog "; // the word is still hidden
    showPassageView(s.game);

    EXPECT_FALSE(s.game.passageViewStale);
    // The title right-aligned in 21 characters, then its label.
    EXPECT_EQ(s.cells(1, 10, 40), "            passage 2 : עטקה םש");
    EXPECT_EQ(s.attr(10, 1), 0x75);
    EXPECT_EQ(s.attr(40, 1), 0x75);
    EXPECT_EQ(s.row(2), ruleLine);
    EXPECT_EQ(s.row(23), ruleLine);
    EXPECT_EQ(s.cells(24, 8, 32), " ךישמהל ידכ והשלכ שקמ שקה");
    EXPECT_EQ(s.attr(9, 24), 0x70);
    EXPECT_EQ(s.row(25), std::string(40, ' '));

    const struct {
        int column, row;
        std::string text;
        std::uint8_t attribute;
    } shown[] = {
        {30, 3, "dog", 0x74}, // written out, red
        {29, 3, ".", 0x70},   // punctuation, black
        {25, 3, "cat", 0x7A}, {21, 3, "owl", 0x76},
        {38, 4, "hi", 0x74},  {30, 4, "tree", 0x74}, // behind the empty slot: the view goes on
    };
    for (const auto& t : shown) {
        const int last = t.column + static_cast<int>(t.text.size()) - 1;
        EXPECT_EQ(s.cells(t.row, t.column, last), t.text) << t.text;
        EXPECT_EQ(s.attr(t.column, t.row), t.attribute) << t.text;
    }
    EXPECT_EQ(s.cells(5, 1, 33), "a b c d e f g h i j k l m n o p q");
}

TEST(PassageView, BuiltOncePerGame) {
    GameScreen s;
    showPassageView(s.game);
    // The game screen goes up again; the passage itself does not change,
    // yet a second showing must come from the saved image, not the board.
    s.game.board.token(1, 1).word = "cow";
    setRegion(s.console, regionScreen, true);
    showPassageView(s.game);
    EXPECT_EQ(s.cells(3, 30, 32), "dog");
    EXPECT_EQ(s.cells(1, 31, 40), " : עטקה םש");

    // A new game marks the view stale: it is rebuilt from the new board.
    s.game.passageViewStale = true;
    showPassageView(s.game);
    EXPECT_EQ(s.cells(3, 30, 32), "cow");
}

} // namespace
} // namespace kestomar
