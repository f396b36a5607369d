#include "passages/passage_lines.h"

#include <algorithm>

namespace kestomar {

bool endsPassage(std::string_view line) {
    return line.find(passageEndMark) != std::string_view::npos;
}

bool carriesOn(std::string_view line) {
    return line.substr(0, lineLimit).ends_with(continuationMark);
}

bool groupLeftOpen(std::string_view line, bool open) {
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == ']') open = true;
        if (line[i] == '[') open = false;
    }
    return open;
}

bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
}

std::string_view rightTrimmed(std::string_view line) {
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

std::vector<int> PassageLayout::readLines() const {
    std::vector<int> read;
    for (const std::vector<int>& from : boardFileLines)
        read.insert(read.end(), from.begin(), from.end());
    if (endLine != 0) read.push_back(endLine);
    return read;
}

std::vector<std::string_view> PassageLayout::closingLines() const {
    if (closingFrom >= lines.size()) return {};
    return {lines.begin() + static_cast<std::ptrdiff_t>(closingFrom), lines.end()};
}

bool PassageLayout::hasPassageText() const {
    if (!unreadLines.empty()) return true;
    for (const std::vector<int>& from : boardFileLines)
        for (int n : from)
            if (!isBlankLine(lines[static_cast<std::size_t>(n - 1)].substr(0, lineLimit)))
                return true;
    return false;
}

PassageLayout passageLayout(std::string_view gameFile) {
    PassageLayout layout;
    layout.lines = fileLines(gameFile);
    const std::vector<std::string_view>& lines = layout.lines;
    layout.boardFileLines.resize(1);

    // The loader: the title skipped, then each line starts a board line or
    // carries one on, until "^^^", the end of the file or a full board.
    bool groupOpen = false;
    std::size_t n = 1;
    for (; n < lines.size(); ++n) {
        const std::string_view line = lines[n].substr(0, lineLimit);
        const int fileLine = static_cast<int>(n + 1);
        if (groupOpen) {
            // Read with the line before for the rest of its group, which ends
            // at this line's "[" or at its left end; what is left of the line
            // after the "[" carries the board line on.
            layout.boardFileLines.back().push_back(fileLine);
            const std::string_view rest = line.substr(0, line.find(continuationMark));
            const std::size_t close = rest.rfind('[');
            groupOpen =
                close != std::string_view::npos && groupLeftOpen(rest.substr(0, close), false);
            continue;
        }
        if (endsPassage(line)) {
            layout.endLine = fileLine;
            break;
        }
        if (layout.boardLinesFilled() == boardLines) break;
        if (!(carriesOn(line) && layout.boardLinesFilled() > 0))
            layout.boardFileLines.emplace_back();
        layout.boardFileLines.back().push_back(fileLine);
        groupOpen = groupLeftOpen(line, false);
    }
    if (layout.endLine == 0)
        for (; n < lines.size() && !endsPassage(lines[n]); ++n)
            if (!isBlankLine(lines[n])) layout.unreadLines.push_back(static_cast<int>(n + 1));

    // The report: the closing text follows the first line, the title
    // included, that holds "^^^" in the characters it reads.
    std::size_t end = 0;
    while (end < lines.size() && !endsPassage(lines[end].substr(0, reportLineLimit)))
        ++end;
    layout.closingFrom = std::min(end + 1, lines.size());
    return layout;
}

} // namespace kestomar
