/*
 * Converts text between the console's code page bytes, Unicode code points and UTF-8. Two constant
 * glyph tables carry the mapping: glyphOf indexes them, and cp862Of searches the upper one from
 * glyph back to byte. takeUtf8 and appendUtf8 handle one UTF-8 character each, and the string
 * conversions loop over one or both of them. Malformed input raises no error: it travels on as
 * U+FFFD, which cp862 then turns into '?'.
 */
#include "console/cp862.h"

#include <array>

namespace kestomar {

namespace {

// 0x00..0x1F and 0x7F as the PC shows them.
constexpr std::array<char32_t, 32> lowGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// 0x80..0xFF of code page 862.
constexpr std::array<char32_t, 128> highGlyphs = {
    // 0x80: the Hebrew letters alef to tav
    U'\u05D0', U'\u05D1', U'\u05D2', U'\u05D3', U'\u05D4', U'\u05D5', U'\u05D6', U'\u05D7',
    U'\u05D8', U'\u05D9', U'\u05DA', U'\u05DB', U'\u05DC', U'\u05DD', U'\u05DE', U'\u05DF',
    U'\u05E0', U'\u05E1', U'\u05E2', U'\u05E3', U'\u05E4', U'\u05E5', U'\u05E6', U'\u05E7',
    U'\u05E8', U'\u05E9', U'\u05EA', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    // 0xA0
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // 0xB0: shades and box drawing
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // 0xE0: Greek and mathematics
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0'};

} // namespace

char32_t glyphOf(std::uint8_t byte) {
    if (byte < 0x20) return lowGlyphs[byte];
    if (byte == 0x7F) return U'\u2302';
    if (byte < 0x80) return byte;
    return highGlyphs[byte - 0x80];
}

// A linear search whose index gives the byte: U+05D0 sits at index 0 and returns 0x80. Only the
// upper table is searched, so a picture such as U+263A gives none here; fileByteOf finds those.
std::optional<std::uint8_t> cp862Of(char32_t ch) {
    if (ch < 0x80) return static_cast<std::uint8_t>(ch);
    for (std::size_t i = 0; i < highGlyphs.size(); ++i) {
        if (highGlyphs[i] == ch) return static_cast<std::uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

char32_t takeUtf8(std::string_view& text) {
    // A real NUL character decodes to 0 as well, so callers loop on text being empty and not on
    // the result.
    if (text.empty()) return 0;
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t count = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    }
    // The lead byte's high bits tell how many bytes follow, and the mask keeps its payload: 0xD7
    // 0x90 gives 0x17, then (0x17 << 6) | 0x10 = 0x5D0, alef.
    if ((lead & 0xE0) == 0xC0) {
        count = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 3;
        value = lead & 0x07;
    } else {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
    // The text ends before the sequence does; checked here so that the loop below stays inside
    // text.
    if (text.size() <= count) {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
    for (std::size_t i = 1; i <= count; ++i) {
        auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            // Dropping just the lead byte lets the byte that broke the sequence be read again:
            // 0xE2 followed by 'A' gives U+FFFD and then 'A'.
            text.remove_prefix(1);
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3F);
    }
    // A character in more bytes than it needs (an overlong form), a
    // surrogate or a value past U+10FFFF is malformed too: read as itself,
    // an overlong line end or NUL would slip into a text under another name.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // 0xC0 0x8A decodes to 0x0A, below the 0x80 that a two-byte form must reach, and is refused.
    // count is 1 to 3 here.
    if (value < smallest[count] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
    text.remove_prefix(count + 1);
    return value;
}

// Picks the length from the value alone and does not check it, so a surrogate would be written as
// three bytes. U+05D0 becomes 0xD7 0x90.
void appendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string cp862(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        auto byte = cp862Of(takeUtf8(utf8));
        out += static_cast<char>(byte ? *byte : '?');
    }
    return out;
}

std::string utf8FromCp862(std::string_view bytes, bool controlGlyphs) {
    std::string out;
    for (char c : bytes) {
        auto b = static_cast<std::uint8_t>(c);
        if (!controlGlyphs && (b < 0x20 || b == 0x7F)) {
            out += c;
        } else {
            appendUtf8(out, glyphOf(b));
        }
    }
    return out;
}

namespace {

constexpr bool turnsDirection(char32_t ch) {
    return ch == 0x061C || ch == 0x200E || ch == 0x200F || (ch >= 0x202A && ch <= 0x202E) ||
           (ch >= 0x2066 && ch <= 0x2069);
}

} // namespace

std::string visibleControls(std::string_view text, bool keepLineFeeds) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // The order of the tests matters: a line feed to be kept is taken before the control range
        // would turn it into a glyph, and NUL before it too, because glyphOf(0) is a blank and the
        // byte would go unseen.
        const char32_t ch = takeUtf8(text);
        if (ch == '\n' && keepLineFeeds)
            out += '\n';
        else if (ch == 0)
            appendUtf8(out, U'\u2400');
        else if (ch < 0x20 || ch == 0x7F)
            appendUtf8(out, glyphOf(static_cast<std::uint8_t>(ch)));
        else if ((ch >= 0x80 && ch < 0xA0) || turnsDirection(ch))
            appendUtf8(out, U'\uFFFD');
        else
            appendUtf8(out, ch);
    }
    return out;
}

bool isPictureByte(std::uint8_t byte) {
    return (byte >= 0x01 && byte <= 0x06) || byte == 0x0B || byte == 0x0C ||
           (byte >= 0x0E && byte <= 0x19) || (byte >= 0x1B && byte <= 0x1F) || byte == 0x7F;
}

std::optional<std::uint8_t> fileByteOf(char32_t ch) {
    if (ch >= 0x80) {
        // Pictures are matched through glyphOf: U+2191 gives 0x18. U+2022, the glyph of the bell
        // byte, is passed over by isPictureByte and gives none, as the upper table lacks it too.
        for (int byte = 0x01; byte <= 0x7F; ++byte)
            if (isPictureByte(static_cast<std::uint8_t>(byte)) &&
                glyphOf(static_cast<std::uint8_t>(byte)) == ch)
                return static_cast<std::uint8_t>(byte);
    }
    return cp862Of(ch);
}

} // namespace kestomar
