// Where a refused passage went wrong, in its author's lines and words.
//
// The loader's refusal names the file line it was reading when it gave up.
// Within that line the text the report quotes is looked up where the loader
// meets it, and the cells it covers on the screen are turned into the
// characters the author typed.
#include "tools/passage_source.h"

#include "console/console.h"
#include "console/cp862.h"
#include "console/memory_device.h"
#include "console/text_output.h"
#include "passages/loader.h"
#include "passages/text_file.h"
#include "tools/bidi_text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kestomar::authoring {

namespace {

constexpr std::size_t lineLimit = 80; // characters of a file line the loader uses
constexpr int titleWidth = 37;        // as the passage menu aligns a title

// The lines of a game file as the loader reads them: a line ends at CR (an
// LF right after it belongs to it) or at LF; 0x1A ends the text. Each entry
// is the line and the offset just past its line end.
struct FileLine {
    std::string_view text;
    std::size_t next = 0;
};

std::vector<FileLine> loaderLines(std::string_view file) {
    std::vector<FileLine> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    for (; i < file.size(); ++i) {
        char c = file[i];
        if (c == '\x1A') break;
        if (c == '\r' || c == '\n') {
            std::string_view text = file.substr(start, i - start);
            if (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;
            lines.push_back({text, i + 1});
            start = i + 1;
        }
    }
    if (i > start) lines.push_back({file.substr(start, i - start), i});
    return lines;
}

// The source's lines as the conversion splits them.
std::vector<std::string_view> typedLines(std::string_view source) {
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!source.empty()) {
        std::size_t end = source.find_first_of("\r\n");
        lines.push_back(source.substr(0, end));
        if (end == std::string_view::npos) break;
        if (source[end] == '\r' && end + 1 < source.size() && source[end + 1] == '\n') ++end;
        source.remove_prefix(end + 1);
    }
    return lines;
}

// The report's lines: the heading with the first piece, further pieces, the
// message.
std::vector<std::string_view> reportLines(std::string_view report) {
    std::vector<std::string_view> lines;
    while (!report.empty()) {
        std::size_t end = report.find("\r\n");
        lines.push_back(report.substr(0, end));
        report.remove_prefix(end == std::string_view::npos ? report.size() : end + 2);
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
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
void markCells(SourceMistake& mistake, std::string_view sourceLine, Cells cells) {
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

std::optional<PassageRefusal> loadOnePassage(Game& game, const std::string& path) {
    Catalog& catalog = game.catalog;
    std::size_t slash = path.rfind('/');
    catalog.passageDir =
        ShortText<255>(slash == std::string::npos ? "./" : path.substr(0, slash + 1));
    catalog.fileName(1) = slash == std::string::npos ? path : path.substr(slash + 1);
    catalog.passageCount = 1;
    catalog.selectedPassage = 1;
    game.hasCategoryMarks = false;
    try {
        {
            TextFile file(path);
            ShortText<255> firstLine = file.readLine<255>();
            file.close();
            padText(firstLine, titleWidth);
            catalog.title(1) = firstLine;
        }
        loadPassage(game);
    } catch (const PassageErrorExit& ending) {
        return PassageRefusal{ending, ending.error.fileLine};
    } catch (const ProgramExit& ending) {
        return PassageRefusal{ending, 0};
    }
    return std::nullopt;
}

SourceMistake locateMistake(std::string_view source, std::string_view gameFile,
                            const PassageRefusal& refusal) {
    SourceMistake mistake;
    mistake.report = plainText(refusal.ending);
    const std::vector<std::string_view> said = reportLines(mistake.report);
    if (said.size() < 2) return mistake; // not a passage's report: nothing to mark
    mistake.message = said.back();
    const std::string_view heading = said.front();
    const std::size_t lineAt = heading.find(" in line ");
    const std::size_t wordAt = heading.find(" in word ");
    if (lineAt == std::string_view::npos || wordAt == std::string_view::npos) return mistake;
    mistake.boardLine =
        std::atoi(std::string(heading.substr(lineAt + 9, wordAt - lineAt - 9)).c_str());
    const std::string_view quoted = heading.substr(wordAt + 9);

    const std::vector<FileLine> lines = loaderLines(gameFile);
    const std::vector<std::string_view> typed = typedLines(source);
    if (lines.empty()) return mistake;

    // The file line the loader was reading, the title being 1; past the last
    // line when the file ended first.
    const int read = refusal.fileLine;
    const int lineCount = static_cast<int>(lines.size());

    auto screenLine = [&](int n) {
        return lines[static_cast<std::size_t>(n - 1)].text.substr(0, lineLimit);
    };
    auto sourceLine = [&](int n) {
        return n <= static_cast<int>(typed.size()) ? typed[static_cast<std::size_t>(n - 1)]
                                                   : std::string_view();
    };
    auto mark = [&](int n, Cells cells) {
        mistake.line = n;
        markCells(mistake, sourceLine(n), cells);
    };

    if (mistake.message == missingBracket) {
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
    if (mistake.message == duplicateBracket) {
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
    bool late = mistake.message == wordTooWide || mistake.message == markTooWide ||
                mistake.message == tooManyItems;
    if (mistake.message == groupWithoutWord) {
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
            if (mistake.message == groupWithoutWord) {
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
