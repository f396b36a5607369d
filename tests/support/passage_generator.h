// Random passages that the game must accept, each with the board it must
// load into: words with their answer groups (plain answers, category
// marks, brace parts, a quote mark inside a split word), marks, blanks on
// either side, groups that go on in the next file line, continuation lines,
// empty lines, an end line with trailer lines, and lines beyond the 20 the
// loader reads. The generator lays out every board line itself, from the
// right end leftwards, so the expected columns come from its own count and
// not from the loader's.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kestomar::test {

// One token as the board must hold it after loading.
struct ExpectedToken {
    int column = 0;
    std::string word;       // storage order, at most 20 characters
    std::string maskOrFlag; // the run of x, or the mark
    bool hidden = false;    // has answers
};

struct GeneratedPassage {
    std::string bytes; // the file, CP862, CR LF line ends
    std::string title;
    std::vector<std::vector<ExpectedToken>>
        lines; // board lines 1..20 (fewer when the passage is short)
    int wordsToFind = 0;
    bool hasCategoryMarks = false;
};

class PassageGenerator {
  public:
    explicit PassageGenerator(std::uint32_t seed) : rng_(seed) {}

    GeneratedPassage next() {
        GeneratedPassage p;
        p.title = randomTitle();
        std::vector<std::string> fileLines{p.title};
        const int boardLineCount = pick(0, 20);
        for (int n = 1; n <= boardLineCount; ++n) {
            std::vector<ExpectedToken> tokens;
            for (std::string& line : boardLine(p, tokens, n))
                fileLines.push_back(line);
            p.lines.push_back(tokens);
        }
        if (boardLineCount == 20 && chance(50)) {
            // The loader stops after 20 board lines: what follows is never
            // read, so it may be anything, even a broken line.
            fileLines.push_back(hebrewWord(3) + "]");
            fileLines.push_back("[]" + hebrewWord(2) + "@");
        } else if (chance(60)) {
            fileLines.push_back(chance(50) ? "^^^" : hebrewWord(2) + " ^^^ " + hebrewWord(3));
            const int trailer = pick(0, 4);
            for (int i = 0; i < trailer; ++i)
                fileLines.push_back(randomTitle());
        }
        for (const std::string& line : fileLines)
            p.bytes += line + "\r\n";
        if (chance(10)) p.bytes += "\x1A garbage after the end of the text";
        return p;
    }

  private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    std::string hebrewWord(int letters) {
        std::string w;
        for (int i = 0; i < letters; ++i)
            w += static_cast<char>(0x80 + pick(0, 26));
        return w;
    }
    // A word of the passage text: mostly Hebrew, now and then a number.
    std::string textWord(int letters) {
        if (!chance(8)) return hebrewWord(letters);
        std::string w;
        for (int i = 0; i < letters; ++i)
            w += static_cast<char>('0' + pick(0, 9));
        return w;
    }
    std::string randomTitle() {
        std::string t;
        const int words = pick(0, 8);
        for (int i = 0; i < words; ++i)
            t += (i ? " " : "") + hebrewWord(pick(1, 7));
        if (chance(20)) t += "   ";
        return t;
    }
    std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

    // Plain answers of a group, now and then with a category mark glued to
    // one or standing alone.
    std::string plainAnswers(bool& marked) {
        std::string g;
        const int count = pick(0, 3);
        for (int i = 0; i < count; ++i)
            g += (i ? " " : "") + hebrewWord(pick(1, 6));
        if (chance(15)) {
            static constexpr char marks[] = "~#*^&=";
            std::string mark(1, marks[pick(0, 5)]);
            g = chance(50) ? mark + g : g + " " + mark;
            marked = true;
        }
        return g;
    }

    struct Item {
        std::string stored;                // the item in storage order, blanks included
        std::vector<ExpectedToken> tokens; // its tokens, columns relative to its left end
        int width = 0;                     // columns it takes
        int widthTest = 0;                 // columns the loader's width test counts
        std::string groupLeft;             // a group split over two file lines: the
        std::string groupRight;            // part on the next line and on this one
        std::string wordPart;              // the item without its group
        bool categoryMarked = false;       // its group has a category mark
    };

    Item plainWord() {
        Item it;
        const int words = chance(75) ? 1 : pick(2, 3);
        std::string w;
        for (int i = 0; i < words; ++i)
            w += (i ? " " : "") + textWord(pick(1, chance(10) ? 16 : 6));
        const int pre = pick(0, 2), between = chance(80) ? 0 : pick(1, 2);
        const std::string g = plainAnswers(it.categoryMarked);
        it.wordPart = blanks(between) + w + blanks(pre);
        it.stored = "[" + g + "]" + it.wordPart;
        it.groupLeft = g.substr(0, g.size() / 2);
        it.groupRight = g.substr(g.size() / 2);
        it.width = static_cast<int>(w.size()) + pre;
        it.widthTest = it.width + between;
        it.tokens.push_back(
            {0, w.substr(0, 20), std::string(std::min<std::size_t>(w.size(), 14), 'x'), true});
        return it;
    }

    // A word split by brace parts: its first letters in reading order (the
    // last stored ones) become tokens of their own; a quote mark may stand
    // between two of its letters.
    Item splitWord() {
        Item it;
        // Now and then longer than the 20 characters a token keeps.
        const int letters = chance(85) ? pick(1, 8) : pick(15, 30);
        const int parts = pick(1, letters);
        const int m = parts - 1;
        const std::string w = hebrewWord(letters);
        std::string g = chance(40) ? plainAnswers(it.categoryMarked) + " " : std::string();
        for (int i = 0; i < parts; ++i) {
            std::string part = chance(50) ? hebrewWord(pick(1, 4)) + " " : std::string();
            if (chance(10)) {
                part = "&" + part;
                it.categoryMarked = true;
            }
            g += "{" + part + "}";
        }
        const int q = letters >= 2 && chance(30) ? pick(2, letters) : 0; // quote before letter q
        std::string written = w;
        if (q > 0) written.insert(static_cast<std::size_t>(q - 1), "\"");
        const int pre = pick(0, 2);
        it.wordPart = written + blanks(pre);
        it.stored = "[" + g + "]" + it.wordPart;
        it.width = static_cast<int>(written.size()) + pre;
        it.widthTest = it.width;

        // base is the word's leftmost column: 0 here, shifted when placed.
        const int stemLength = letters - m;
        it.tokens.push_back({0, w.substr(0, static_cast<std::size_t>(std::min(stemLength, 20))),
                             std::string(static_cast<std::size_t>(std::min(stemLength, 14)), 'x'),
                             true});
        for (int i = 1; i <= m; ++i) {
            const int k = letters - m + i;
            const int column = q > 0 && k >= q ? k : k - 1;
            it.tokens.push_back({column, w.substr(static_cast<std::size_t>(k - 1), 1), "x", true});
        }
        if (q > 0) it.tokens.push_back({q - 1, "", "\"", false});
        return it;
    }

    Item mark() {
        static constexpr char marks[] = ".,!?:;-()'/+Aaxsh";
        Item it;
        const char c = marks[pick(0, static_cast<int>(sizeof(marks)) - 2)];
        const int pre = pick(0, 2);
        it.stored = std::string(1, c) + blanks(pre);
        it.width = 1 + pre;
        it.widthTest = it.width;
        it.tokens.push_back({0, "", std::string(1, c), false});
        return it;
    }

    // One board line: its file lines (one, or two when it is continued),
    // with its tokens in slot order.
    std::vector<std::string> boardLine(GeneratedPassage& p, std::vector<ExpectedToken>& tokens,
                                       int lineNumber) {
        if (chance(10)) return {""};
        const int wanted = pick(1, 8);
        int used = 0; // columns taken from the right end
        std::vector<std::string> files{""};
        // Line 1 has no line before it to continue; after line 20 the
        // loader reads no more file lines, so an "@" line would be lost
        // (a group going on in the next line is read with its line).
        const bool continued = lineNumber > 1 && chance(20);
        const int breakAfter = continued ? pick(1, wanted) : wanted + 1;
        bool groupSpans = false;
        for (int n = 1; n <= wanted; ++n) {
            const int kind = pick(1, 10);
            Item it = kind <= 6 ? plainWord() : kind <= 8 ? splitWord() : mark();
            const int slots = static_cast<int>(tokens.size() + it.tokens.size());
            if (used + it.widthTest > 40 || slots > 17) break;
            std::string& file = files.back();
            const bool spans = n == breakAfter && kind <= 6 && chance(40);
            if (n == breakAfter && !spans && lineNumber == 20) break;
            if (file.size() + it.stored.size() + 2 > 80) break;
            const int leftColumn = 41 - used - it.width;
            for (ExpectedToken t : it.tokens) {
                t.column += leftColumn;
                tokens.push_back(t);
                if (t.hidden) ++p.wordsToFind;
            }
            used += it.width;
            if (it.categoryMarked) p.hasCategoryMarks = true;
            if (spans) {
                // The group goes on in the next file line, which ends with
                // its "@"; the rest of the board line follows there.
                file = it.groupRight + "]" + it.wordPart + file;
                files.push_back("[" + it.groupLeft + "@");
                groupSpans = true;
            } else {
                file = it.stored + file;
            }
            if (n == breakAfter && !spans) files.push_back("");
        }
        // A continuation line ends with "@"; one made of a group's end
        // already has it.
        if (files.size() == 2 && !groupSpans) files.back() += "@";
        if (files.size() == 2 && files.back() == "@") files.pop_back();
        if (chance(15) && files.back().size() < 76) {
            // A word at the left end with no group is dropped, and so are
            // blanks there.
            std::string& last = files.back();
            const bool isContinuation = files.size() == 2;
            std::string tail = chance(50) ? blanks(2) : hebrewWord(3) + " ";
            if (isContinuation)
                last.insert(0, tail);
            else
                last = tail + last;
        }
        return files;
    }

    std::mt19937 rng_;
};

} // namespace kestomar::test
