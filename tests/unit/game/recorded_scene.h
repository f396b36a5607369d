// A scene of play whose screen is recorded every time the program waits, so
// a test can see what stood on the screen at each moment of the fake clock
// (a word typed letter by letter, a message that is later wiped), with
// helpers to fill a board by hand and to script a player's inputs.
#pragma once

#include "console/console.h"
#include "console/cp862.h"
#include "console/keys.h"
#include "console/memory_device.h"
#include "game/game_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar::test {

class RecordingDevice : public MemoryDevice {
  public:
    using MemoryDevice::MemoryDevice;

    struct Frame {
        std::uint32_t atMs;
        std::array<std::uint8_t, cellArrayBytes> cells;
        int columns;

        [[nodiscard]] std::uint8_t ch(int column, int row) const {
            return cells[(static_cast<std::size_t>(row - 1) * columns + (column - 1)) * 2];
        }
        [[nodiscard]] std::uint8_t attr(int column, int row) const {
            return cells[(static_cast<std::size_t>(row - 1) * columns + (column - 1)) * 2 + 1];
        }
    };

    void present(const ScreenView& view) override {
        MemoryDevice::present(view);
        if (frames.empty() || frames.back().cells != view.cells ||
            frames.back().columns != view.columns)
            frames.push_back({nowMs(), view.cells, view.columns});
    }

    // The first moment at which the cell showed the character in the attribute.
    [[nodiscard]] std::optional<std::uint32_t>
    firstShown(int column, int row, std::uint8_t character, std::uint8_t attribute) const {
        for (const Frame& frame : frames)
            if (frame.ch(column, row) == character && frame.attr(column, row) == attribute)
                return frame.atMs;
        return std::nullopt;
    }
    // Whether any moment showed the text (CP862) from column on row.
    [[nodiscard]] bool everShown(int column, int row, std::string_view text) const {
        for (const Frame& frame : frames) {
            bool all = true;
            for (std::size_t i = 0; i < text.size() && all; ++i)
                all = frame.ch(column + static_cast<int>(i), row) ==
                      static_cast<std::uint8_t>(text[i]);
            if (all) return true;
        }
        return false;
    }

    std::vector<Frame> frames;
};

// A fresh game in the 40-column mode of play on a recording device.
struct RecordedScene {
    explicit RecordedScene(std::uint32_t seed = 1) : device(seed) {
        console.setTextMode(mode40x25);
        game.seedRandom();
    }

    RecordingDevice device;
    Console console{device};
    Game game{console};

    // Columns from..to of a screen row as UTF-8, cells in storage order.
    [[nodiscard]] std::string cells(int row, int from, int to) const {
        std::string bytes;
        for (int c = from; c <= to; ++c)
            bytes += static_cast<char>(console.charAt(c, row));
        return utf8FromCp862(bytes, true);
    }
    [[nodiscard]] std::uint8_t attr(int column, int row) const {
        return console.attrAt(column, row);
    }
};

// Puts a hidden word on the board as the loader leaves it: its answers are
// the word and the extra answers between blanks, its mask a run of x.
// Texts are UTF-8 in storage order.
inline BoardToken& putWord(Game& game, int line, int slot, int column, std::string_view word,
                           std::string_view extraAnswers = "") {
    BoardToken& token = game.board.token(line, slot);
    token.word.assign(cp862(word));
    std::string answers = " " + cp862(word) + " ";
    if (!extraAnswers.empty()) answers += cp862(extraAnswers) + " ";
    token.answers.assign(answers);
    token.display.assign(std::string(token.word.length() < 14 ? token.word.length() : 14, 'x'));
    token.column = static_cast<std::uint8_t>(column);
    return token;
}

// The keys that type a stored text on the game's Hebrew layout: the first
// letter in reading order (the last stored byte) first.
inline std::string keysTyping(std::string_view storedCp862) {
    static constexpr std::string_view letterKeys = "tcdsvuzjyhlfkonibxg;p.mera,";
    std::string keys;
    for (auto it = storedCp862.rbegin(); it != storedCp862.rend(); ++it) {
        auto byte = static_cast<std::uint8_t>(*it);
        keys += byte >= 0x80 && byte <= 0x9A ? letterKeys[byte - 0x80] : *it;
    }
    return keys;
}

// A player's inputs, each at its own moment a minute after the one before,
// so that no wait of the program (the longest is 18 s) swallows the keys of
// the next input, and every wait runs to its end.
class Inputs {
  public:
    explicit Inputs(MemoryDevice& device) : device_(device) {}

    // Types a word (UTF-8, storage order) on the guess line and presses Enter.
    Inputs& guess(std::string_view word) {
        next();
        for (char key : keysTyping(cp862(word)))
            device_.keyAt(at_, static_cast<std::uint8_t>(key));
        device_.keyAt(at_, keyEnter);
        return *this;
    }
    // A function key, then any keys that answer what it opens.
    Inputs& function(std::uint8_t scanCode, std::initializer_list<std::uint8_t> then = {}) {
        next();
        device_.extendedAt(at_, scanCode);
        for (std::uint8_t key : then)
            device_.keyAt(at_, key);
        return *this;
    }
    // Plain keys as one input.
    Inputs& keys(std::initializer_list<std::uint8_t> bytes) {
        next();
        for (std::uint8_t key : bytes)
            device_.keyAt(at_, key);
        return *this;
    }

  private:
    void next() { at_ += 60000; }
    MemoryDevice& device_;
    std::uint32_t at_ = 0;
};

} // namespace kestomar::test
