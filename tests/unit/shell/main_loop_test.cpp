// The game loop: the per-game reset, the mode choice with its preview, and
// whole runs of the program from start-up to the goodbye screen.
#include "game/game_result.h"
#include "screens/game_screen.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kestomar {
namespace {

using test::Scene;

// scr1 .. scr6, each two lines naming the screen.
struct ScreenFiles {
    test::TempDir dir;
    ScreenFiles() {
        for (int n = 1; n <= 6; ++n) {
            const std::string line = "screen " + std::to_string(n) + "\r\n";
            dir.write("scr" + std::to_string(n), line + line);
        }
    }
};

struct ModeChoice : Scene {
    ScreenFiles files;
    ModeChoice() {
        console.setTextMode(mode40x25);
        game.folders.screenFileDir = files.dir.dir();
        game.catalog.passageCount = 1;
        game.catalog.title(1) = "                               a story";
        game.catalog.selectedPassage = 1;
        BoardToken& word = game.board.token(1, 1);
        word.word = "dog";
        word.maskOrFlag = "xxx";
        word.answers = " dog ";
        word.column = 30;
    }
};

TEST(ResetGame, ClearsThePerGameValuesOnly) {
    Scene s;
    Game& g = s.game;
    g.newGameRequested = true;
    g.player1Found = 3;
    g.player2Found = 4;
    g.computerFound = 5;
    for (int p = 1; p <= 2; ++p)
        g.player(p) = {1, 2, 3, 4, 2};
    g.lastGuess = "dog";
    g.lastMatchResult = found;
    g.passageViewStale = false;
    g.onlySingleLetters = true;
    // Left alone: set by the loader, the menu and the name entry.
    g.wordsToFind = 7;
    g.previewWanted = true;
    g.player1Name = "ann";
    g.player2Name = "bob";
    g.letterPurchaseAllowed = true;
    g.guessText = "cat";

    resetGame(g);

    EXPECT_FALSE(g.newGameRequested);
    EXPECT_EQ(g.player1Found, 0);
    EXPECT_EQ(g.player2Found, 0);
    EXPECT_EQ(g.computerFound, 0);
    for (int p = 1; p <= 2; ++p) {
        const PlayerCounts& c = g.player(p);
        EXPECT_EQ(c.correctGuesses, 0) << p;
        EXPECT_EQ(c.wrongGuesses, 0) << p;
        EXPECT_EQ(c.boughtWords, 0) << p;
        EXPECT_EQ(c.boughtLetters, 0) << p;
        EXPECT_EQ(c.passageViews, 0) << p;
    }
    EXPECT_EQ(g.lastGuess, "#@#");
    EXPECT_EQ(g.lastMatchResult, notFound);
    EXPECT_TRUE(g.passageViewStale);
    EXPECT_FALSE(g.onlySingleLetters);

    EXPECT_EQ(g.wordsToFind, 7);
    EXPECT_TRUE(g.previewWanted);
    EXPECT_EQ(g.player1Name, "ann");
    EXPECT_EQ(g.player2Name, "bob");
    EXPECT_TRUE(g.letterPurchaseAllowed);
    EXPECT_EQ(g.guessText, "cat");
}

TEST(ChooseGameMode, DigitKeysChooseTheMode) {
    struct Case {
        std::string keys;
        std::uint8_t mode;
        int bells;
    };
    const Case cases[] = {
        {"1", onePlayer, 0},
        {"2", twoPlayers, 0},
        {"3", againstComputer, 0},
        {"04a 3", againstComputer, 4}, // every other key beeps once
    };
    for (const Case& c : cases) {
        ModeChoice s;
        s.device.type(c.keys);
        EXPECT_EQ(chooseGameMode(s.game), c.mode) << c.keys;
        EXPECT_EQ(s.device.bells(), c.bells) << c.keys;
        // The offer of the modes, on the title screen.
        EXPECT_EQ(s.cells(9, 4, 11), "screen 2") << c.keys;
        EXPECT_EQ(s.console.windowBounds().x1, 4) << c.keys;
    }
}

TEST(ChooseGameMode, ExtendedKeyBeepsOnceAndItsScanCodeIsSwallowed) {
    ModeChoice s;
    // A scan code that is also the byte of a mode key must not choose it.
    s.device.extended('1').extended(scanF1).type("2");
    EXPECT_EQ(chooseGameMode(s.game), twoPlayers);
    EXPECT_EQ(s.device.bells(), 2);
    EXPECT_EQ(s.device.keysLeft(), 0u);
}

TEST(ChooseGameMode, PreviewComesFirstWhenAskedFor) {
    ModeChoice s;
    s.game.previewWanted = true;
    s.device.type("1");
    // After the mode key the passage view waits for a key.
    EXPECT_THROW(chooseGameMode(s.game), KeyScriptExhausted);
    EXPECT_EQ(s.cells(3, 30, 32), "dog");
    EXPECT_EQ(s.attr(30, 3), 0x74);
    EXPECT_FALSE(s.game.passageViewStale);

    ModeChoice dismissed;
    dismissed.game.previewWanted = true;
    // Dismissed with an extended key: both of its bytes go.
    dismissed.device.type("3").extended('2');
    EXPECT_EQ(chooseGameMode(dismissed.game), againstComputer);
    EXPECT_EQ(dismissed.device.keysLeft(), 0u);
    EXPECT_EQ(dismissed.device.bells(), 0);
}

TEST(ChooseGameMode, NoPreviewUnlessAskedFor) {
    ModeChoice s;
    s.game.previewWanted = false;
    s.device.type("1");
    EXPECT_EQ(chooseGameMode(s.game), onePlayer);
    EXPECT_TRUE(s.game.passageViewStale);
    // The offer of the modes is still up.
    EXPECT_EQ(s.cells(9, 4, 11), "screen 2");
    EXPECT_EQ(s.ch(1, 1), 0xC9);
}

// Keys spaced further apart than the longest of the game's timed waits,
// so that every wait runs out on its own and swallows no key of the script;
// a read for a key simply waits for the next one.
struct SpacedKeys {
    static constexpr std::uint32_t gapMs = 100000;
    MemoryDevice& device;
    std::uint32_t atMs = 0;

    SpacedKeys& key(std::uint8_t byte) {
        device.keyAt(atMs += gapMs, byte);
        return *this;
    }
    SpacedKeys& type(std::string_view text) {
        for (char c : text)
            key(static_cast<std::uint8_t>(c));
        return *this;
    }
    SpacedKeys& extended(std::uint8_t scanCode) {
        device.extendedAt(atMs += gapMs, scanCode);
        return *this;
    }
    SpacedKeys& down(int times) {
        for (int i = 0; i < times; ++i)
            extended(scanDown);
        return *this;
    }
    SpacedKeys& enter() { return key(keyEnter); }
    SpacedKeys& escape() { return key(keyEscape); }
};

// Two passages: a dog and a cat to find in the first, a book in the
// second; and the six screen files.
struct TwoPassages {
    ScreenFiles screens;
    test::TempDir passages;
    TwoPassages() {
        passages.write("TEXT/animals.txt",
                       test::cp862Lines({"first story", "[]לותח []בלכ", "^^^", "the end"}));
        passages.write("TEXT/books.txt", test::cp862Lines({"second story", "[]רפס", "^^^"}));
    }
    [[nodiscard]] std::string textDir() const { return (passages.path() / "TEXT").string(); }
};

// A run of the program on the in-memory console, from start-up on.
struct ProgramRun : Scene {
    TwoPassages files;
    SpacedKeys keys{device};
    explicit ProgramRun(bool eclipse = false) {
        game.eclipseMode = eclipse;
        game.folders.screenFileDir = files.screens.dir.dir();
        // Past the intro's wait; a key dismisses the instructions.
        keys.key(' ');
        startUp(game, ShortText<80>(files.textDir()));
    }
    // Down presses that bring the bar to the passage with this title.
    [[nodiscard]] int downsTo(std::string_view title) const {
        for (int i = 1; i <= game.catalog.passageCount; ++i)
            if (game.catalog.title(i).contains(title)) return i - 1;
        ADD_FAILURE() << "no passage " << title;
        return 0;
    }
    void runGamesUntilKeysRunOut() { EXPECT_THROW(runGames(game), KeyScriptExhausted); }
};

// Typed in reading order on the Latin keys: f k c gives the dog, t t t a
// word that is not in the passage.
constexpr std::string_view dogKeys = "fkc";
constexpr std::string_view wrongKeys = "ttt";

// The first game up to its report: the passage previewed, the dog found,
// one wrong guess, then the quit prompt's F1 asks for a new game.
void playFirstGameToItsReport(ProgramRun& run) {
    run.keys.down(run.downsTo("first story")).enter().type("f");
    run.keys.type("1").key(' ').type("ab").enter();
    run.keys.type(dogKeys).enter().type(wrongKeys).enter();
    run.keys.escape().extended(scanF1);
}

TEST(RunGames, NewGameAtTheQuitPromptStillShowsTheReport) {
    ProgramRun run;
    playFirstGameToItsReport(run);
    run.runGamesUntilKeysRunOut();
    // The report waits for a key, over the final board.
    EXPECT_EQ(screenKindName(run.device.lastShown().screen), "finalBoard");
    EXPECT_EQ(run.device.lastWaiting(), Waiting::key);
    EXPECT_TRUE(run.game.newGameRequested);
    EXPECT_EQ(run.game.player1Found, 1);
    EXPECT_EQ(run.game.player(1).correctGuesses, 1);
    EXPECT_EQ(run.game.player(1).wrongGuesses, 1);
}

TEST(RunGames, NextGameStartsFromTheMenuWithCountersAtZero) {
    ProgramRun run;
    playFirstGameToItsReport(run);
    run.keys.key(' ').key(' '); // through the report
    // The second game: another passage, with its preview.
    run.keys.down(run.downsTo("second story")).enter().type("f");
    run.keys.type("1");
    run.runGamesUntilKeysRunOut();

    Game& g = run.game;
    EXPECT_EQ(g.catalog.title(g.catalog.selectedPassage).view().substr(26), "second story");
    EXPECT_FALSE(g.newGameRequested);
    EXPECT_EQ(g.player1Found, 0);
    EXPECT_EQ(g.player(1).correctGuesses, 0);
    EXPECT_EQ(g.player(1).wrongGuesses, 0);
    EXPECT_EQ(g.lastGuess, "#@#");
    EXPECT_EQ(g.lastMatchResult, notFound);
    EXPECT_TRUE(g.previewWanted);
    // The preview waits for a key: it is the second passage's view, built
    // afresh, not the first game's image.
    EXPECT_EQ(run.cells(1, 10, 40), "         second story : עטקה םש");
    EXPECT_EQ(run.cells(3, 38, 40), "רפס");
    EXPECT_EQ(run.attr(38, 3), 0x74);
    EXPECT_EQ(run.cells(3, 33, 36), "    ");
}

// An edition that keeps results hears of each game twice: when its screen
// is drawn and when its report is; a game left for a new one is reported
// too, with what it came to.
TEST(RunGames, TheEditionIsToldOfEachGameAndItsReport) {
    ProgramRun run;
    std::vector<std::string> told;
    run.game.hooks.gameStarted = [&] { told.emplace_back("started"); };
    run.game.hooks.reportShown = [&](const GameResult& r) {
        told.push_back(r.title + " " + r.players.at(0).percentage);
    };
    playFirstGameToItsReport(run);
    run.keys.key(' ').key(' '); // through the report
    run.keys.down(run.downsTo("second story")).enter().type("f");
    run.keys.type("1").key(' ').type("ab").enter();
    run.runGamesUntilKeysRunOut();
    EXPECT_EQ(told, (std::vector<std::string>{"started", "first story 50%", "started"}));
}

TEST(RunGames, DisplayOptionsOnlyInEclipseMode) {
    for (bool eclipse : {false, true}) {
        ProgramRun run(eclipse);
        run.keys.down(run.downsTo("first story")).enter().type("k");
        run.runGamesUntilKeysRunOut();
        // After the load: the display options' text, or straight to the
        // offer of the modes.
        EXPECT_EQ(run.cells(10, 4, 11), eclipse ? "screen 4" : "screen 2") << eclipse;
        EXPECT_EQ(run.game.wordsToFind, 2) << eclipse;
    }
}

// The screens a run waits for a key on, each once where it waits several
// times in a row, with what the description says there.
std::vector<MemoryDevice::PresentedScreen> keyWaits(const MemoryDevice& device) {
    std::vector<MemoryDevice::PresentedScreen> waits;
    for (const auto& entry : device.screenLog())
        if (entry.waiting == Waiting::key &&
            (waits.empty() || waits.back().shown.screen != entry.shown.screen))
            waits.push_back(entry);
    return waits;
}

// A whole game: each screen that waits for a key says which it is, and what
// the edition needs of it (the menu's titles and bar, the player typing his
// name or on turn, the report's figures).
TEST(ScreenDescription, EachScreenOfAGameSaysWhichItIs) {
    ProgramRun run;
    run.keys.down(2); // the bar to the second title and round to the first
    playFirstGameToItsReport(run);
    run.keys.key(' ').key(' '); // through the final board and the report
    run.runGamesUntilKeysRunOut();

    const struct {
        ScreenKind screen;
        int chosen;
    } expected[] = {
        {ScreenKind::instructions, -1},
        {ScreenKind::menu, 0},
        {ScreenKind::previewQuestion, -1},
        {ScreenKind::modeChoice, -1},
        {ScreenKind::passageView, -1},
        {ScreenKind::names, 1},
        {ScreenKind::guessLine, 1},
        {ScreenKind::quitPrompt, -1},
        {ScreenKind::finalBoard, -1},
        {ScreenKind::report, -1},
        {ScreenKind::menu, 0},
    };
    const auto waits = keyWaits(run.device);
    ASSERT_EQ(waits.size(), std::size(expected));
    for (std::size_t i = 0; i < waits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(screenKindName(waits[i].shown.screen), screenKindName(expected[i].screen));
        EXPECT_EQ(waits[i].shown.chosen, expected[i].chosen);
    }

    // The menu: both titles as they show, the bar on the first row of the
    // list (screen row 3, columns 2 to 39), then moved down by one.
    const ScreenDescription& menu = waits[1].shown;
    EXPECT_EQ(menu.items, (std::vector<std::string>{"first story", "second story"}));
    EXPECT_EQ(menu.row, 3);
    EXPECT_EQ(menu.column, 2);
    EXPECT_EQ(menu.width, 38);
    bool barMoved = false;
    for (const auto& entry : run.device.screenLog())
        barMoved = barMoved || (entry.shown.screen == ScreenKind::menu && entry.shown.chosen == 1 &&
                                entry.shown.row == 4);
    EXPECT_TRUE(barMoved);

    EXPECT_EQ(waits[6].shown.wordsToFind, 2);
    // The report of the game left at the quit prompt: one column, the dog
    // found with one right and one wrong guess.
    const ScreenDescription& report = waits[9].shown;
    EXPECT_EQ(report.wordsToFind, 2);
    EXPECT_EQ(report.totalWords, 2);
    EXPECT_EQ(report.differentWords, 2);
    EXPECT_EQ(report.exposedWords, 0);
    ASSERT_EQ(report.report.size(), 1u);
    EXPECT_EQ(report.report[0].name, run.game.player1Name.str()); // as stored, CP862
    EXPECT_EQ(report.report[0].name.size(), 2u);
    EXPECT_EQ(report.report[0].found, 1);
    EXPECT_EQ(report.report[0].percentage, "50%");
    EXPECT_EQ(report.report[0].correctGuesses, 1);
    EXPECT_EQ(report.report[0].wrongGuesses, 1);
    EXPECT_FALSE(report.report[0].computer);
    // What the program does between two key waits is no screen of its own.
    EXPECT_EQ(run.device.lastWaiting(), Waiting::key);
}

TEST(RunProgram, FromStartUpThroughTheMenuToTheGoodbye) {
    TwoPassages files;
    RunSettings settings;
    settings.screenFileDir = files.screens.dir.dir();
    std::ostringstream out, err;
    int code = runProgram(
        {"-D" + files.textDir()},
        [&] {
            auto device = std::make_unique<MemoryDevice>();
            device->printFinalTextTo(out);
            SpacedKeys keys{*device};
            keys.key(' ');                    // the instructions
            keys.extended(scanDown).escape(); // the menu's way out
            return device;
        },
        out, err, settings);
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.str().find("תוארתהלו םולש"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace kestomar
