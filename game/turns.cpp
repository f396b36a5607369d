// The turn loops of the one- and two-player games, and the three small
// actions that only they offer: the passage view, the instructions and the
// quit prompt.
//
// A found guess is finished in two stages: its announcement shows the words
// in white but leaves them hidden, and the next input solves them in the
// finder's colour. The end-of-game test is asked on the unfinished guess.
#include "game/turns.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/announcements.h"
#include "game/buying.h"
#include "game/goodbye.h"
#include "game/input_lines.h"
#include "game/matching.h"
#include "game/passage_view.h"

namespace kestomar {

namespace {

constexpr std::uint8_t passageViewLimit = 3;

void askPassageView(Game& game, int player) {
    PlayerCounts& counts = game.player(player);
    if (counts.storyViews < passageViewLimit) {
        ++counts.storyViews;
        viewPassage(game);
    } else {
        refusePassageView(game, player == 1 ? game.player1Name : game.player2Name, 2);
    }
}

void buy(Game& game, int player, bool wholeWord) {
    game.buyWholeWord = wholeWord;
    buyOnBoard(game);
    if (!game.turnOver) return;
    PlayerCounts& counts = game.player(player);
    if (wholeWord) {
        ++counts.boughtWords;
    } else {
        ++counts.boughtLetters;
    }
}

// The guess has been typed: announce it and count it. Returns false when
// the game ends instead, because nothing is left to find.
bool takeGuess(Game& game, int player, WordCount& foundCounter, std::uint8_t colour) {
    if (!anyWordHidden(game) || game.newGameRequested) {
        endGame(game, colour);
        return false;
    }
    game.lastMatchResult = announceGuess(game, game.guessText.view(), foundCounter);
    PlayerCounts& counts = game.player(player);
    if (game.lastMatchResult == found) ++counts.correctGuesses;
    if (game.lastMatchResult == notFound) ++counts.wrongGuesses;
    return true;
}

// One turn of a two-player game, input after input while the player keeps
// it. colour is the other player's: the guess finished at the start of an
// input, and the words shown when the game ends, are normally theirs.
// Returns true when the game has ended.
bool playTurn(Game& game, int player, std::uint8_t colour) {
    WordCount& foundCounter = player == 1 ? game.player1Found : game.player2Found;
    for (;;) {
        if (gameEnds(game)) {
            endGame(game, colour);
            return true;
        }
        game.turnOver = false;
        drawStatusLines(game, player == 1);
        game.lastAction = readGuessLine(game, game.guessText);
        finishLastGuess(game, colour);
        game.lastGuess = game.guessText;
        switch (game.lastAction) {
        case actionQuitPrompt:
            quitPrompt(game);
            break;
        case actionBuyWord:
            buy(game, player, true);
            break;
        case actionBuyLetter:
            // One first letter a cycle, for whoever asks first; a refused
            // F3 is silent, and an F3 left with Esc is used up all the same.
            if (game.letterPurchaseAllowed) {
                buy(game, player, false);
                game.turnOver = false;
            }
            game.letterPurchaseAllowed = false;
            break;
        case actionInstructions:
            viewInstructions(game);
            break;
        case actionPassageView:
            askPassageView(game, player);
            break;
        case actionGuess:
            if (!takeGuess(game, player, foundCounter, colour)) return true;
            // A word already solved lets the player try again.
            game.turnOver = game.lastMatchResult != alreadySolved;
            break;
        default:
            break;
        }
        if (game.turnOver) return false;
    }
}

} // namespace

bool anyWordHidden(const Game& game) {
    for (int line = 1; line <= boardLines; ++line)
        for (int slot = 1; slot <= lineSlots; ++slot)
            if (game.board.token(line, slot).hidden()) return true;
    return false;
}

bool gameEnds(Game& game) {
    return isGameOver(game) || game.newGameRequested;
}

void endGame(Game& game, std::uint8_t colour) {
    game.lastMatchResult = revealMatches(game, game.lastGuess.view(), false, nullptr, colour);
}

void finishLastGuess(Game& game, std::uint8_t colour) {
    if (game.lastMatchResult == found)
        game.lastMatchResult = revealMatches(game, game.lastGuess.view(), true, nullptr, colour);
}

void refusePassageView(Game& game, const ShortText<15>& name, int column) {
    Console& console = game.console;
    beep(console);
    setRegion(console, regionStatus, true);
    ShortText<60> text(cp862("בוש רופיסה תא תוארל לוכי אל התא "));
    text.append(name);
    // A long name moves the message left, so that it stays on its line and
    // the last cell is never written (a write there would scroll the lines).
    if (column + static_cast<int>(text.length()) > 40)
        column = 40 - static_cast<int>(text.length());
    if (column < 1) {
        column = 1;
        text.truncate(39);
    }
    writeAt(console, column, 2, text, colourRed);
    waitKeyOrTimeout(console, 2);
}

void playOnePlayer(Game& game) {
    for (;;) {
        if (gameEnds(game)) {
            endGame(game, colourPlayer1);
            return;
        }
        drawStatusLines(game, true);
        game.lastAction = readGuessLine(game, game.guessText);
        finishLastGuess(game, colourPlayer1);
        // Whatever the action, the text typed before it becomes the last
        // guess.
        game.lastGuess = game.guessText;
        switch (game.lastAction) {
        case actionQuitPrompt:
            quitPrompt(game);
            break;
        case actionBuyWord:
            buy(game, 1, true);
            break;
        case actionBuyLetter:
            buy(game, 1, false);
            game.turnOver = false;
            break;
        case actionInstructions:
            viewInstructions(game);
            break;
        case actionPassageView:
            askPassageView(game, 1);
            break;
        case actionGuess:
            if (!takeGuess(game, 1, game.player1Found, colourPlayer1)) return;
            break;
        default:
            break;
        }
        if (gameEnds(game)) {
            endGame(game, colourPlayer1);
            return;
        }
    }
}

void playTwoPlayers(Game& game) {
    for (;;) {
        game.letterPurchaseAllowed = true;
        if (playTurn(game, 1, colourPlayer2)) return;
        if (playTurn(game, 2, colourPlayer1)) return;
        if (gameEnds(game)) {
            endGame(game, colourPlayer2);
            return;
        }
    }
}

void viewPassage(Game& game) {
    Console& console = game.console;
    // Text typed before F2 is not a guess to finish at the next input.
    game.lastMatchResult = notFound;
    saveRows(console, game.gameScreenSave, 1, screenRows);
    showPassageView(game);
    waitKeyOrTimeout(console, 5);
    restoreRows(console, game.gameScreenSave, 1, screenRows);
    game.turnOver = false;
}

void viewInstructions(Game& game) {
    Console& console = game.console;
    game.lastMatchResult = notFound;
    saveRows(console, game.gameScreenSave, 1, screenRows);
    // The instructions of eclipse mode are 80 columns wide.
    if (game.eclipseMode) {
        console.setTextMode(mode80x25);
        hideCursor(console);
    }
    restoreRows(console, game.helpScreenSave, 1, screenRows);
    waitKeyOrTimeout(console, 20);
    if (game.eclipseMode) {
        console.setTextMode(mode40x25);
        hideCursor(console);
    }
    restoreRows(console, game.gameScreenSave, 1, screenRows);
    game.turnOver = false;
}

void quitPrompt(Game& game) {
    Console& console = game.console;
    setRegion(console, regionStatus, true);
    writeAt(console, 1, 1, cp862(" ? בוש קחשל וא קחשמהמ תאצל ךנוצרב םאה"), colourLightRed);
    writeMarked(console, 1, 2, cp862("$Esc$-קחשמל הרזח  $F1$-שדח קחשמ  $F10$-האיצי"), colourBlack);
    for (;;) {
        std::uint8_t key = readHebrewKey(console);
        if (key == keyEscape) return; // back to the same player's input
        if (key == keyExtended) {
            std::uint8_t scan = console.readKey();
            if (scan == scanF10) showGoodbye(game);
            if (scan == scanF1) {
                game.newGameRequested = true;
                game.turnOver = true;
                return;
            }
        }
        beep(console);
    }
}

} // namespace kestomar
