// Checking a passage typed in reading order: load the converted file, and
// tell the loader's refusal in the source's lines and characters.
#include "tools/source_check.h"

#include "console/cp862.h"
#include "game/input_lines.h"
#include "game/matching.h"
#include "tools/bidi_text.h"
#include "tools/file_recognition.h"

#include <algorithm>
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
// order.
std::string hintFor(std::string_view message) {
    const std::pair<std::string_view, std::string_view> mends[] = {
        {wordTooWide, mendWordTooWide},           {markTooWide, mendMarkTooWide},
        {groupMissing, mendGroupMissing},         {groupWithoutWord, mendGroupWithoutWord},
        {duplicateBracket, mendDuplicateBracket}, {missingBracket, mendMissingBracket},
        {tooManyItems, mendTooManyItems},         {tooManyParts, mendTooManyParts},
    };
    for (const auto& [said, mend] : mends)
        if (said == message) return std::string(mend);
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

std::vector<std::string> shownClosingLines(std::string_view gameFile) {
    std::vector<std::string> shown;
    for (std::string_view line : passageLayout(gameFile).closingLines()) {
        if (shown.size() == closingLinesShown) break;
        line = rightTrimmed(line.substr(0, reportLineLimit));
        if (line.size() > closingLineWidth) line.remove_prefix(line.size() - closingLineWidth);
        shown.push_back(readingOrder(line));
    }
    return shown;
}

std::vector<SourceNote> passageWarnings(std::string_view gameFile, std::string_view source,
                                        const LoadedPassage* passage,
                                        std::vector<std::vector<int>>* boardFileLines) {
    std::vector<SourceNote> notes;
    const PassageLayout layout = passageLayout(gameFile);
    const std::vector<std::string_view>& lines = layout.lines;
    const std::vector<std::string_view> typed =
        source.empty() ? std::vector<std::string_view>() : sourceLines(source);
    if (lines.empty()) return notes;
    // A note on file line n (from 1), the characters shown in cells of
    // that line marked in the author's line.
    auto add = [&](int n, std::string_view kind, int count, std::string message, std::string hint,
                   std::optional<Cells> cells = std::nullopt, std::string text = {}) {
        SourceNote note;
        note.line = n;
        note.kind = kind;
        note.count = count;
        note.message = std::move(message);
        note.hint = std::move(hint);
        note.text = std::move(text);
        if (cells && n >= 1 && static_cast<std::size_t>(n) <= typed.size()) {
            SourceMark mark;
            markCells(mark, typed[static_cast<std::size_t>(n - 1)], *cells);
            note.first = mark.first;
            note.end = mark.end;
        }
        notes.push_back(std::move(note));
    };

    const std::string_view title = rightTrimmed(lines.front());
    if (title.size() > titleShown)
        add(1, warnLongTitle, static_cast<int>(title.size()),
            "title of " + std::to_string(title.size()) + " characters",
            "the game screen shows the first " + std::to_string(titleShown) +
                " characters of the title in reading order and cuts the rest (the menu shows "
                "37)",
            Cells{0, title.size() - titleShown});

    // The lines the loader reads, and those it never reads once the
    // board's lines are full.
    for (const int n : layout.readLines()) {
        const std::string_view line = lines[static_cast<std::size_t>(n - 1)];
        if (line.size() <= lineLimit) continue;
        const std::size_t lost = line.size() - lineLimit;
        add(n, warnLongLine, static_cast<int>(line.size()),
            "line of " + std::to_string(line.size()) + " characters",
            "the game reads " + std::to_string(lineLimit) + " characters of a line, so the first " +
                std::to_string(lost) +
                " in reading order are lost: carry the rest on the next line, begun with \"@\"",
            Cells{lineLimit, line.size()});
    }
    if (!layout.unreadLines.empty()) {
        const int unread = static_cast<int>(layout.unreadLines.size());
        add(layout.unreadLines.front(), warnUnreadLines, unread,
            std::to_string(unread) + (unread == 1 ? " line" : " lines") + " after the board's " +
                std::to_string(boardLines) + " lines",
            "the board has " + std::to_string(boardLines) +
                " lines and the game does not read the lines after them, from this one to "
                "\"^^^\": shorten the passage or make it two");
    }

    // The closing lines: the report shows two, each cut to its width, and
    // the third around its first word count.
    const std::vector<std::string_view> closing = layout.closingLines();
    for (std::size_t i = 0; i < closing.size(); ++i) {
        const std::size_t closingLine = i + 1;
        const std::string_view line = rightTrimmed(closing[i].substr(0, reportLineLimit));
        const int at = static_cast<int>(layout.closingFrom + i + 1);
        if (closingLine > closingLinesWritten) {
            if (!isBlankLine(line))
                add(at, warnHiddenClosing, static_cast<int>(closingLine),
                    "closing line " + std::to_string(closingLine) + " is not shown",
                    "the report writes the first " + std::to_string(closingLinesWritten) +
                        " lines after \"^^^\"; this one is never seen");
        } else if (closingLine == closingLinesWritten) {
            // The line's characters in reading order run from its right end;
            // blanks at its end in reading order (its left) lose nothing.
            const std::size_t size = line.size();
            const std::size_t blanks = std::min(line.find_first_not_of(' '), size);
            if (size - blanks >= coveredClosingFirst) {
                add(at, warnCoveredClosing, static_cast<int>(size),
                    "closing line 3 is covered by the report's first word count",
                    "the report writes the third line after \"^^^\" on the row of its first "
                    "word count, which covers its characters " +
                        std::to_string(coveredClosingFirst) + " to " +
                        std::to_string(coveredClosingLast) + " and " +
                        std::to_string(countClosingFirst) + " to " +
                        std::to_string(countClosingLast) +
                        " in reading order: only characters 1 to " +
                        std::to_string(coveredClosingFirst - 1) + ", " +
                        std::to_string(coveredClosingLast + 1) + " and " +
                        std::to_string(countClosingLast + 1) + " to " +
                        std::to_string(closingLineWidth) + " show",
                    Cells{size > coveredClosingLast ? size - coveredClosingLast : 0,
                          size - (coveredClosingFirst - 1)});
            }
        } else if (line.size() > closingLineWidth) {
            add(at, warnLongClosing, static_cast<int>(line.size()),
                "closing line of " + std::to_string(line.size()) + " characters",
                "the report shows " + std::to_string(closingLineWidth) +
                    " characters of a closing line and cuts the rest in reading order",
                Cells{0, line.size() - closingLineWidth});
        }
    }
    if (boardFileLines != nullptr) {
        *boardFileLines = layout.boardFileLines;
        boardFileLines->resize(boardLines + 1);
    }
    if (passage == nullptr) return notes;

    for (const DroppedWord& dropped : passage->droppedWords) {
        const auto at = static_cast<std::size_t>(dropped.fileLine - 1);
        std::optional<Cells> cells = at < lines.size()
                                         ? find(lines[at].substr(0, lineLimit), dropped.text, true)
                                         : std::nullopt;
        add(dropped.fileLine, warnDroppedWord, 0, "word without an answer group",
            "the last word of a line needs its group too ([] for none); without one the game "
            "leaves the word out of the board",
            cells, readingOrder(dropped.text));
    }

    for (int line = 1; line <= boardLines; ++line) {
        if (line > layout.boardLinesFilled()) break;
        const std::vector<int>& from = layout.boardFileLines[static_cast<std::size_t>(line)];
        if (from.empty()) continue;
        for (int slot = 1; slot <= lineSlots; ++slot) {
            for (const std::string& answer : untypeableAnswers(passage->board.token(line, slot))) {
                int where = from.front();
                std::optional<Cells> cells;
                for (int f : from) {
                    cells = find(lines[static_cast<std::size_t>(f - 1)].substr(0, lineLimit),
                                 answer, true);
                    if (cells) {
                        where = f;
                        break;
                    }
                }
                std::string text = readingOrder(answer);
                const bool told = std::any_of(notes.begin(), notes.end(), [&](const SourceNote& o) {
                    return o.kind == warnLongAnswer && o.line == where && o.text == text;
                });
                if (told) continue;
                add(where, warnLongAnswer, static_cast<int>(answer.size()),
                    "answer of " + std::to_string(answer.size()) + " letters",
                    "a guess holds at most " + std::to_string(guessLimit) +
                        " letters, so no player can type this answer: shorten it or leave it out",
                    cells, std::move(text));
            }
        }
    }
    return notes;
}

std::string codePoint(char32_t ch) {
    // "U+" and at least four hexadecimal digits, in capitals.
    std::string digits;
    for (auto value = static_cast<std::uint32_t>(ch); value != 0 || digits.size() < 4; value >>= 4)
        digits.insert(digits.begin(), "0123456789ABCDEF"[value & 0xF]);
    return "U+" + digits;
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
        SourceNote note;
        note.line = b.line;
        note.column = b.column;
        note.message = codePoint(b.character) + " " + std::string(noFormInCodePage);
        note.hint = "the game's code page has the Hebrew letters without niqqud, digits, Latin "
                    "letters and common punctuation";
        result.errors.push_back(std::move(note));
    }
    if (!result.errors.empty()) return result;

    const std::vector<std::string_view> lines = fileLines(gameFile);
    if (!lines.empty()) result.title = readingOrder(lines.front());
    result.closing = shownClosingLines(gameFile);

    PassageLoad load = loadPassage(gameFile);
    if (PassageError* refused = std::get_if<PassageError>(&load)) {
        result.warnings = passageWarnings(gameFile, source, nullptr);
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
    result.warnings = passageWarnings(gameFile, source, &*result.passage, &result.boardFileLines);
    if (result.passage->wordsToFind == 0) {
        SourceNote none;
        none.message = "no word to find";
        none.hint = "the game shows the whole passage and nothing is left to guess: follow a "
                    "word with its answer group, as in \"word[]\"";
        none.kind = warnNoWord;
        result.warnings.push_back(std::move(none));
    }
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
