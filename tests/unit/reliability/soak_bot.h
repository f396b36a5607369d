// The soak bot: a device whose keyboard is a seeded random player. It
// presses keys weighted towards the ones the screens use, knows the passage
// menu, the quit prompt, the report and the game screen by the description
// the game gives of each picture, and checks the game
// it plays on: the board after every load, the counters after every game,
// and a bound on the keys a game may take to reach its report.
#pragma once

#include "console/cp862.h"
#include "console/device.h"
#include "console/keys.h"
#include "game/game_state.h"
#include "support/board_invariants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar::soak {

// What went wrong in a session; it ends the run at once.
struct SoakFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How one session is played.
struct BotPlan {
    std::uint32_t seed = 1;
    int games = 20;                // games before the bot leaves
    char modeDigit = 0;            // the mode key it presses: '1'..'3', 0 for any of them
    bool leaveAtQuitPrompt = true; // leave with F10 at the quit prompt, else Esc at the menu
    bool buys = true;              // presses F3 and F4
    int knowsThePassage = 10;      // percent of the keys in play that type a hidden word
    // A fault done to the program's files when the bot chooses its
    // faultAtKey-th key of the session (none when empty).
    std::function<void()> fault;
    long faultAtKey = 0;
};

// What one session left behind; the device itself goes with the program.
struct SessionRecord {
    int gamesPlayed = 0;
    bool finished = false;   // the program's end was handed to the device
    std::string finalText;   // as the terminal prints it, without colours
    std::string lastMoments; // the last keys and the screen they were chosen on
};

// What all sessions of a run did.
struct SoakTally {
    std::array<int, 3> gamesByMode{};
    int games = 0;
    int boardsChecked = 0;
    long keys = 0;
    int mostKeysInAGame = 0;
    int newGamesAsked = 0;
    long wordsTyped = 0; // hidden words the bot typed as guesses
    long bells = 0;
};

// A game that has not reached its report after this many keys is stuck.
constexpr int keysPerGameBound = 4000;
// After this many keys in a game the bot asks for a new game.
constexpr int keysBeforeLeaving = 400;
// Fake time that may pass without a key read before the program counts as hung.
constexpr std::uint64_t msWithoutKeyBound = 3'600'000;

namespace texts {
// The goodbye screen's farewell, looked for in the final text.
inline const std::string& farewell() {
    static const std::string text = cp862("תוארתהלו םולש");
    return text;
}
} // namespace texts

class BotDevice : public Device {
  public:
    BotDevice(const BotPlan& plan, SoakTally& tally, SessionRecord& record)
        : plan_(plan), tally_(tally), record_(record), rng_(plan.seed) {}

    // The game being played, handed over by runProgram.
    Game* game = nullptr;

    void present(const ScreenView& view) override {
        cells_ = &view.cells;
        columns_ = view.columns;
        screen_ = view.shown.screen;
    }
    bool keyWaiting() override {
        if (++pollsWithoutKey_ > 1'000'000) fail("the program polls the keyboard without end");
        if (!pending_.empty()) return true;
        // The program asks only while it waits, and then throws the key
        // away: any key will do.
        waitingKey_ = chance(35);
        return waitingKey_;
    }
    std::uint8_t nextKeyByte() override {
        pollsWithoutKey_ = 0;
        msWithoutKey_ = 0;
        if (pending_.empty() && waitingKey_) {
            ++tally_.keys;
            pending_.push_back(keySpace);
        } else if (pending_.empty()) {
            chooseKey();
        }
        waitingKey_ = false;
        std::uint8_t b = pending_.front();
        pending_.pop_front();
        recentKeys_.push_back(b);
        if (recentKeys_.size() > 40) recentKeys_.pop_front();
        return b;
    }
    void sleepMs(std::uint16_t ms) override {
        msWithoutKey_ += ms;
        if (msWithoutKey_ > msWithoutKeyBound) fail("an hour of waiting without reading a key");
    }
    void soundOn(std::uint16_t) override {}
    void soundOff() override {}
    void bell() override { ++tally_.bells; }
    std::uint32_t clockSeed() override { return plan_.seed; }
    void finish(const ProgramExit& exit) override {
        record_.finished = true;
        std::ostringstream text;
        writeFinalText(exit, text, false);
        record_.finalText = text.str();
        std::string keys;
        for (std::uint8_t b : recentKeys_)
            keys += std::to_string(b) + " ";
        record_.lastMoments = "last keys: " + keys + "\n" + screenText(lastCells_, lastColumns_);
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw SoakFailure("seed " + std::to_string(plan_.seed) + ", game " +
                          std::to_string(gamesPlayed_ + 1) + ", key " +
                          std::to_string(keysThisGame_) + ": " + what + "\n" + screenText());
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // --- reading the screen

    using Cells = std::array<std::uint8_t, cellArrayBytes>;

    static std::string rowText(const Cells& cells, int columns, int row) {
        std::string text;
        for (int c = 0; c < columns; ++c)
            text += static_cast<char>(
                cells[(static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(c)) *
                      2]);
        return text;
    }
    static std::string screenText(const Cells& cells, int columns) {
        std::string text;
        for (int row = 1; row <= screenRows; ++row)
            text += utf8FromCp862(rowText(cells, columns, row), true) + "\n";
        return text;
    }
    [[nodiscard]] std::string rowText(int row) const {
        return cells_ == nullptr ? std::string() : rowText(*cells_, columns_, row);
    }
    [[nodiscard]] std::string screenText() const {
        return cells_ == nullptr ? std::string() : screenText(*cells_, columns_);
    }

    // --- the checks

    // Right after a load, before the display options or the mode choice
    // touch anything, the board must be sound.
    void checkBoard() {
        if (game == nullptr) fail("runProgram did not hand over the game");
        if (::testing::AssertionResult sound = test::boardInvariantsHold(*game); !sound)
            fail(std::string("the loaded board breaks its invariants: ") + sound.message());
        ++tally_.boardsChecked;
    }

    // At the report the counters must agree with each other and with the
    // board: nobody found more than there was to find, every correct guess
    // of a player found something, no player typed more guesses than Enter
    // was pressed, and without purchases every word no longer hidden was
    // found. (The computer's count is of its turns, found or not.)
    void checkCounters() {
        const Game& g = *game;
        const int found = g.player1Found + g.player2Found + g.computerFound;
        if (found > g.wordsToFind)
            fail("found " + std::to_string(found) + " of " + std::to_string(g.wordsToFind));
        const PlayerCounts& one = g.players[0];
        const PlayerCounts& two = g.players[1];
        if (one.correctGuesses > g.player1Found)
            fail("player 1 has more correct guesses than finds");
        if (g.gameMode == twoPlayers && two.correctGuesses > g.player2Found)
            fail("player 2 has more correct guesses than finds");
        int typed = one.correctGuesses + one.wrongGuesses;
        if (g.gameMode == twoPlayers) typed += two.correctGuesses + two.wrongGuesses;
        if (typed > entersThisGame_)
            fail(std::to_string(typed) + " guesses counted but Enter pressed " +
                 std::to_string(entersThisGame_) + " times");
        if (one.passageViews > 3 || two.passageViews > 3) fail("more than three passage views");
        const bool secondPlayerActed = two.boughtWords + two.boughtLetters + two.passageViews > 0;
        if (g.gameMode == onePlayer &&
            (secondPlayerActed || two.correctGuesses + two.wrongGuesses > 0))
            fail("a second player's counters moved in a one-player game");
        if (g.gameMode == againstComputer && secondPlayerActed)
            fail("the computer bought or looked at the passage");
        int hidden = 0;
        for (int line = 1; line <= boardLines; ++line)
            for (int slot = 1; slot <= lineSlots; ++slot)
                if (g.board.token(line, slot).hidden()) ++hidden;
        const int revealed = g.wordsToFind - hidden;
        // A bought word reveals every token that accepts it, so only a game
        // without purchases, whose bot clears the guess line before any
        // other key, tells how many words the guesses revealed: at most the
        // words counted as found (a found guess still waiting to be
        // finished is counted but not yet solved).
        const int bought =
            one.boughtWords + one.boughtLetters + two.boughtWords + two.boughtLetters;
        if (!plan_.buys && bought == 0 && revealed > found)
            fail(std::to_string(revealed) + " words revealed but only " + std::to_string(found) +
                 " found, and nothing was bought");
    }

    void gameReported() {
        checkCounters();
        ++gamesPlayed_;
        record_.gamesPlayed = gamesPlayed_;
        ++tally_.games;
        ++tally_.gamesByMode.at(game->gameMode);
        if (game->newGameRequested) ++tally_.newGamesAsked;
        if (plan_.modeDigit != 0 && game->gameMode != plan_.modeDigit - '1')
            fail("the game was played in another mode than the bot chose");
        tally_.mostKeysInAGame = std::max(tally_.mostKeysInAGame, keysThisGame_);
        keysThisGame_ = 0;
        entersThisGame_ = 0;
    }

    // --- choosing keys

    void press(std::uint8_t b) {
        if (b == keyEnter) ++entersThisGame_;
        pending_.push_back(b);
    }
    void pressExtended(std::uint8_t scan) {
        pending_.push_back(keyExtended);
        pending_.push_back(scan);
    }

    // The keys of the Hebrew letters alef to tav on the game's layout.
    static constexpr std::string_view letterKeys = "tcdsvuzjyhlfkonibxg;p.mera,";

    // Types one accepted answer of a hidden word, as a player who knows
    // the passage would: the first letter in reading order (the last
    // stored byte) first. False when the chosen word has none to type.
    bool typeHiddenWord() {
        std::vector<const BoardToken*> hidden;
        for (int line = 1; line <= boardLines; ++line)
            for (int slot = 1; slot <= lineSlots; ++slot)
                if (game->board.token(line, slot).hidden())
                    hidden.push_back(&game->board.token(line, slot));
        if (hidden.empty()) return false;
        const std::string answers =
            hidden[static_cast<std::size_t>(pick(0, static_cast<int>(hidden.size()) - 1))]
                ->answers.str();
        std::vector<std::string> typable;
        std::string current;
        for (char c : answers + " ") {
            if (c != ' ') {
                current += c;
                continue;
            }
            const bool plain =
                !current.empty() && current.size() <= 15 &&
                std::all_of(current.begin(), current.end(), [this](char ch) {
                    auto b = static_cast<std::uint8_t>(ch);
                    // a digit could choose another mode than the bot's
                    return isHebrewLetter(b) ||
                           (b >= '0' && b <= '9' &&
                            (plan_.modeDigit == 0 || (b != '1' && b != '2' && b != '3') ||
                             b == static_cast<std::uint8_t>(plan_.modeDigit)));
                });
            if (plain) typable.push_back(current);
            current.clear();
        }
        if (typable.empty()) return false;
        const std::string& word =
            typable[static_cast<std::size_t>(pick(0, static_cast<int>(typable.size()) - 1))];
        for (auto it = word.rbegin(); it != word.rend(); ++it) {
            auto b = static_cast<std::uint8_t>(*it);
            press(isHebrewLetter(b) ? static_cast<std::uint8_t>(letterKeys[b - hebrewAlef]) : b);
        }
        press(keyEnter);
        ++tally_.wordsTyped;
        return true;
    }

    // A key of play, weighted towards those the screens use.
    void randomKey(bool allowEsc, bool allowF10) {
        static constexpr std::array<std::uint8_t, 8> moves = {
            scanUp, scanDown, scanLeft, scanRight, scanPgUp, scanPgDn, scanHome, scanEnd};
        const int roll = pick(1, 100);
        if (roll <= 34) {
            press(static_cast<std::uint8_t>(letterKeys[static_cast<std::size_t>(pick(0, 26))]));
        } else if (roll <= 42) {
            press(static_cast<std::uint8_t>(plan_.modeDigit != 0 ? plan_.modeDigit
                                                                 : '0' + pick(1, 3)));
        } else if (roll <= 56) {
            press(keyEnter);
        } else if (roll <= 61) {
            press(keyBackspace);
        } else if (roll <= 65) {
            press(allowEsc ? keyEscape : keyEnter);
        } else if (roll <= 67) {
            pressExtended(scanF1);
        } else if (roll <= 70) {
            pressExtended(scanF2);
        } else if (roll <= 74) {
            pressExtended(plan_.buys ? scanF3 : scanF2);
        } else if (roll <= 80) {
            pressExtended(plan_.buys ? scanF4 : scanF2);
        } else if (roll <= 81) {
            pressExtended(allowF10 ? scanF10 : scanF2);
        } else if (roll <= 92) {
            pressExtended(moves[static_cast<std::size_t>(pick(0, 7))]);
        } else if (roll <= 95) {
            static constexpr std::string_view answers = "fkFK";
            press(static_cast<std::uint8_t>(answers[static_cast<std::size_t>(pick(0, 3))]));
        } else if (roll <= 97) {
            press(keySpace);
        } else if (roll <= 98) {
            // any extended key, F10 only where it may end the session
            auto scan = static_cast<std::uint8_t>(pick(1, 255));
            if (scan == scanF10 && !allowF10) scan = scanF2;
            pressExtended(scan);
        } else {
            // any byte but 0, which starts an extended key, and Esc
            std::uint8_t b = static_cast<std::uint8_t>(pick(1, 255));
            if (b == keyEscape) b = keySpace;
            if (plan_.modeDigit != 0 && b >= '1' && b <= '3')
                b = static_cast<std::uint8_t>(plan_.modeDigit);
            press(b);
        }
    }

    void chooseKey() {
        if (cells_ != nullptr) {
            lastCells_ = *cells_;
            lastColumns_ = columns_;
        }
        ++tally_.keys;
        if (plan_.fault && ++sessionKeys_ == plan_.faultAtKey) plan_.fault();
        if (++keysThisGame_ > keysPerGameBound)
            fail("the game did not reach its report within " + std::to_string(keysPerGameBound) +
                 " keys");
        const bool menu = screen_ == ScreenKind::menu;
        const bool quit = screen_ == ScreenKind::quitPrompt;
        const bool report = screen_ == ScreenKind::report;
        // The game screen, its buying cursor and the passage view.
        const bool play = screen_ == ScreenKind::guessLine || screen_ == ScreenKind::buying ||
                          screen_ == ScreenKind::passageView;

        // The first screen after the menu and its question comes after the load.
        if (waitingForLoad_ && !menu && screen_ != ScreenKind::previewQuestion) {
            waitingForLoad_ = false;
            checkBoard();
        }
        if (menu) waitingForLoad_ = true;
        if (report && !onReport_) gameReported();
        onReport_ = report;

        const bool done = gamesPlayed_ >= plan_.games;
        if (menu) {
            if (done) return press(keyEscape);
            return randomKey(false, true);
        }
        if (quit) {
            if (done) return pressExtended(plan_.leaveAtQuitPrompt ? scanF10 : scanF1);
            if (keysThisGame_ > keysBeforeLeaving || chance(5)) return pressExtended(scanF1);
            if (chance(70)) return press(keyEscape); // back to the game
            return randomKey(true, false);
        }
        if (!play) clearing_ = 0;
        if (clearing_ > 0) {
            if (--clearing_ == 0) lineTyped_ = false;
            return press(keyBackspace);
        }
        if (play && !done && chance(plan_.knowsThePassage) && typeHiddenWord()) {
            lineTyped_ = false;
            return;
        }
        const std::size_t before = pending_.size();
        chooseOtherKey(done);
        const std::uint8_t chosen = pending_[before];
        // Text left on the guess line with a function key or Esc is
        // finished at the next input without being counted, as the game
        // means it to be; a bot that checks the counts against the board
        // empties the line first (and chooses again afterwards).
        if (play && !plan_.buys && lineTyped_ && (chosen == keyExtended || chosen == keyEscape)) {
            pending_.resize(before);
            clearing_ = 15;
            return chooseKey();
        }
        if (play && chosen != keyExtended && chosen != keyEscape && chosen != keyBackspace)
            lineTyped_ = chosen != keyEnter;
    }

    void chooseOtherKey(bool done) {
        if (done || keysThisGame_ > keysBeforeLeaving) {
            // Heading for the report: Esc opens the quit prompt during play.
            if (chance(60)) return press(keyEscape);
        }
        randomKey(true, true);
    }

    BotPlan plan_;
    SoakTally& tally_;
    SessionRecord& record_;
    std::mt19937 rng_;
    std::deque<std::uint8_t> pending_;
    const Cells* cells_ = nullptr;
    ScreenKind screen_ = ScreenKind::none;
    Cells lastCells_{};
    int lastColumns_ = 80;
    std::deque<std::uint8_t> recentKeys_;
    int columns_ = 80;
    int gamesPlayed_ = 0;
    int keysThisGame_ = 0;
    long sessionKeys_ = 0;
    int entersThisGame_ = 0;
    long pollsWithoutKey_ = 0;
    std::uint64_t msWithoutKey_ = 0;
    bool waitingForLoad_ = false;
    bool waitingKey_ = false; // a key was offered to a wait
    bool lineTyped_ = false;  // the bot may have left text on the guess line
    int clearing_ = 0;        // Backspaces still to press to empty it
    bool onReport_ = false;
};

} // namespace kestomar::soak
