// The fuzz harness of kestomar-text's conversion.
#pragma once

#include "console/cp862.h"
#include "fuzz/harness_common.h"
#include "tools/file_recognition.h"
#include "tools/kestomar_text.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kestomar::fuzzing {

// Arbitrary bytes as the UTF-8 an author typed: the conversion names every
// character it cannot store, with a place inside the text, and a
// conversion without complaints ends every line with CR LF. Each line's
// map of cells to reading positions holds every character once, and in a
// line the game could store the cell it gives shows that character (or its
// mirror image, when the character is mirrored). The inverse and the line
// layout must take any bytes too.
inline Finding convertBytes(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = asText(data, size);
    std::vector<authoring::Unconvertible> bad;
    const std::string converted = authoring::convertText(text, bad);
    // Lines end at LF, CR LF or a lone CR: at most one line per line-end byte.
    const auto lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                            std::count(text.begin(), text.end(), '\r')) +
                           1;
    for (const authoring::Unconvertible& b : bad) {
        if (b.line < 1 || b.line > lineCount || b.column < 1 ||
            static_cast<std::size_t>(b.column) > size)
            return "an unconvertible character is placed at line " + std::to_string(b.line) +
                   ", column " + std::to_string(b.column);
    }
    if (bad.empty()) {
        for (std::size_t i = 0; i < converted.size(); ++i)
            if (converted[i] == '\n' && (i == 0 || converted[i - 1] != '\r'))
                return "a converted line ends without CR LF";
        if (!converted.empty() && !converted.ends_with("\r\n"))
            return "the converted text's last line has no line end";
    }
    // A character's mirror image, as a right-to-left line of it alone shows it.
    std::map<char32_t, char32_t> mirrors;
    auto mirrorOf = [&mirrors](char32_t ch) {
        auto [at, added] = mirrors.try_emplace(ch, ch);
        if (added) at->second = authoring::layOutRightToLeft(std::u32string(1, ch)).front();
        return at->second;
    };
    for (std::string_view line : sourceLines(text)) {
        std::u32string logical;
        bool storable = true; // FriBidi shapes Arabic, which no game file holds
        while (!line.empty()) {
            logical += takeUtf8(line);
            storable = storable && fileByteOf(logical.back());
        }
        const std::u32string visual = authoring::layOutRightToLeft(logical);
        const std::vector<std::size_t> positions = authoring::readingPositions(logical);
        if (positions.size() != logical.size() || visual.size() != logical.size())
            return "a laid-out line is not as long as the line";
        std::vector<bool> seen(logical.size(), false);
        for (std::size_t cell = 0; cell < positions.size(); ++cell) {
            const std::size_t at = positions[cell];
            if (at >= logical.size() || seen[at])
                return "a line's reading positions are not each of its characters once";
            seen[at] = true;
            const char32_t shown = visual[cell];
            if (storable && shown != logical[at] && mirrorOf(shown) != logical[at])
                return "a cell shows another character than its reading position";
        }
    }
    // Any bytes as a file from an editor: a file taken is the game file of
    // its text (or itself), a file refused says why.
    for (const authoring::AsciiFile ascii :
         {authoring::AsciiFile::gameFile, authoring::AsciiFile::text}) {
        const authoring::RecognisedFile file = authoring::recognisePassageFile(text, ascii);
        if (!file.taken() && authoring::refusalText(file).empty())
            return "a refused file does not say why";
        if (file.taken() && !file.isText && file.gameFile != text)
            return "a game file taken is not its own bytes";
        if (file.taken() && file.isText) {
            std::vector<authoring::Unconvertible> again;
            if (authoring::convertText(file.text, again) != file.gameFile || !again.empty())
                return "a text taken is not converted as its UTF-8 is";
        }
        if (file.lastLeftOut < file.firstLeftOut) return "the lines left out end before they begin";
    }
    (void)authoring::recogniseScreenFile(text);
    (void)authoring::showText(text);
    (void)authoring::showText(converted);
    std::vector<authoring::Unconvertible> ignored;
    (void)authoring::visualLine(text, 1, ignored);
    return {};
}

} // namespace kestomar::fuzzing
