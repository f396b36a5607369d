// The status lines before each input, the announcement of a guess and the
// percentage score in the top row.
#include "game/announcements.h"

#include "console/cp862.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/matching.h"

#include <algorithm>

namespace kestomar {

namespace {

constexpr std::uint8_t colourBlinkingWhite = blinking(colourWhite);

// A message about a guess: the text before and after the quoted guess. The
// plain form measures the message; the written form puts the guess between
// "$" marks so that it shows in magenta.
struct GuessMessage {
    std::string before;
    std::string after;

    [[nodiscard]] std::string plain(std::string_view guess) const {
        return before + '"' + std::string(guess) + '"' + after;
    }
    [[nodiscard]] std::string written(std::string_view guess) const {
        return before + "\"$" + std::string(guess) + "$\"" + after;
    }
};

// Writes the message on the first status line so that it ends at column 39.
// A guess of the guess line always fits; a longer text (a long word of the
// computer's) starts at column 1 instead of left of the screen.
void writeGuessMessage(Console& console, const GuessMessage& message, std::string_view guess) {
    int column = std::max(1, 40 - static_cast<int>(message.plain(guess).size()));
    writeMarked(console, column, 1, message.written(guess), colourBlue);
}

} // namespace

std::string scorePercentage(WordCount foundCount, WordCount wordsToFind) {
    if (wordsToFind == 0) return "0%"; // nothing to find: no share to show
    // In whole numbers, so that an exact half such as 23 of 40 (57.5) goes up;
    // 23 / 40 * 100 in floating point lies just below the half.
    const long found = foundCount;
    const long total = wordsToFind;
    return std::to_string((200 * found + total) / (2 * total)) + "%";
}

std::uint8_t announceGuess(Game& game, std::string_view guess, WordCount& foundCounter) {
    Console& console = game.console;
    const ShortText<30> text(guess);

    setRegion(console, regionStatus, true);
    writeGuessMessage(console, {cp862("עטקב "), cp862(" הלמה תא שפחמ")}, text.view());
    waitKeyOrTimeout(console, 2);

    std::uint8_t result =
        revealMatches(game, text.view(), false, &foundCounter, colourBlinkingWhite);

    if (result != found) {
        GuessMessage message;
        std::uint8_t pause = 3;
        if (result == notFound) {
            message = {cp862("עטקב תאצמנ אל "), cp862(" הלמה")};
            pause = 2;
        } else if (result == alreadySolved) {
            message = {cp862(" הרותפ רבכ "), cp862(" הלמה")};
        } else {
            message = {cp862(" הפושח רבכ "), cp862(" הלמה")};
        }
        beep(console);
        setRegion(console, regionStatus, true);
        writeGuessMessage(console, message, text.view());
        waitKeyOrTimeout(console, pause);
    }

    drawScoreLine(game);
    return result;
}

void drawScoreLine(Game& game) {
    Console& console = game.console;
    setRegion(console, regionHeader, false);
    if (game.gameMode == againstComputer) {
        writeAt(console, 31, 1, scorePercentage(game.computerFound, game.wordsToFind), colourBlue);
    }
    writeAt(console, 2, 1, scorePercentage(game.player1Found, game.wordsToFind), colourBlue);
    if (game.gameMode == twoPlayers) {
        writeAt(console, 31, 1, scorePercentage(game.player2Found, game.wordsToFind), colourBlue);
    }
    setRegion(console, regionStatus, false);
}

void drawStatusLines(Game& game, bool playerOne) {
    Console& console = game.console;
    setRegion(console, regionStatus, true);
    writeMarked(console, 1, 1, cp862("*Esc*-$תאצל$"), colourBlack);
    writeAt(console, 26, 1, cp862(":הלמ שחנ"), colourWhite);
    if (game.gameMode == twoPlayers) {
        if (playerOne) {
            writeAt(console, 35, 1, game.player1Name, colourYellow);
        } else {
            writeAt(console, 35, 1, game.player2Name, colourLightRed);
        }
    }
    writeMarked(console, 1, 2, cp862("*F1*-$תוארוה$ *F2*-$עטקל$ *F3*-$תוא$ וא *F4*-$הלמ תולג$"),
                colourBlack);
    // The legend's last letter goes straight into the screen's last cell: a
    // write through the window there would scroll the status lines up.
    putCell(console, 40, 25, 0x8C, 0x75);
}

} // namespace kestomar
