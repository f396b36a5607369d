#include "bench/fixtures.h"

#include "console/keys.h"

#include <algorithm>
#include <fstream>

namespace kestomar::bench {

namespace {

// The 22 regular letter forms, alef to tav without the five final forms.
constexpr std::uint8_t regularLetters[] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
                                           0x88, 0x89, 0x8B, 0x8C, 0x8E, 0x90, 0x91, 0x92,
                                           0x94, 0x96, 0x97, 0x98, 0x99, 0x9A};
constexpr unsigned letterCount = sizeof regularLetters;

// An answer group of plain answers of `letters` letters, as long as fits
// in `room` characters, numbered from `first`.
std::string plainAnswers(unsigned first, int letters, std::size_t room) {
    std::string out;
    for (unsigned i = first; out.size() + static_cast<std::size_t>(letters) + 1 <= room; ++i)
        out += hebrewWord(i, letters) + ' ';
    return out;
}

// One word with its group as stored, and the blank that stands before it
// in reading order (to its right on the screen) unless it opens the line.
std::string item(const std::string& group, const std::string& word, bool opensLine) {
    return '[' + group + ']' + word + (opensLine ? "" : " ");
}

} // namespace

std::string hebrewWord(unsigned index, int letters) {
    std::string out;
    for (int i = 0; i < letters; ++i) {
        out += static_cast<char>(regularLetters[index % letterCount]);
        index /= letterCount;
    }
    return out;
}

std::string worstCasePassage(std::string_view title) {
    std::string out = std::string(title) + "\r\n";
    unsigned serial = 0;
    for (int line = 0; line < boardLines - 1; ++line) {
        for (int k = 0; k < 8; ++k) {
            const bool opensLine = k == 0;
            const std::string continuation = opensLine ? "" : "@";
            if (k % 3 == 0 && k < 8 - 1) {
                // A five-letter word split by four brace parts: the stem
                // and three single letters, each with its own answer.
                std::string braces;
                for (int part = 0; part < 4; ++part)
                    braces += '{' + hebrewWord(50000 + serial++, 5) + " }";
                std::string group = plainAnswers(serial, 5, 72 - braces.size()) + braces;
                serial += 8;
                out += item(group, hebrewWord(serial++, 5), opensLine) + continuation + "\r\n";
            } else {
                // A three-letter word whose group starts on this file line
                // and ends on the next: about 80 characters of answers.
                std::string group = plainAnswers(serial, 4, 79);
                serial += 16;
                const std::size_t half = group.size() / 2;
                out += group.substr(half) + ']' + hebrewWord(serial++, 3) + (opensLine ? "" : " ") +
                       continuation + "\r\n";
                out += '[' + group.substr(0, half) + "@\r\n";
            }
        }
    }
    // The continuation lines of line 20 would not be read: the last board
    // line is one file line, its groups kept short to fit 80 characters.
    std::string last;
    for (int k = 0; k < 8; ++k) {
        const bool split = k % 3 == 0 && k < 8 - 1;
        last.insert(0, item(split ? "{}{}{}{}" : "", hebrewWord(serial++, split ? 5 : 3), k == 0));
    }
    out += last + "\r\n^^^\r\n";
    return out;
}

PlayablePassage playablePassage(std::string_view title, int lines, int wordsPerLine) {
    PlayablePassage passage;
    passage.bytes = std::string(title) + "\r\n";
    unsigned serial = 0;
    for (int line = 0; line < lines; ++line) {
        std::string stored;
        for (int k = 0; k < wordsPerLine; ++k) {
            const std::string word = hebrewWord(serial, 4);
            const std::string group =
                hebrewWord(100000 + 2 * serial, 4) + ' ' + hebrewWord(100001 + 2 * serial, 4);
            stored.insert(0, item(group, word, k == 0));
            passage.words.push_back(word);
            ++serial;
        }
        passage.bytes += '.' + stored + "\r\n";
    }
    passage.bytes += "^^^\r\n";
    passage.bytes += test::cp862Lines({"השרומ בר עטק", "ןוחבל"});
    return passage;
}

void writeScreenFiles(const TempDir& dir) {
    const std::string instructions = test::cp862Lines(
        {"תוארוה", "", "$Enter$ ץחלו הלמ דחנ", "$F4$ הלמ הנק", "^^", "ךישמהל שקמ לע ץחל"});
    dir.write("scr1", instructions);
    dir.write("scr2", test::cp862Lines({"דחא ןקחש - 1", "םינקחש ינש - 2", "בשחמ דגנ - 3"}));
    dir.write("scr3", test::cp862Lines({"םיאבה םיכורב", "", "*רמותסק*"}));
    dir.write("scr4", test::cp862Lines({"הגוצת תויורשפא"}));
    dir.write("scr5",
              test::cp862Lines({"", "", "", "ןושאר ןקחש םש", "", "", "", "", "", "ינש ןקחש םש"}));
    dir.write("scr6", test::cp862Lines({"", "", "", "ךמש"}));
}

std::string screenFileDir(const TempDir& fallback) {
    const std::filesystem::path data = std::filesystem::path(KESTOMAR_SOURCE_DIR) / "data";
    bool bundled = true;
    for (int n = 1; n <= 6; ++n)
        bundled = bundled && std::filesystem::exists(data / ("scr" + std::to_string(n)));
    if (bundled) return data.string() + "/";
    writeScreenFiles(fallback);
    return fallback.dir();
}

std::filesystem::path largestBundledPassage() {
    const std::filesystem::path text = std::filesystem::path(KESTOMAR_SOURCE_DIR) / "data" / "TEXT";
    std::filesystem::path best;
    std::uintmax_t bestSize = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(text, ec)) {
        if (!entry.is_regular_file()) continue;
        if (entry.file_size() > bestSize) {
            bestSize = entry.file_size();
            best = entry.path();
        }
    }
    return best;
}

void fillFullBoard(Game& game, std::string_view common) {
    unsigned serial = 0;
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            BoardToken& token = game.board.token(line, slot);
            token.word = std::string_view(hebrewWord(serial++, 2));
            token.maskOrFlag = "xx";
            token.column = static_cast<std::uint8_t>(41 - 2 * slot);
            const std::string tail = ' ' + std::string(common) + ' ';
            std::string answers = ' ' + token.word.str() + ' ';
            // Filler answers of varied length up to the 100 characters.
            for (int len = 5; answers.size() + tail.size() < 100; len = len % 9 + 3) {
                std::size_t room = 100 - answers.size() - tail.size();
                answers += hebrewWord(serial * 7 + static_cast<unsigned>(len),
                                      static_cast<int>(std::min<std::size_t>(len, room))) +
                           ' ';
            }
            answers.pop_back();
            answers += tail;
            token.answers = std::string_view(answers);
        }
    }
    game.wordsToFind = static_cast<WordCount>(boardLines * lineSlots);
}

int hiddenTokens(const Game& game) {
    int count = 0;
    for (int line = 1; line <= boardLines; ++line)
        for (int slot = 1; slot <= lineSlots; ++slot)
            count += game.board.token(line, slot).hidden() ? 1 : 0;
    return count;
}

void GameScript::key(MemoryDevice& device, std::uint8_t byte) {
    at_ += apart;
    device.keyAt(at_, byte);
}

void GameScript::typeWord(MemoryDevice& device, const std::string& word) {
    // Typed in reading order: the last stored letter first.
    for (auto it = word.rbegin(); it != word.rend(); ++it)
        key(device, static_cast<std::uint8_t>(*it));
    key(device, keyEnter);
}

void GameScript::addGame(MemoryDevice& device, const PlayablePassage& passage) {
    if (!started_) {
        key(device, ' '); // the instructions
        started_ = true;
    }
    key(device, keyEnter); // the first passage of the menu
    key(device, 'k');      // no preview
    key(device, '1');      // one player
    key(device, 't');      // the name
    key(device, keyEnter);
    typeWord(device, hebrewWord(200000, 4)); // not in the passage
    at_ += apart;
    device.extendedAt(at_, scanF2); // the passage view, ended by a key
    device.keyAt(at_ + 1000, ' ');
    at_ += apart;
    device.extendedAt(at_, scanF1); // the instructions, ended by a key
    device.keyAt(at_ + 1000, ' ');
    for (const std::string& word : passage.words)
        typeWord(device, word);
    key(device, ' '); // the final board
    key(device, ' '); // the report
}

void GameScript::addGoodbye(MemoryDevice& device) {
    key(device, keyEscape);
}

void scriptOnePlayerGame(MemoryDevice& device, const PlayablePassage& passage, int games) {
    GameScript script;
    for (int game = 0; game < games; ++game)
        script.addGame(device, passage);
    script.addGoodbye(device);
}

} // namespace kestomar::bench
