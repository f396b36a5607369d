// Scenes of the word display options: the two-column chooser driven by keys,
// and the words it shows from the start on the board, on the game screen and
// in the report.
#include "game/display_options.h"

#include "console/keys.h"
#include "console/screen_model.h"
#include "game/computer.h"
#include "game/report.h"
#include "game_scene.h"
#include "screens/game_screen.h"
#include "tests/support/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestomar {
namespace {

using test::GameScene;
using test::putWord;

constexpr std::uint8_t attrUnderCursor = 31;
constexpr std::uint8_t attrLeftByCursor = 117;
constexpr std::uint8_t attrInvisible = 119;
constexpr std::uint8_t attrScreenText = 0x75; // the screen file's magenta

// Screen file 4 with the option texts in their cells: for option n on
// screen row 10 + 2n, the shown text at columns 8..18 and the hidden text at
// columns 23..33 (the file's window starts at column 4, row 9).
std::string screenFile4() {
    std::vector<std::string> lines = {"Choose what to show", "", ""};
    const char* names[] = {"one", "two", "three", "four", "five"};
    for (const char* name : names) {
        std::string shown = std::string("show ") + name;
        std::string hidden = std::string("hide ") + name;
        shown.resize(11, ' ');
        hidden.resize(11, ' ');
        lines.push_back("    " + shown);
        lines.back() += "    ";
        lines.back() += hidden;
        lines.push_back("");
    }
    lines.back() = "^^";
    lines.push_back("       with the arrows");
    std::string file;
    for (const std::string& line : lines)
        file += line + "\r\n";
    return file;
}

int optionScreenRow(int option) {
    return 10 + 2 * option;
}

struct ChooserScene : GameScene {
    ChooserScene() {
        dir.write("scr4", screenFile4());
        game.folders.screenFileDir = dir.dir();
        game.eclipseMode = true;
    }
    // The attribute of the hidden (right) or shown (left) text cells of an
    // option, when all eleven agree; -1 otherwise.
    int columnAttr(int option, bool rightColumn) const {
        int from = rightColumn ? 23 : 8;
        std::uint8_t first = attr(from, optionScreenRow(option));
        for (int c = from; c < from + 11; ++c)
            if (attr(c, optionScreenRow(option)) != first) return -1;
        return first;
    }
    test::TempDir dir;
};

// --- the chooser ----------------------------------------------------------------

TEST(DisplayOptions, EscAtOnceShowsOnlyTheAmpersandWords) {
    ChooserScene scene;
    scene.device.escape();

    EXPECT_EQ(chooseDisplayOptions(scene.game).str(), "&");

    EXPECT_EQ(scene.cells(6, 13, 35), ":םילמה תגצה תרוצ תא רחב");
    EXPECT_EQ(scene.attr(13, 6), 0x7C); // light red
    EXPECT_EQ(scene.cells(7, 13, 35), "=======================");
    EXPECT_EQ(scene.attr(13, 7), 0x70); // black
    // The legend opens the screen file's bottom part, in blue.
    EXPECT_EQ(scene.cells(23, 4, 9), "<←↑↓→>");
    EXPECT_EQ(scene.attr(4, 23), 0x71);
    // Option 1 stands under the cursor in the hidden column; its shown text
    // keeps the file's colour.
    EXPECT_EQ(scene.cells(12, 23, 33), "hide one   ");
    EXPECT_EQ(scene.columnAttr(1, true), attrUnderCursor);
    EXPECT_EQ(scene.columnAttr(1, false), attrScreenText);
    EXPECT_EQ(scene.columnAttr(2, true), attrScreenText);
}

TEST(DisplayOptions, ShowingOptionThreeReturnsItsMark) {
    ChooserScene scene;
    scene.device.extended(scanDown).extended(scanDown).enter().escape();

    EXPECT_EQ(chooseDisplayOptions(scene.game).str(), "&*");

    EXPECT_EQ(scene.columnAttr(1, true), attrLeftByCursor);
    EXPECT_EQ(scene.columnAttr(2, true), attrLeftByCursor);
    EXPECT_EQ(scene.columnAttr(3, true), attrInvisible); // the column it left
    EXPECT_EQ(scene.columnAttr(3, false), attrUnderCursor);
    EXPECT_EQ(scene.cells(16, 8, 18), "show three ");
}

// The description names the options, the one under the cursor, where the
// cursor stands and which options are shown, at each key read.
TEST(DisplayOptions, TheDescriptionFollowsTheCursorAndTheColumns) {
    ChooserScene scene;
    scene.device.extended(scanDown).extended(scanDown).enter().escape();
    chooseDisplayOptions(scene.game);

    std::vector<MemoryDevice::PresentedScreen> reads;
    for (const auto& entry : scene.device.screenLog())
        if (entry.waiting == Waiting::key) reads.push_back(entry);
    const struct {
        int chosen, row, column;
        std::vector<bool> shown;
    } expected[] = {
        // before each key (the two bytes of an arrow are read on one picture)
        {0, 12, 23, {false, false, false, false, false}},
        {1, 14, 23, {false, false, false, false, false}},
        {2, 16, 23, {false, false, false, false, false}},
        {2, 16, 8, {false, false, true, false, false}},
    };
    ASSERT_EQ(reads.size(), std::size(expected));
    for (std::size_t i = 0; i < reads.size(); ++i) {
        SCOPED_TRACE(i);
        const ScreenDescription& d = reads[i].shown;
        EXPECT_EQ(screenKindName(d.screen), "displayOptions");
        EXPECT_EQ(d.items, (std::vector<std::string>{"hide one", "hide two", "hide three",
                                                     "hide four", "hide five"}));
        EXPECT_EQ(d.chosen, expected[i].chosen);
        EXPECT_EQ(d.row, expected[i].row);
        EXPECT_EQ(d.column, expected[i].column);
        EXPECT_EQ(d.width, 11);
        EXPECT_EQ(d.optionsShown, expected[i].shown);
    }
}

struct ColumnKey {
    const char* name;
    std::vector<std::uint8_t> keys;
};

void PrintTo(const ColumnKey& c, std::ostream* out) {
    *out << c.name;
}

class ChangeColumn : public testing::TestWithParam<ColumnKey> {};

// Enter, space and both arrows all move the option to the other column,
// whatever their direction.
TEST_P(ChangeColumn, ShowsAndHidesAgain) {
    for (int presses : {1, 2}) {
        ChooserScene scene;
        for (int i = 0; i < presses; ++i)
            for (std::uint8_t key : GetParam().keys)
                scene.device.key(key);
        scene.device.escape();
        EXPECT_EQ(chooseDisplayOptions(scene.game).str(), presses == 1 ? "&~" : "&")
            << presses << " presses";
        const bool hiddenAgain = presses == 2;
        EXPECT_EQ(scene.columnAttr(1, hiddenAgain), attrUnderCursor);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ChangeColumn,
                         testing::Values(ColumnKey{"Enter", {keyEnter}}, ColumnKey{"space", {' '}},
                                         ColumnKey{"left", {keyExtended, scanLeft}},
                                         ColumnKey{"right", {keyExtended, scanRight}}),
                         [](const testing::TestParamInfo<ColumnKey>& info) {
                             return std::string(info.param.name);
                         });

struct CursorMove {
    const char* name;
    std::vector<std::uint8_t> keys;
    int option; // under the cursor afterwards
};

void PrintTo(const CursorMove& c, std::ostream* out) {
    *out << c.name;
}

class MoveCursor : public testing::TestWithParam<CursorMove> {};

TEST_P(MoveCursor, LandsOnItsOption) {
    ChooserScene scene;
    for (std::uint8_t key : GetParam().keys)
        scene.device.key(key);
    scene.device.escape();

    EXPECT_EQ(chooseDisplayOptions(scene.game).str(), "&");
    for (int option = 1; option <= 5; ++option) {
        if (option == GetParam().option)
            EXPECT_EQ(scene.columnAttr(option, true), attrUnderCursor) << "option " << option;
        else
            EXPECT_NE(scene.columnAttr(option, true), attrUnderCursor) << "option " << option;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MoveCursor,
    testing::Values(
        CursorMove{"down", {keyExtended, scanDown}, 2},
        CursorMove{"upFromTheFirstToTheLast", {keyExtended, scanUp}, 5},
        CursorMove{"downFromTheLastToTheFirst", {keyExtended, scanUp, keyExtended, scanDown}, 1},
        CursorMove{"fourDownsAndOneUp",
                   {0, scanDown, 0, scanDown, 0, scanDown, 0, scanDown, 0, scanUp},
                   4},
        // The scan codes typed as letters act as the arrows.
        CursorMove{"capitalPIsDown", {'P'}, 2}, CursorMove{"capitalHIsUp", {'H'}, 5},
        CursorMove{"otherKeysAreIgnored", {'x', keyExtended, scanF1, keyBackspace}, 1}),
    [](const testing::TestParamInfo<CursorMove>& info) { return std::string(info.param.name); });

TEST(DisplayOptions, SecondShownOptionIsRefusedUntilTheFirstIsHidden) {
    ChooserScene scene;
    MemoryDevice& keys = scene.device;
    // Option 2 shown, then Enter on option 4.
    keys.extended(scanDown).enter().extended(scanDown).extended(scanDown).enter();
    // An Esc during the refusal only cuts its wait short.
    keys.keyAt(3000, keyEscape);
    // Back to option 2, hide it, then option 4 can be shown.
    keys.extendedAt(20000, scanUp).extendedAt(20000, scanUp).keyAt(20000, keyEnter);
    keys.extendedAt(20000, scanDown).extendedAt(20000, scanDown).keyAt(20000, keyEnter);
    keys.keyAt(20000, keyEscape);

    EXPECT_EQ(chooseDisplayOptions(scene.game).str(), "&#");

    EXPECT_EQ(scene.device.bells(), 1);
    const std::string refusal = cp862("דבלב תחא תורשפא קר רוחבל רשפא");
    EXPECT_TRUE(scene.device.everShown(7, 25, refusal));
    auto shownAt = scene.device.firstShown(7, 25, static_cast<std::uint8_t>(refusal[0]), 0xF1);
    ASSERT_TRUE(shownAt.has_value()); // blinking blue
    EXPECT_LT(*shownAt, 3000u);
    // Wiped again afterwards, in light grey.
    EXPECT_EQ(scene.cells(25, 7, 40), std::string(34, ' '));
    EXPECT_EQ(scene.attr(7, 25) & 0x70, 0x70);
    EXPECT_EQ(scene.columnAttr(4, false), attrUnderCursor);
    EXPECT_EQ(scene.columnAttr(2, true), attrLeftByCursor);
}

// --- what the chosen marks do to the board -----------------------------------

TEST(ApplyDisplayOptions, ShowsTheMarkedWordsAndLowersWordsToFindOncePerWord) {
    GameScene scene;
    Game& game = scene.game;
    putWord(game, 1, 1, 38, "אא", "&");
    putWord(game, 1, 2, 35, "בב", "בבב*");         // the mark glued to an answer
    putWord(game, 1, 3, 32, "גג", "& *");          // both marks: "&" wins
    putWord(game, 1, 4, 29, "דד", "#");            // another category stays hidden
    putWord(game, 1, 5, 26, "הה");                 // no mark
    putWord(game, 2, 1, 40, "ו", "{*}");           // a split-off letter with the mark
    game.board.token(2, 2).maskOrFlag.assign("."); // a mark token has no answers
    game.board.token(2, 2).column = 39;
    game.wordsToFind = 6;

    applyDisplayOptions(game, "&*");

    struct Expected {
        int line, slot;
        const char* maskOrFlag; // nullptr: still hidden with its mask
    };
    const Expected expected[] = {{1, 1, "h"},     {1, 2, "s"},     {1, 3, "h"},
                                 {1, 4, nullptr}, {1, 5, nullptr}, {2, 1, "s"}};
    for (const Expected& e : expected) {
        const BoardToken& token = game.board.token(e.line, e.slot);
        SCOPED_TRACE(testing::Message() << "line " << e.line << " slot " << e.slot);
        if (e.maskOrFlag) {
            EXPECT_FALSE(token.hidden());
            EXPECT_EQ(token.maskOrFlag.str(), e.maskOrFlag);
        } else {
            EXPECT_TRUE(token.hidden());
            EXPECT_EQ(token.maskOrFlag.str(), "xx");
        }
    }
    EXPECT_EQ(game.board.token(2, 2).maskOrFlag.str(), ".");
    EXPECT_EQ(game.wordsToFind, 2);
}

TEST(ApplyDisplayOptions, PassageWithoutMarksIsLeftAsItWas) {
    GameScene scene;
    Game& game = scene.game;
    putWord(game, 1, 1, 38, "אא");
    putWord(game, 1, 2, 35, "בב", "גג");
    game.wordsToFind = 2;

    applyDisplayOptions(game, "&=");

    EXPECT_TRUE(game.board.token(1, 1).hidden());
    EXPECT_TRUE(game.board.token(1, 2).hidden());
    EXPECT_EQ(game.wordsToFind, 2);
}

TEST(RunDisplayOptions, ChosenCategoryIsShownOnTheBoard) {
    ChooserScene scene;
    Game& game = scene.game;
    putWord(game, 1, 1, 38, "אא", "^");
    putWord(game, 1, 2, 35, "בב", "~");
    putWord(game, 1, 3, 32, "גג", "&");
    game.wordsToFind = 3;
    scene.device.extended(scanDown).extended(scanRight).escape(); // option 2: "^"

    runDisplayOptions(game);

    EXPECT_EQ(game.board.token(1, 1).maskOrFlag.str(), "s");
    EXPECT_TRUE(game.board.token(1, 2).hidden());
    EXPECT_EQ(game.board.token(1, 3).maskOrFlag.str(), "h");
    EXPECT_EQ(game.wordsToFind, 1);
}

// --- the shown words in play ----------------------------------------------------

// A passage file for the report and screen file 6 for the name prompt.
void preparePlay(ChooserScene& scene) {
    Game& game = scene.game;
    scene.dir.write("story.txt", test::cp862Lines({"story", "^^^"}));
    scene.dir.write("scr6", "your name\r\n");
    listOnePassage(game.catalog, scene.dir.dir(), "story.txt", "story");
}

TEST(ShownWords, DrawnInTheirColoursAndCountedAsExposedInTheReport) {
    ChooserScene scene;
    Game& game = scene.game;
    preparePlay(scene);
    putWord(game, 1, 1, 38, "אא", "*");
    putWord(game, 1, 2, 35, "בב", "&");
    putWord(game, 1, 3, 32, "גג");
    game.wordsToFind = 3;
    applyDisplayOptions(game, "&*");

    game.gameMode = onePlayer;
    scene.device.type("t").enter(); // the player's name
    drawGameScreen(game);

    EXPECT_EQ(scene.cells(3, 38, 39), "אא");
    EXPECT_EQ(scene.attr(38, 3), 0x7A); // light green
    EXPECT_EQ(scene.cells(3, 35, 36), "בב");
    EXPECT_EQ(scene.attr(35, 3), 0x76); // brown
    EXPECT_EQ(scene.cells(3, 32, 33), "xx");

    scene.device.key(' ').key(' ');
    showEndReport(game);
    EXPECT_EQ(scene.cells(5, 6, 8), "  3"); // words in the passage
    EXPECT_EQ(scene.cells(6, 6, 8), "  2"); // different words, the "s" word left out
    EXPECT_EQ(scene.cells(7, 6, 8), "  1"); // exposed words
}

TEST(ShownWords, GameWithEveryWordShownEndsAtOnceWithZeroPercent) {
    ChooserScene scene;
    Game& game = scene.game;
    preparePlay(scene);
    putWord(game, 1, 1, 38, "אא", "=");
    putWord(game, 1, 2, 35, "בב", "&");
    game.wordsToFind = 2;
    applyDisplayOptions(game, "&=");
    ASSERT_EQ(game.wordsToFind, 0);

    game.gameMode = againstComputer;
    playAgainstComputer(game); // over before the first input: no key is read
    EXPECT_EQ(game.player(2).correctGuesses, 0);

    scene.device.key(' ').key(' ');
    showEndReport(game);
    EXPECT_EQ(scene.cells(22, 2, 5), "  0%");
    EXPECT_EQ(scene.cells(22, 36, 39), "  0%");
    EXPECT_EQ(scene.cells(24, 15, 29).find_first_not_of(' '), std::string::npos)
        << "no winner line for equal counters";
}

} // namespace
} // namespace kestomar
