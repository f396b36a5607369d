// Scenes of play: a board filled by hand on a 40-column light grey screen,
// and a key script given one input at a time.
#pragma once

#include "console/cp862.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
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

struct PlayScene : Scene {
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
        game.catalog.passageCount = 1;
        game.catalog.selectedPassage = 1;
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
