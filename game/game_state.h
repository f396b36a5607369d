// All state of a run of the game in one object: the console it draws on, the
// command-line settings, the catalog, the board, the per-game counters and
// the values the turn loops share. A test starts from a fresh Game.
#pragma once

#include "console/console.h"
#include "console/screen_model.h"
#include "console/short_text.h"
#include "passages/board.h"
#include "passages/catalog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace kestomar {

// The outcome of evaluating a guess.
enum MatchResult : std::uint8_t {
    alreadySolved = 0, // nothing hidden matched; a solved word equals the guess
    notFound = 1,      // nothing matched (also an empty guess)
    found = 2,         // at least one hidden token matched and was revealed
    alreadyShown = 3,  // as alreadySolved, for a word shown from the start
};

enum GameMode : std::uint8_t {
    onePlayer = 0,
    twoPlayers = 1,
    againstComputer = 2,
};

// The counters of one player in one game.
struct PlayerCounts {
    std::uint8_t correctGuesses = 0;
    std::uint8_t wrongGuesses = 0;
    std::uint8_t boughtWords = 0;
    std::uint8_t boughtLetters = 0;
    std::uint8_t passageViews = 0;
};

inline constexpr std::string_view noGuess = "#@#";

struct GameResult; // game/game_result.h

// What an edition that keeps results is told of each game; the terminal is
// told nothing. Neither call changes the game.
struct GameHooks {
    std::function<void()> gameStarted;                  // the game screen is drawn
    std::function<void(const GameResult&)> reportShown; // the report is on the screen
};

struct Game {
    explicit Game(Console& c) : console(c) {}

    Console& console;

    // --- set once at start-up from the command line
    bool eclipseMode = false;          // -E: its own title, screen files and display options
    ShortText<80> dirArgument{"TEXT"}; // the passage folder as named, before it is looked up
    DataFolders folders;               // where the screen files and passages are found
    GameHooks hooks;                   // the edition's, told of each game's start and report

    // --- the catalog and the loaded passage
    Catalog catalog;               // the passages of the folder, and the one chosen
    Board board;                   // the chosen passage, as its words are uncovered
    WordCount wordsToFind = 0;     // the hidden words of the passage as loaded
    bool hasCategoryMarks = false; // whether any answer group bears a category mark
    ShortText<80> patternText;     // the title word, then the run of x a hidden word shows

    // --- per game
    std::uint8_t gameMode = onePlayer;     // one player, two, or against the computer
    WordCount player1Found = 0;            // words player 1 uncovered
    WordCount player2Found = 0;            // words player 2 uncovered
    WordCount computerFound = 0;           // words the computer uncovered
    std::array<PlayerCounts, 2> players{}; // each player's counters for the report
    ShortText<15> lastGuess{noGuess};      // the guess before, shown on the status line
    bool letterPurchaseAllowed = false;    // whether this turn may still buy a first letter
    bool onlySingleLetters = false;        // whether only one-letter words are left hidden
    bool previewWanted = false;            // the menu's answer: show the passage before play
    bool passageViewStale = true;          // the saved passage view must be drawn again
    ShortText<15> player1Name;             // as typed at the name prompt
    ShortText<15> player2Name;             // as typed at the name prompt

    // --- shared by the main loop with the turn loops
    ShortText<15> guessText;                 // the guess being typed or judged
    bool newGameRequested = false;           // a key asked to leave this game for a new one
    std::uint8_t lastMatchResult = notFound; // how the latest guess was judged

    // --- the buying cursor
    std::uint8_t cursorLine = 1;  // the board line the buying cursor is on
    std::uint8_t cursorToken = 1; // the slot of that line it is on

    // --- the three save slots
    ScreenImage passageScreenSave; // the passage view, kept between looks
    ScreenImage gameScreenSave;    // the game screen under a passage view or help
    ScreenImage helpScreenSave;    // the instructions, saved at start-up for F1

    // player 1 or 2
    PlayerCounts& player(int n) { return players.at(static_cast<std::size_t>(n - 1)); }

    // The game's random generator, seeded from the clock once per run.
    std::mt19937 rng{1};
    // A uniform integer 0 .. n - 1; 0 for n = 0. Worked out here rather
    // than by a standard distribution, whose algorithm each library chooses:
    // one seed gives the same game in every build of the program.
    std::uint32_t random(std::uint32_t n) {
        if (n == 0) return 0;
        // Draws from the uneven top of the generator's range are drawn again.
        const std::uint32_t limit = 0xFFFFFFFFU - (0xFFFFFFFFU % n + 1) % n;
        std::uint32_t x = 0;
        do {
            x = static_cast<std::uint32_t>(rng());
        } while (x > limit);
        return x % n;
    }
    void seedRandom() { rng.seed(console.device().clockSeed()); }
};

} // namespace kestomar
