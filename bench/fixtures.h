// What the benchmarks play on: generated passages of known shape, a
// directory of them, screen files, a board filled to the brim, and the key
// script of a whole one-player game.
#pragma once

#include "console/memory_device.h"
#include "game/game_state.h"
#include "tests/support/scene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kestomar::bench {

using test::TempDir;

// A word of `letters` Hebrew letters, different for every index below
// 22^letters. Only regular letter forms are used (no final forms), so a
// guess typed as the word finds it without the final-letter rule.
std::string hebrewWord(unsigned index, int letters);

// The heaviest passage the format allows: 20 board lines of 17 tokens each,
// every line made of three words split by four brace parts (four tokens
// each) and five words whose answer groups run over two file lines; each
// word on its own file line, joined by continuation marks. Line 20 is a
// single file line with short groups: nothing continues it.
std::string worstCasePassage(std::string_view title);

// A passage to play through: `lines` board lines of `wordsPerLine` words of
// four letters, each with a group of two more answers, and a full stop at
// the end of each line. The words come back in board order.
struct PlayablePassage {
    std::string bytes;
    std::vector<std::string> words; // storage order, as on the board
};
PlayablePassage playablePassage(std::string_view title, int lines, int wordsPerLine);

// Short screen files scr1 .. scr6 that fit their windows.
void writeScreenFiles(const TempDir& dir);

// The folder whose screen files a whole game uses: data/ when the bundled
// ones are there, else `fallback` after writing generated ones into it.
std::string screenFileDir(const TempDir& fallback);

// The largest passage file of data/TEXT, empty when there is none.
std::filesystem::path largestBundledPassage();

// Fills the board directly: every one of the 340 slots a hidden word whose
// answer list is 100 characters long and holds `common` (spaced) last.
void fillFullBoard(Game& game, std::string_view common);

// Counts the hidden tokens of the board.
int hiddenTokens(const Game& game);

// The keys of whole one-player games on a catalog holding the passage
// first: the start-up screens once, then for each game the menu, the mode,
// the name, one wrong guess, a look at the passage and at the
// instructions, every word guessed in board order and the report; at last
// Esc in the menu (the goodbye screen). Keys are spaced far apart on the
// fake clock so that no timed wait swallows one.
class GameScript {
  public:
    void addGame(MemoryDevice& device, const PlayablePassage& passage);
    void addGoodbye(MemoryDevice& device);

  private:
    // Longer than any wait of the game (4.5 s at most).
    static constexpr std::uint32_t apart = 5000;
    void key(MemoryDevice& device, std::uint8_t byte);
    void typeWord(MemoryDevice& device, const std::string& word);

    std::uint32_t at_ = 60000; // past the intro's tones and its 9-second wait
    bool started_ = false;
};

void scriptOnePlayerGame(MemoryDevice& device, const PlayablePassage& passage, int games = 1);

} // namespace kestomar::bench
