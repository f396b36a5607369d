// The console's character set, code page 862: Hebrew letters at 0x80..0x9A,
// the PC graphic characters elsewhere. Texts of the program are CP862 bytes;
// these conversions are the only bridge to Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestomar {

constexpr std::uint8_t hebrewAlef = 0x80;
constexpr std::uint8_t hebrewTav = 0x9A;

constexpr bool isHebrewLetter(std::uint8_t c) {
    return c >= hebrewAlef && c <= hebrewTav;
}

// The glyph a screen cell shows for a byte: the CP862 table above 0x7F, the
// PC graphic glyphs for 0x01..0x1F and 0x7F, a blank for 0x00.
char32_t glyphOf(std::uint8_t byte);

// The CP862 byte of a character; none for characters the code page lacks.
// Characters 0x00..0x7F map to themselves.
std::optional<std::uint8_t> cp862Of(char32_t ch);

// The control bytes a screen cell shows as small pictures (an arrow, a
// triangle), which a text file may hold as such: not the bell, backspace,
// tab, line ends or 0x1A, which ends a text file.
bool isPictureByte(std::uint8_t byte);

// The byte a character is stored as in a text file: its CP862 byte, or the
// control byte whose picture it is; none for characters the code page
// lacks.
std::optional<std::uint8_t> fileByteOf(char32_t ch);

// Decodes one UTF-8 character from the front of text, removing it; returns
// U+FFFD for a malformed sequence (one byte is consumed).
char32_t takeUtf8(std::string_view& text);

void appendUtf8(std::string& out, char32_t ch);

// CP862 bytes from UTF-8 text, character for character, no reordering. Used
// for the program's own Hebrew texts, which are written in storage order.
// A character without a CP862 form becomes '?'.
std::string cp862(std::string_view utf8);

// UTF-8 text of CP862 bytes; control bytes as their glyphs when asked,
// otherwise passed through (line ends stay line ends).
std::string utf8FromCp862(std::string_view bytes, bool controlGlyphs = false);

// Text from outside the program (a file name, a file's line; UTF-8 or not)
// as it may reach a terminal or a page: a control character (C0, DEL) is
// shown as the glyph a screen cell shows for it (NUL as U+2400), and a C1
// control, a character that turns the reading direction (U+061C, U+200E,
// U+200F, U+202A..U+202E, U+2066..U+2069) and a byte that is not UTF-8 as
// U+FFFD; line feeds stay line feeds when asked. Everything else passes
// as it is, so the result is UTF-8 that cannot move a cursor, colour,
// ring, set a clipboard or reorder what follows.
std::string visibleControls(std::string_view text, bool keepLineFeeds = false);

} // namespace kestomar
