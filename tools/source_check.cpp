// Checking a passage typed in reading order: convert, load, and tell the
// loader's error back in the source's lines.
#include "tools/source_check.h"

#include "console/console.h"
#include "console/cp862.h"
#include "console/memory_device.h"
#include "console/program_exit.h"
#include "passages/game_state.h"
#include "passages/loader.h"
#include "tools/kestomar_text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <unistd.h>

namespace kestomar::authoring {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t lineLimit = 80; // characters of a file line the loader reads

// A private folder for the converted passage, the loader reading files only.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kestomar-text-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    [[nodiscard]] const std::string& path() const { return path_; }

  private:
    std::string path_;
};

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// A piece of the game's report, CP862 in screen order, as the author reads it.
std::string readingOrder(std::string_view cp862Piece) {
    std::string shown = showText(cp862Piece);
    if (shown.ends_with('\n')) shown.pop_back();
    return trimmed(shown);
}

std::string codePoint(char32_t ch) {
    std::ostringstream text;
    text << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0')
         << static_cast<std::uint32_t>(ch);
    return text.str();
}

// What each of the loader's messages means to someone who types in reading
// order, where the brackets the game names are the other way round.
std::string hintFor(std::string_view message) {
    if (message == wordTooWide)
        return "the word, with the blanks before it, does not fit in what is left of the board "
               "line's 40 columns: start a new line before it";
    if (message == markTooWide)
        return "the mark, with the blanks before it, does not fit in what is left of the board "
               "line's 40 columns: start a new line before it";
    if (message == groupMissing)
        return "a word must be followed by its answer group, and here this mark follows it: "
               "write the group right after the word ([] for none)";
    if (message == groupWithoutWord)
        return "an answer group with no word before it (at the start of a line, after a mark "
               "or after another group): put it right after its word";
    if (message == duplicateBracket)
        return "a second \"[\" inside an answer group: close the group with \"]\" before the "
               "next word";
    if (message == missingBracket)
        return "the answer group opened on this line is not closed with \"]\", and the next "
               "line does not begin with \"@\" to carry it on";
    if (message == tooManyItems)
        return "more than 17 items on one board line (words, split-off letters, quotation "
               "marks inside words, marks): start a new line";
    if (message == tooManyParts)
        return "more brace parts than the word has letters: the stem keeps at least one letter";
    return {};
}

// The loader's error in the source's terms. The game's file has one line
// for each line of the source, so its line numbers are the source's.
SourceNote noteOf(const PassageError& error) {
    SourceNote note;
    const std::string message = error.pieces.empty() ? std::string() : error.pieces.back();
    note.message = trimmed(message);
    note.hint = hintFor(message);
    note.line = error.fileLine;
    if (!error.pieces.empty()) note.text = readingOrder(error.pieces.front());
    // The loader read on to the next line to find the group's end; the
    // group was opened on the line before it.
    if (message == missingBracket) {
        note.line = error.fileLine - 1;
        note.text.clear();
    }
    return note;
}

// The highest board line that holds a token: how long the passage is on
// the screen.
int boardLinesUsed(const Board& board) {
    int used = 0;
    for (int line = 1; line <= boardLines; ++line)
        if (board.token(line, 1).column != 0) used = line;
    return used;
}

} // namespace

bool isReadingOrderSource(std::string_view bytes) {
    bool hebrew = false;
    while (!bytes.empty()) {
        const std::string_view before = bytes;
        char32_t ch = takeUtf8(bytes);
        if (ch == 0xFFFD && !before.starts_with("\xEF\xBF\xBD")) return false; // not UTF-8
        if (ch >= 0x0590 && ch <= 0x05FF) hebrew = true;
    }
    return hebrew;
}

SourceCheck checkSource(std::string_view utf8Source) {
    SourceCheck result;
    std::vector<Unconvertible> bad;
    const std::string bytes = convertText(utf8Source, bad);
    for (const Unconvertible& b : bad) {
        result.errors.push_back(
            {b.line, b.column, codePoint(b.character) + " has no form in the game's code page", "",
             "the game's code page has the Hebrew letters without niqqud, "
             "digits, Latin letters and common punctuation"});
    }
    if (!result.errors.empty()) return result;

    const std::vector<std::string_view> lines = fileLines(bytes);
    if (!lines.empty()) result.title = readingOrder(lines.front());
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].find("^^^") != std::string_view::npos) break;
        if (lines[n].size() > lineLimit) {
            const std::size_t lost = lines[n].size() - lineLimit;
            result.warnings.push_back({static_cast<int>(n + 1), 0,
                                       "line of " + std::to_string(lines[n].size()) + " characters",
                                       "",
                                       "the game reads " + std::to_string(lineLimit) +
                                           " characters of a line, so the "
                                           "first " +
                                           std::to_string(lost) +
                                           " in reading order are lost: carry the "
                                           "rest on the next line, begun with \"@\""});
        }
    }

    ScratchFolder scratch;
    const std::string name = "passage";
    {
        std::ofstream out(scratch.path() + "/" + name, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        if (scratch.path().empty() || !out) {
            result.errors.push_back({0, 0, "cannot write a scratch file", "", ""});
            return result;
        }
    }
    MemoryDevice device;
    Console console(device);
    Game game(console);
    game.catalog.passageDir = ShortText<255>(scratch.path() + "/");
    game.catalog.fileName(1) = name;
    game.catalog.passageCount = 1;
    game.catalog.selectedPassage = 1;
    try {
        loadPassage(game);
        result.accepted = true;
        result.boardLines = boardLinesUsed(game.board);
        result.wordsToFind = game.wordsToFind;
        result.categoryMarks = game.hasCategoryMarks;
    } catch (const PassageErrorExit& refused) {
        result.errors.push_back(noteOf(refused.error));
    } catch (const ProgramExit& exit) {
        result.errors.push_back({0, 0, readingOrder(plainText(exit)), "", ""});
    }
    return result;
}

} // namespace kestomar::authoring
