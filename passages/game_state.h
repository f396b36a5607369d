// All state of a run of the game in one object: the console it draws on, the
// command-line settings, the catalog, the board, the per-game counters and
// the values the turn loops share. A test starts from a fresh Game.
#pragma once

#include "console/console.h"
#include "console/screen_model.h"
#include "console/short_text.h"
#include "passages/board.h"

#include <array>
#include <cstdint>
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

// A number of tokens: a passage can hold up to 340 words to find, more
// than a byte counts.
using WordCount = std::uint16_t;

// The counters of one player in one game.
struct PlayerCounts {
    std::uint8_t correctGuesses = 0;
    std::uint8_t wrongGuesses = 0;
    std::uint8_t boughtWords = 0;
    std::uint8_t boughtLetters = 0;
    std::uint8_t storyViews = 0;
};

inline constexpr std::string_view noGuess = "#@#";

struct Game {
    explicit Game(Console& c) : console(c) {}

    Console& console;

    // --- set once at start-up from the command line
    bool eclipseMode = false;
    ShortText<80> dirArgument{"TEXT"};
    // Where the screen files are looked up: empty for the working directory.
    std::string screenFileDir;
    // The installed data folder: the screen files and the passage folder
    // are taken from it when the working directory has none. Empty: none.
    std::string dataDir;
    // Whether the passage folder was named with -D, which is taken as given.
    bool dirGiven = false;

    // --- the catalog and the loaded passage
    Catalog catalog;
    Board board;
    WordCount wordsToFind = 0;
    bool hasCategoryMarks = false;
    ShortText<80> patternText;

    // --- per game
    std::uint8_t gameMode = onePlayer;
    WordCount player1Found = 0;
    WordCount player2Found = 0;
    WordCount computerFound = 0;
    std::array<PlayerCounts, 2> players{};
    ShortText<15> lastGuess{noGuess};
    bool letterPurchaseAllowed = false;
    bool onlySingleLetters = false;
    bool previewWanted = false;
    bool passageViewStale = true;
    ShortText<15> player1Name;
    ShortText<15> player2Name;

    // --- shared by the main loop with the turn loops
    ShortText<15> guessText;
    bool newGameRequested = false;
    std::uint8_t lastMatchResult = notFound;

    // --- the buying cursor
    std::uint8_t cursorLine = 1;
    std::uint8_t cursorToken = 1;

    // --- the three save slots
    ScreenImage passageScreenSave;
    ScreenImage gameScreenSave;
    ScreenImage helpScreenSave;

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
