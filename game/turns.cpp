// The turn at the keyboard, one loop for every game with the rules that tell
// them apart, and its three small actions: the passage view, the
// instructions and the quit prompt.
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

// Returns whether the passage was shown.
bool askPassageView(Game& game, const TurnRules& rules) {
    PlayerCounts& counts = game.player(rules.player);
    if (counts.passageViews < passageViewLimit) {
        ++counts.passageViews;
        viewPassage(game);
        return true;
    }
    refusePassageView(game, rules.player == 1 ? game.player1Name : game.player2Name,
                      rules.refusalColumn);
    return false;
}

// Returns whether something was bought.
bool buy(Game& game, int player, Purchase purchase) {
    if (!buyOnBoard(game, purchase)) return false;
    PlayerCounts& counts = game.player(player);
    if (purchase == Purchase::wholeWord) {
        ++counts.boughtWords;
    } else {
        ++counts.boughtLetters;
    }
    return true;
}

// The guess has been typed: announce it and count it. Returns false when
// the game ends instead, because nothing is left to find.
bool takeGuess(Game& game, const TurnRules& rules) {
    if (!anyWordHidden(game) || game.newGameRequested) {
        showLastGuessInColour(game, rules.previousColour);
        return false;
    }
    WordCount& foundCounter = rules.player == 1 ? game.player1Found : game.player2Found;
    game.lastMatchResult = announceGuess(game, game.guessText.view(), foundCounter);
    PlayerCounts& counts = game.player(rules.player);
    if (game.lastMatchResult == found) ++counts.correctGuesses;
    if (game.lastMatchResult == notFound) ++counts.wrongGuesses;
    return true;
}

} // namespace

bool playTurn(Game& game, const TurnRules& rules) {
    // Kept from one input to the next: after a second try, an action that
    // neither ends nor keeps the turn (a refused view or letter, Esc in the
    // quit prompt) leaves it as the input before left it.
    bool turnOver = false;
    bool secondTryTaken = false;
    for (;;) {
        if (gameEnds(game)) {
            showLastGuessInColour(game, rules.previousColour);
            return true;
        }
        drawStatusLines(game, rules.player == 1);
        game.console.describe({.screen = ScreenKind::guessLine,
                               .chosen = rules.player,
                               .wordsToFind = game.wordsToFind});
        const GuessAction action = readGuessLine(game, game.guessText);
        finishLastGuess(game, rules.previousColour);
        // Whatever the action, the text typed before it becomes the last
        // guess.
        game.lastGuess = game.guessText;
        switch (action) {
        case actionQuitPrompt:
            if (quitPrompt(game)) turnOver = true;
            break;
        case actionBuyWord:
            turnOver = buy(game, rules.player, Purchase::wholeWord);
            break;
        case actionBuyLetter:
            // A bought letter does not end the turn.
            if (!rules.oneLetterACycle || game.letterPurchaseAllowed) {
                buy(game, rules.player, Purchase::firstLetter);
                turnOver = false;
            }
            if (rules.oneLetterACycle) game.letterPurchaseAllowed = false;
            break;
        case actionInstructions:
            viewInstructions(game);
            turnOver = false;
            break;
        case actionPassageView:
            // A view shown keeps the turn; a refused one changes nothing.
            if (askPassageView(game, rules)) turnOver = false;
            break;
        case actionGuess:
            if (!takeGuess(game, rules)) return true;
            // A word already solved lets the player try again.
            turnOver = game.lastMatchResult != alreadySolved;
            break;
        }
        if (rules.secondTry && game.lastMatchResult == notFound && !secondTryTaken) {
            secondTryTaken = true;
            continue;
        }
        if (turnOver && rules.turnsPass) return false;
    }
}

bool anyWordHidden(const Game& game) {
    for (int line = 1; line <= boardLines; ++line)
        for (int slot = 1; slot <= lineSlots; ++slot)
            if (game.board.token(line, slot).hidden()) return true;
    return false;
}

bool gameEnds(Game& game) {
    return noteSingleLettersAndCheckOver(game) || game.newGameRequested;
}

void showLastGuessInColour(Game& game, std::uint8_t colour) {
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
    playTurn(game, {.player = 1,
                    .previousColour = colourPlayer1,
                    .turnsPass = false,
                    .oneLetterACycle = false});
}

void playTwoPlayers(Game& game) {
    const TurnRules first{.player = 1, .previousColour = colourPlayer2};
    const TurnRules second{.player = 2, .previousColour = colourPlayer1};
    for (;;) {
        game.letterPurchaseAllowed = true;
        if (playTurn(game, first) || playTurn(game, second)) return;
    }
}

void viewPassage(Game& game) {
    Console& console = game.console;
    // Text typed before F2 is not a guess to finish at the next input.
    game.lastMatchResult = notFound;
    saveRows(console, game.gameScreenSave, 1, screenRows);
    showPassageView(game);
    const ScreenDescription gameScreen = console.described();
    console.describe({.screen = ScreenKind::passageView});
    waitKeyOrTimeout(console, passageViewWait);
    console.describe(gameScreen);
    restoreRows(console, game.gameScreenSave, 1, screenRows);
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
    const ScreenDescription gameScreen = console.described();
    console.describe({.screen = ScreenKind::instructions});
    waitKeyOrTimeout(console, 20);
    console.describe(gameScreen);
    if (game.eclipseMode) {
        console.setTextMode(mode40x25);
        hideCursor(console);
    }
    restoreRows(console, game.gameScreenSave, 1, screenRows);
}

bool quitPrompt(Game& game) {
    Console& console = game.console;
    console.describe({.screen = ScreenKind::quitPrompt});
    setRegion(console, regionStatus, true);
    writeAt(console, 1, 1, cp862(" ? בוש קחשל וא קחשמהמ תאצל ךנוצרב םאה"), colourLightRed);
    writeMarked(console, 1, 2, cp862("$Esc$-קחשמל הרזח  $F1$-שדח קחשמ  $F10$-האיצי"), colourBlack);
    for (;;) {
        std::uint8_t key = readHebrewKey(console);
        if (key == keyEscape) return false; // back to the same player's input
        if (key == keyExtended) {
            std::uint8_t scan = console.readKey();
            if (scan == scanF10) showGoodbye(game);
            if (scan == scanF1) {
                game.newGameRequested = true;
                return true;
            }
        }
        beep(console);
    }
}

} // namespace kestomar
