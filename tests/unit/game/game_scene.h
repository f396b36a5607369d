// Scenes of play: a fresh game in the 40-column mode on a device that keeps
// what the screen showed each time the program waited, a board filled by
// hand, and a key script given one input at a time.
#pragma once

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/game_files.h"
#include "passages/catalog.h"
#include "screens/game_screen.h"
#include "tests/support/scene.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar::test {

// The in-memory device, recording the screen every time the program waits,
// so a test can see what stood on the screen at each moment of the fake
// clock (a word typed letter by letter, a message that is later wiped). It
// also keeps every different content that one watched row, and one watched
// cell's attribute, showed from the moment they are named.
struct SceneDevice : MemoryDevice {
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
        // A screen row as UTF-8, cells in storage order.
        [[nodiscard]] std::string row(int r) const {
            std::string bytes;
            for (int c = 1; c <= columns; ++c)
                bytes += static_cast<char>(ch(c, r));
            return utf8FromCp862(bytes, true);
        }
    };

    std::vector<Frame> frames;

    int watchedRow = 0; // none
    std::vector<std::string> rowContents;
    std::vector<int> columnsSeen;
    int watchedColumn = 0, watchedCellRow = 0; // none
    std::vector<std::uint8_t> cellAttributes;

    void present(const ScreenView& view) override {
        MemoryDevice::present(view);
        if (frames.empty() || frames.back().cells != view.cells ||
            frames.back().columns != view.columns)
            frames.push_back({nowMs(), view.cells, view.columns});
        const Frame& now = frames.back();
        if (columnsSeen.empty() || columnsSeen.back() != now.columns)
            columnsSeen.push_back(now.columns);
        if (watchedColumn != 0) {
            const std::uint8_t a = now.attr(watchedColumn, watchedCellRow);
            if (cellAttributes.empty() || cellAttributes.back() != a) cellAttributes.push_back(a);
        }
        if (watchedRow != 0) {
            std::string text = now.row(watchedRow);
            if (rowContents.empty() || rowContents.back() != text) rowContents.push_back(text);
        }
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

    [[nodiscard]] bool rowShowed(std::string_view part) const { return rowShowedAt(part) >= 0; }
    // The first content of the watched row, from index from on, that holds
    // part; -1 when none does.
    [[nodiscard]] int rowShowedAt(std::string_view part, int from = 0) const {
        for (std::size_t i = static_cast<std::size_t>(from); i < rowContents.size(); ++i)
            if (rowContents[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

// Puts a hidden word on the board as the loader leaves it: its answers are
// the word and the extra answers between blanks, its mask a run of x (at
// most 14, as the game screen draws it). Texts are UTF-8 in storage order.
inline BoardToken& putWord(Game& game, int line, int slot, int column, std::string_view word,
                           std::string_view extraAnswers = "") {
    BoardToken& token = game.board.token(line, slot);
    token.word.assign(cp862(word));
    std::string answers = " " + token.word.str() + " ";
    if (!extraAnswers.empty()) answers += cp862(extraAnswers) + " ";
    token.answers.assign(answers);
    token.maskOrFlag.assign(std::string(token.word.length() < 14 ? token.word.length() : 14, 'x'));
    token.column = static_cast<std::uint8_t>(column);
    return token;
}

// A fresh game in the 40-column mode, its generator seeded from the device.
struct GameScene : SceneOn<SceneDevice> {
    explicit GameScene(std::uint32_t seed = 1) : SceneOn(seed) {
        console.setTextMode(mode40x25);
        game.seedRandom();
    }
};

// A word of a board line: its text in storage order (UTF-8 Hebrew) and the
// further answers that its group accepts.
struct Word {
    std::string stored;
    std::vector<std::string> alternatives = {};
};

// A game on a light grey screen with both players named.
struct PlayScene : GameScene {
    PlayScene() {
        setRegion(console, regionScreen, true);
        game.player1Name.assign(cp862("ינד"));
        game.player2Name.assign(cp862("הנד"));
    }

    // Fills board line `line` with words from the right margin leftwards,
    // slot 1 rightmost with one blank between words, and draws them masked.
    void setLine(int line, std::initializer_list<Word> words) {
        int right = 39;
        int slot = 1;
        for (const Word& w : words) {
            std::string extra;
            for (const std::string& alt : w.alternatives)
                extra += (extra.empty() ? "" : " ") + alt;
            const int length = static_cast<int>(cp862(w.stored).size());
            const BoardToken& token =
                putWord(game, line, slot++, right - length + 1, w.stored, extra);
            right = token.column - 2;
            for (std::size_t i = 0; i < token.maskOrFlag.length(); ++i)
                putCell(console, token.column + static_cast<int>(i), line + 2, 'x', attrPlay);
            ++game.wordsToFind;
        }
    }

    BoardToken& token(int line, int slot) { return game.board.token(line, slot); }

    // The cells a token covers on screen, as UTF-8.
    std::string shown(int line, int slot) {
        const BoardToken& t = token(line, slot);
        return cells(line + 2, t.column, t.column + static_cast<int>(t.word.length()) - 1);
    }
    std::uint8_t wordAttr(int line, int slot) { return attr(token(line, slot).column, line + 2); }
    std::uint8_t firstLetterAttr(int line, int slot) {
        const BoardToken& t = token(line, slot);
        return attr(t.column + static_cast<int>(t.word.length()) - 1, line + 2);
    }

    // Writes a passage file whose trailer the report reads, and points the
    // catalog at it.
    void writePassageFile(const TempDir& dir, std::initializer_list<std::string_view> lines) {
        const std::string bytes = cp862Lines(lines);
        dir.write("story.txt", bytes);
        listOnePassage(game.catalog, dir.dir(), "story.txt", bytes);
    }

    // Loads a passage file (title first) and draws the game screen's score
    // labels and board as the game screen does.
    void loadStory(const TempDir& dir, std::initializer_list<std::string_view> lines) {
        writePassageFile(dir, lines);
        loadChosenPassage(game);
        setRegion(console, regionScreen, false);
        drawScoreLabels(game);
        drawMaskedPassage(game);
    }
};

// A test name made of a scene's words.
inline std::string caseName(std::string_view scene) {
    std::string name;
    for (char c : scene)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The key of the game's Hebrew layout that gives the byte: the small Latin
// letter or punctuation key where the Israeli layout has a Hebrew letter;
// any other byte is its own key.
inline std::uint8_t layoutKeyFor(std::uint8_t byte) {
    if (!isHebrewLetter(byte)) return byte;
    for (int key = '~'; key >= ' '; --key)
        if (!std::isupper(key) && mapHebrewKey(static_cast<std::uint8_t>(key)) == byte)
            return static_cast<std::uint8_t>(key);
    return byte;
}

// The key script, one input after another. Each input's keys arrive long
// after the previous input's pauses are over (the longest is 18 s), because
// a pause swallows the keys that are waiting when it starts and ends.
class Keys {
  public:
    explicit Keys(MemoryDevice& device) : device_(device) {}

    // The next input starts here.
    Keys& then() {
        at_ += 100000;
        return *this;
    }
    // A word typed in reading order as a Hebrew system layout sends it, the
    // letters as CP862; stored is the storage order (UTF-8).
    Keys& word(std::string_view stored) {
        std::string bytes = cp862(stored);
        for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
            device_.keyAt(at_, static_cast<std::uint8_t>(*it));
        return *this;
    }
    // The same word typed on the Latin keys of the game's own layout.
    Keys& layoutWord(std::string_view stored) {
        std::string bytes = cp862(stored);
        for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
            device_.keyAt(at_, layoutKeyFor(static_cast<std::uint8_t>(*it)));
        return *this;
    }
    Keys& guess(std::string_view stored) { return then().word(stored).enter(); }
    Keys& layoutGuess(std::string_view stored) { return then().layoutWord(stored).enter(); }
    Keys& key(std::uint8_t byte) {
        device_.keyAt(at_, byte);
        return *this;
    }
    Keys& keys(std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t byte : bytes)
            key(byte);
        return *this;
    }
    Keys& enter() { return key(keyEnter); }
    Keys& escape() { return key(keyEscape); }
    Keys& extended(std::uint8_t scan) {
        device_.extendedAt(at_, scan);
        return *this;
    }

  private:
    MemoryDevice& device_;
    std::uint32_t at_ = 0;
};

} // namespace kestomar::test
