// What one game came to, as its report shows it: the passage, the mode and
// each player's counts. An edition that keeps results (the web page's
// "My results") is handed it when the report is drawn; the game itself
// keeps nothing.
#pragma once

#include "game/game_state.h"

#include <string>
#include <vector>

namespace kestomar {

struct PlayerResult {
    std::string name;       // as stored (CP862, screen order); the computer's is empty
    bool computer = false;  // the computer's column against the computer
    WordCount found = 0;    // words this player uncovered
    std::string percentage; // as the report writes it: "58%"
    PlayerCounts counts;    // guesses, purchases and passage views
};

struct GameResult {
    GameMode mode = onePlayer;
    std::string fileName; // the chosen passage's file, as the catalog lists it
    std::string path;     // that file in its folder, as the game read it
    std::string title;    // its title line as stored (CP862, screen order), blanks trimmed
    WordCount wordsToFind = 0;
    std::vector<PlayerResult> players; // player 1, then player 2 or the computer
    // the passage's word counts, as the report's upper lines write them
    int totalWords = 0;
    int differentWords = 0;
    int exposedWords = 0;
};

// The result of the game as the report is about to show it; the word
// counts are the report's own, and it fills them in.
GameResult resultOf(const Game& game);

} // namespace kestomar
