// Reading order and screen order: the conversions of kestomar-text and of
// the web edition.
//
// The game keeps Hebrew in the order of the screen cells, left to right, so
// a line typed in reading order is laid out once, here, with the Unicode
// bidirectional algorithm of GNU FriBidi on a right-to-left paragraph. The
// brackets are mirrored in the process: the "[" an author types after a
// word is the "]" the screen shows to the word's left, which is exactly the
// bracket the passage format expects there.
#include "tools/bidi_text.h"

#include "console/cp862.h"
#include "passages/text_file.h"

#include <fribidi.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestomar::authoring {

namespace {

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    while (!utf8.empty())
        out += takeUtf8(utf8);
    return out;
}

// The line laid out on a right-to-left screen line, mirrored characters
// replaced by their mirror images, and for each cell the position in the
// line of the character it shows (FriBidi's visual-to-logical map).
struct Layout {
    std::u32string visual;
    std::vector<std::size_t> positions;
};

Layout layOut(const std::u32string& logical) {
    Layout layout;
    if (logical.empty()) return layout;
    std::vector<FriBidiChar> in(logical.begin(), logical.end());
    std::vector<FriBidiChar> visual(in.size() + 1, 0);
    std::vector<FriBidiStrIndex> visualToLogical(in.size(), 0);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    auto length = static_cast<FriBidiStrIndex>(in.size());
    if (fribidi_log2vis(in.data(), length, &direction, visual.data(), nullptr,
                        visualToLogical.data(), nullptr) == 0) {
        // FriBidi only fails on lack of memory: the line as it is
        layout.visual = logical;
        for (std::size_t i = 0; i < logical.size(); ++i)
            layout.positions.push_back(i);
        return layout;
    }
    layout.visual.assign(visual.begin(), visual.begin() + length);
    layout.positions.assign(visualToLogical.begin(), visualToLogical.end());
    return layout;
}

// The characters a CP862 line shows, as Unicode: the code page above 0x7F,
// everything below it as it is.
std::u32string unicodeOf(std::string_view cp862Line) {
    std::u32string out;
    for (char c : cp862Line) {
        auto byte = static_cast<std::uint8_t>(c);
        out += byte < 0x80 && !isPictureByte(byte) ? static_cast<char32_t>(byte) : glyphOf(byte);
    }
    return out;
}

} // namespace

std::u32string layOutRightToLeft(const std::u32string& logical) {
    return layOut(logical).visual;
}

std::vector<std::size_t> readingPositions(const std::u32string& logical) {
    return layOut(logical).positions;
}

std::string visualLine(std::string_view utf8Line, int lineNumber, std::vector<Unconvertible>& bad) {
    std::u32string logical;
    int column = 0;
    for (char32_t ch : decodeUtf8(utf8Line)) {
        ++column;
        if (fileByteOf(ch)) {
            logical += ch;
        } else {
            bad.push_back({lineNumber, column, ch});
        }
    }
    std::string out;
    for (char32_t ch : layOut(logical).visual)
        out += static_cast<char>(fileByteOf(ch).value_or(0x3F)); // mirror images stay in CP862
    return out;
}

std::string convertText(std::string_view utf8, std::vector<Unconvertible>& bad) {
    // A byte-order mark is no text (sourceLines leaves it out). The game ends a line at a lone CR
    // too, so the source's lines are counted the same way: line n of the source is line n of the
    // game's file.
    std::string out;
    int lineNumber = 0;
    for (std::string_view line : sourceLines(utf8)) {
        out += visualLine(line, ++lineNumber, bad);
        out += "\r\n";
    }
    return out;
}

std::string showText(std::string_view cp862File) {
    std::string out;
    for (std::string_view line : fileLines(cp862File)) {
        // Laying a screen line out again gives its reading order back: the
        // runs of each direction are turned round once more, and the
        // mirrored brackets mirror back.
        for (char32_t ch : layOut(unicodeOf(line)).visual)
            appendUtf8(out, ch);
        out += '\n';
    }
    return out;
}

} // namespace kestomar::authoring
