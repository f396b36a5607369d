// Checking a passage typed in reading order: load the converted file, and
// tell the loader's refusal in the source's lines and characters.
#include "tools/source_check.h"

#include "console/cp862.h"
#include "tools/bidi_text.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <variant>

namespace kestomar::authoring {

namespace {

// A piece of the game's report, CP862 in screen order, as the author reads it
// (laid out as the workshop lays out its passages).
std::string readingOrder(std::string_view cp862Piece) {
    std::string shown = showText(cp862Piece);
    if (shown.ends_with('\n')) shown.pop_back();
    return std::string(trimmed(shown));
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

// The loader's refusal in the source's terms. The game's file has one line
// for each line of the source, so its line numbers are the source's.
SourceNote noteOf(const PassageError& error) {
    SourceNote note;
    const std::string_view message = error.message();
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

// The cells of a screen line that hold the text the report quotes, as
// [first, end): where the loader meets it. Text the line does not hold
// gives nothing.
struct Cells {
    std::size_t first = 0;
    std::size_t end = 0;
};

std::optional<Cells> find(std::string_view line, std::string_view text, bool late) {
    if (text.empty()) return std::nullopt;
    // The screen line runs from the end of the author's line on its left.
    std::size_t at = late ? line.find(text) : line.rfind(text);
    if (at == std::string_view::npos) return std::nullopt;
    return Cells{at, at + text.size()};
}

// The characters of the author's line shown in the cells of its screen
// line.
void markCells(SourceMark& mistake, std::string_view sourceLine, Cells cells) {
    std::u32string logical;
    while (!sourceLine.empty())
        logical += takeUtf8(sourceLine);
    std::vector<std::size_t> positions = readingPositions(logical);
    cells.end = std::min(cells.end, positions.size());
    if (cells.first >= cells.end) {
        mistake.first = mistake.end = 0;
        return;
    }
    auto [low, high] = std::minmax_element(positions.begin() + static_cast<long>(cells.first),
                                           positions.begin() + static_cast<long>(cells.end));
    mistake.first = *low;
    mistake.end = *high + 1;
}

} // namespace

std::string codePoint(char32_t ch) {
    std::ostringstream text;
    text << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0')
         << static_cast<std::uint32_t>(ch);
    return text.str();
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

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

Verdict checkConverted(std::string_view source, std::string_view gameFile,
                       const std::vector<Unconvertible>& bad) {
    Verdict result;
    for (const Unconvertible& b : bad) {
        result.errors.push_back(
            {b.line, b.column, codePoint(b.character) + " has no form in the game's code page", "",
             "the game's code page has the Hebrew letters without niqqud, "
             "digits, Latin letters and common punctuation"});
    }
    if (!result.errors.empty()) return result;

    const std::vector<std::string_view> lines = fileLines(gameFile);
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

    PassageLoad load = loadPassage(gameFile);
    if (PassageError* refused = std::get_if<PassageError>(&load)) {
        // A line the game cut is the fault when the game refuses that line:
        // the author hears of the length first, and the game's message
        // without a mend that is about the cut line, not the typed one.
        auto cut = std::find_if(result.warnings.begin(), result.warnings.end(),
                                [&](const SourceNote& w) { return w.line == refused->fileLine; });
        SourceNote note = noteOf(*refused);
        if (cut != result.warnings.end()) {
            result.errors.push_back(*cut);
            result.warnings.erase(cut);
            note.hint = "the game's message on the line as it reads it, cut to " +
                        std::to_string(lineLimit) + " characters";
        }
        result.errors.push_back(std::move(note));
        result.mark = markOf(source, gameFile, *refused);
        result.refusal = std::move(*refused);
        return result;
    }
    result.accepted = true;
    result.passage = std::move(std::get<LoadedPassage>(load));
    if (result.passage->wordsToFind == 0)
        result.warnings.push_back({0, 0, "no word to find", "",
                                   "the game shows the whole passage and nothing is left to "
                                   "guess: follow a word with its answer group, as in \"word[]\""});
    return result;
}

SourceMark markOf(std::string_view source, std::string_view gameFile, const PassageError& refusal) {
    SourceMark mistake;
    const std::string_view message = refusal.message();
    const std::string_view quoted =
        refusal.pieces.empty() ? std::string_view() : std::string_view(refusal.pieces.front());

    const std::vector<std::string_view> lines = fileLines(gameFile);
    const std::vector<std::string_view> typed = sourceLines(source);
    if (lines.empty()) return mistake;

    // The file line the loader was reading, the title being 1; past the last
    // line when the file ended first.
    const int read = refusal.fileLine;
    const int lineCount = static_cast<int>(lines.size());

    auto screenLine = [&](int n) {
        return lines[static_cast<std::size_t>(n - 1)].substr(0, lineLimit);
    };
    auto sourceLine = [&](int n) {
        return n <= static_cast<int>(typed.size()) ? typed[static_cast<std::size_t>(n - 1)]
                                                   : std::string_view();
    };
    auto mark = [&](int n, Cells cells) {
        mistake.line = n;
        markCells(mistake, sourceLine(n), cells);
    };

    if (message == missingBracket) {
        // The fault is the group that was left open: the line before the one
        // that lacks its "@", from its last "]" (as the screen has it, the
        // leftmost) to its end in reading order.
        const int opener = read - 1;
        if (opener < 1 || opener > lineCount) return mistake;
        std::string_view open = screenLine(opener);
        std::size_t bracket = open.find(']');
        mark(opener,
             bracket == std::string_view::npos ? Cells{0, open.size()} : Cells{0, bracket + 1});
        return mistake;
    }
    if (read < 1 || read > lineCount) return mistake;
    if (message == duplicateBracket) {
        // The quoted text is what was left of the line, up to the second "]".
        std::string_view line = screenLine(read);
        if (!quoted.empty() && quoted.size() <= line.size() && line[quoted.size() - 1] == ']') {
            mark(read, Cells{quoted.size() - 1, quoted.size()});
        } else {
            mark(read, Cells{0, line.size()});
        }
        return mistake;
    }

    // The word, mark or group the report quotes. A text that overflows the
    // line's room is met late in the line, the others at their first place.
    std::string text(trimmed(quoted));
    bool late = message == wordTooWide || message == markTooWide || message == tooManyItems;
    if (message == groupWithoutWord) {
        text = "[" + std::string(quoted);
        while (text.size() > 1 && text.back() == ' ')
            text.pop_back();
    }
    // A group that went on into the next line leaves the loader there, with
    // the word it belongs to in the line before.
    for (int n : {read, read - 1}) {
        if (n < 2) break;
        std::string_view line = screenLine(n);
        if (std::optional<Cells> cells = find(line, text, late)) {
            if (message == groupWithoutWord) {
                std::size_t close = line.find(']', cells->end);
                if (close != std::string_view::npos) cells->end = close + 1;
            }
            mark(n, *cells);
            return mistake;
        }
    }
    mark(read, Cells{0, screenLine(read).size()});
    return mistake;
}

} // namespace kestomar::authoring
