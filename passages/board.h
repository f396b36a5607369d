// The board: the loaded passage as 20 lines of 17 token slots, and the
// passage catalog. Lines, slots and catalog entries count from 1.
#pragma once

#include "console/short_text.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace kestomar {

constexpr int boardLines = 20;
constexpr int boardColumns = 40; // the columns of a board line: the game screen's width
constexpr int lineSlots = 17;
constexpr int catalogCapacity = 100;

// A number of tokens: a passage can hold up to 340 words to find, more
// than a byte counts.
using WordCount = std::uint16_t;

// One token slot of a board line.
struct BoardToken {
    ShortText<20> word;     // the word as written, storage order; empty for marks
    ShortText<100> answers; // " answer answer ... "; not empty while still hidden
    // What the slot shows: a hidden word's mask (a run of x), a punctuation
    // token's mark, or the flag of a word shown from the start ("s": its
    // category was chosen, "h": marked &); empty for an empty slot.
    ShortText<20> maskOrFlag;
    std::uint8_t column = 0;           // leftmost screen column, 0 for an empty slot
    std::uint8_t firstLetterShown = 0; // 1 once the first letter was bought

    [[nodiscard]] bool hidden() const { return !answers.empty(); }
};

struct BoardLine {
    std::array<BoardToken, lineSlots> tokens{};
};

struct Board {
    std::array<BoardLine, boardLines> lines{};

    BoardToken& token(int line, int slot) {
        assert(line >= 1 && line <= boardLines && slot >= 1 && slot <= lineSlots);
        return lines[static_cast<std::size_t>(line - 1)].tokens[static_cast<std::size_t>(slot - 1)];
    }
    [[nodiscard]] const BoardToken& token(int line, int slot) const {
        assert(line >= 1 && line <= boardLines && slot >= 1 && slot <= lineSlots);
        return lines[static_cast<std::size_t>(line - 1)].tokens[static_cast<std::size_t>(slot - 1)];
    }
    void clear() { lines = {}; }

    // The highest line that holds a token: how long the passage is on the
    // screen.
    [[nodiscard]] int linesUsed() const {
        int used = 0;
        for (int line = 1; line <= boardLines; ++line)
            if (token(line, 1).column != 0) used = line;
        return used;
    }
};

inline constexpr std::string_view titleFiller = "######";

struct Catalog {
    std::array<ShortText<40>, catalogCapacity> titles{}; // aligned to 38 characters
    // File names are kept whole: a long name must still open.
    std::array<std::string, catalogCapacity> fileNames{};
    std::uint8_t passageCount = 0;
    std::uint8_t selectedPassage = 1;
    ShortText<255> passageDir; // ends with "/" once the catalog is built

    ShortText<40>& title(int n) { return titles.at(static_cast<std::size_t>(n - 1)); }
    [[nodiscard]] const ShortText<40>& title(int n) const {
        return titles.at(static_cast<std::size_t>(n - 1));
    }
    std::string& fileName(int n) { return fileNames.at(static_cast<std::size_t>(n - 1)); }
    [[nodiscard]] const std::string& fileName(int n) const {
        return fileNames.at(static_cast<std::size_t>(n - 1));
    }
    // The path of the chosen passage: the directory and its file name.
    [[nodiscard]] std::string selectedPath() const {
        return passageDir.str() + fileName(selectedPassage);
    }
};

} // namespace kestomar
