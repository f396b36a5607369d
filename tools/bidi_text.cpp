// Reading order and screen order: the conversions of kestomar-text.
//
// The game keeps Hebrew in the order of the screen cells, left to right, so
// a line typed in reading order is laid out once, here, with the Unicode
// bidirectional algorithm of GNU FriBidi on a right-to-left paragraph. The
// brackets are mirrored in the process: the "[" an author types after a
// word is the "]" the screen shows to the word's left, which is exactly the
// bracket the passage format expects there.
#include "tools/kestomar_text.h"

#include "console/cp862.h"

#include <fribidi.h>

#include <cstdint>
#include <optional>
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
// replaced by their mirror images.
std::u32string layOut(const std::u32string& logical) {
    if (logical.empty()) return {};
    std::vector<FriBidiChar> in(logical.begin(), logical.end());
    std::vector<FriBidiChar> visual(in.size() + 1, 0);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    auto length = static_cast<FriBidiStrIndex>(in.size());
    if (fribidi_log2vis(in.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr) ==
        0)
        return logical; // FriBidi only fails on lack of memory
    return std::u32string(visual.begin(), visual.begin() + length);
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
    for (char32_t ch : layOut(logical))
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
        for (char32_t ch : layOut(unicodeOf(line)))
            appendUtf8(out, ch);
        out += '\n';
    }
    return out;
}

} // namespace kestomar::authoring
