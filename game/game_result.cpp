/*
 * Takes a snapshot of a game's outcome for its report, reading the Game without changing it.
 * Player 1 comes first; a second entry is added only for two players or the computer, and both
 * percentages are measured against the same wordsToFind.
 */
#include "game/game_result.h"

#include "game/announcements.h"

namespace kestomar {

namespace {

// Strips spaces at both ends and keeps inner ones: "  abc " gives first 2, last 4, so 3 characters
// are kept. An all-blank title becomes empty.
std::string trimmedTitle(std::string_view title) {
    const std::size_t first = title.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = title.find_last_not_of(' ');
    return std::string(title.substr(first, last - first + 1));
}

PlayerResult playerResult(std::string_view name, WordCount found, WordCount total,
                          const PlayerCounts& counts) {
    return {std::string(name), false, found, scorePercentage(found, total), counts};
}

} // namespace

GameResult resultOf(const Game& game) {
    GameResult result;
    result.mode = static_cast<GameMode>(game.gameMode);
    // Name, path and title follow the current selection, so the played passage must still be the
    // selected one.
    const int chosen = game.catalog.selectedPassage;
    result.fileName = game.catalog.fileName(chosen);
    result.path = game.catalog.selectedPath();
    result.title = trimmedTitle(game.catalog.title(chosen).view());
    result.wordsToFind = game.wordsToFind;
    result.players.push_back(playerResult(game.player1Name.view(), game.player1Found,
                                          game.wordsToFind, game.players[0]));
    if (game.gameMode == twoPlayers) {
        result.players.push_back(playerResult(game.player2Name.view(), game.player2Found,
                                              game.wordsToFind, game.players[1]));
    } else if (game.gameMode == againstComputer) {
        // The computer's guesses are kept in player 2's counters; it buys nothing.
        PlayerCounts computer;
        // Only this counter is copied; the rest, wrongGuesses included, stay 0.
        computer.correctGuesses = game.players[1].correctGuesses;
        PlayerResult column = playerResult("", game.computerFound, game.wordsToFind, computer);
        column.computer = true;
        result.players.push_back(column);
    }
    return result;
}

} // namespace kestomar
