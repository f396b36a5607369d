// The game loop: one game after another for ever, each from a fresh set of
// counters, and the mode choice on the title screen.
#include "shell/main_loop.h"

#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/computer.h"
#include "game/display_options.h"
#include "game/game_files.h"
#include "game/passage_view.h"
#include "game/report.h"
#include "game/turns.h"
#include "screens/game_screen.h"
#include "screens/intro.h"
#include "screens/menu.h"

namespace kestomar {

namespace {

bool isModeKey(std::uint8_t key) {
    return key == '1' || key == '2' || key == '3';
}

void playTurns(Game& game) {
    switch (game.gameMode) {
    case onePlayer:
        playOnePlayer(game);
        break;
    case twoPlayers:
        playTwoPlayers(game);
        break;
    default:
        playAgainstComputer(game);
        break;
    }
}

} // namespace

[[noreturn]] void runGames(Game& game) {
    game.seedRandom();
    for (;;) {
        resetGame(game);
        hideCursor(game.console);
        choosePassage(game);
        game.hasCategoryMarks = false;
        loadChosenPassage(game);
        if (game.eclipseMode) runDisplayOptions(game);
        game.gameMode = chooseGameMode(game);
        drawGameScreen(game);
        if (game.hooks.gameStarted) game.hooks.gameStarted();
        playTurns(game);
        // Also after a new game was asked for: the abandoned game still
        // gets its report.
        showEndReport(game);
    }
}

void resetGame(Game& game) {
    game.newGameRequested = false;
    game.player1Found = 0;
    game.player2Found = 0;
    game.computerFound = 0;
    game.players = {};
    game.lastGuess = noGuess;
    game.lastMatchResult = notFound;
    // The passage view is rebuilt at its first showing in the new game.
    game.passageViewStale = true;
    game.onlySingleLetters = false;
}

std::uint8_t chooseGameMode(Game& game) {
    Console& con = game.console;
    showTitleScreen(game);
    showScreenFile(game, 2);
    con.describe({.screen = ScreenKind::modeChoice});
    std::uint8_t key = 0;
    do {
        key = readHebrewKey(con);
        if (!isModeKey(key)) beep(con);
        if (key == keyExtended) con.readKey();
    } while (!isModeKey(key));
    const auto mode = static_cast<std::uint8_t>(key - '1');

    if (game.previewWanted) {
        showPassageView(game);
        con.describe({.screen = ScreenKind::passageView});
        if (readHebrewKey(con) == keyExtended) con.readKey();
    }
    return mode;
}

} // namespace kestomar
