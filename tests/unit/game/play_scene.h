// Scenes of play: a board filled by hand on a 40-column light grey screen,
// and a key script given one input at a time.
#pragma once

#include "console/cp862.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/game_files.h"
#include "tests/support/scene.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar::test {

// A word of a board line: its text in storage order (UTF-8 Hebrew) and the
// further answers that its group accepts.
struct Word {
    std::string stored;
    std::vector<std::string> alternatives = {};
};

// Masked the way the game screen draws an unrevealed word: a run of x.
inline std::string maskOf(std::size_t length) {
    return std::string(length < 14 ? length : 14, 'x');
}

// The in-memory device, able to keep every different content that one
// screen row shows while the program waits.
struct WatchingDevice : MemoryDevice {
    int watchedRow = 0; // none
    std::vector<std::string> rowContents;
    std::vector<int> columnsSeen;
    int watchedColumn = 0, watchedCellRow = 0; // none
    std::vector<std::uint8_t> cellAttributes;

    void present(const ScreenView& view) override {
        if (columnsSeen.empty() || columnsSeen.back() != view.columns)
            columnsSeen.push_back(view.columns);
        if (watchedColumn != 0) {
            std::uint8_t a =
                view.cells[static_cast<std::size_t>((watchedCellRow - 1) * view.columns +
                                                    watchedColumn - 1) *
                               2 +
                           1];
            if (cellAttributes.empty() || cellAttributes.back() != a) cellAttributes.push_back(a);
        }
        if (watchedRow != 0) {
            std::string bytes;
            for (int c = 1; c <= view.columns; ++c)
                bytes += static_cast<char>(
                    view.cells[static_cast<std::size_t>((watchedRow - 1) * view.columns + c - 1) *
                               2]);
            std::string text = utf8FromCp862(bytes, true);
            if (rowContents.empty() || rowContents.back() != text) rowContents.push_back(text);
        }
        MemoryDevice::present(view);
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

struct PlayScene : test::SceneOn<WatchingDevice> {
    PlayScene() {
        console.setTextMode(mode40x25);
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
            BoardToken& token = game.board.token(line, slot++);
            token.word.assign(cp862(w.stored));
            std::string answers = " " + token.word.str() + " ";
            for (const std::string& alt : w.alternatives)
                answers += cp862(alt) + " ";
            token.answers.assign(answers);
            token.display.assign(maskOf(token.word.length()));
            token.column = static_cast<std::uint8_t>(right - token.word.length() + 1);
            right = token.column - 2;
            for (std::size_t i = 0; i < token.display.length(); ++i)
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
        dir.write("story.txt", cp862Lines(lines));
        game.catalog.passageDir.assign(dir.dir());
        game.catalog.fileName(1) = "story.txt";
        game.catalog.title(1).assign("story");
        game.catalog.passageCount = 1;
        game.catalog.selectedPassage = 1;
    }

    // Loads a passage file (title first) and draws the game screen's board
    // and score labels: the masks in black, marks in light blue.
    void loadStory(const TempDir& dir, std::initializer_list<std::string_view> lines) {
        writePassageFile(dir, lines);
        loadChosenPassage(game);
        setRegion(console, regionHeader, false);
        writeAt(console, 1, 1, " 0%:" + game.player1Name.str(), 14);
        if (game.gameMode == twoPlayers)
            writeAt(console, 31, 1, "0% :" + game.player2Name.str(), 12);
        setRegion(console, regionBoard, false);
        for (int line = 1; line <= boardLines; ++line)
            for (int slot = 1; slot <= lineSlots; ++slot) {
                const BoardToken& t = game.board.token(line, slot);
                if (t.display.empty()) continue;
                writeAt(console, t.column, line, t.display, t.display.first() == 'x' ? 0 : 9);
            }
    }
};

// A test name made of a scene's words.
inline std::string caseName(std::string_view scene) {
    std::string name;
    for (char c : scene)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The key script, one input after another. Each input's keys arrive long
// after the previous input's pauses are over, because a pause swallows the
// keys that are waiting when it starts and ends.
class Keys {
  public:
    explicit Keys(MemoryDevice& device) : device_(device) {}

    // The next input starts here.
    Keys& then() {
        at_ += 100000;
        return *this;
    }
    // A word typed in reading order; stored is the storage order (UTF-8).
    Keys& word(std::string_view stored) {
        std::string bytes = cp862(stored);
        for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
            device_.keyAt(at_, static_cast<std::uint8_t>(*it));
        return *this;
    }
    Keys& guess(std::string_view stored) { return then().word(stored).enter(); }
    Keys& key(std::uint8_t byte) {
        device_.keyAt(at_, byte);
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
