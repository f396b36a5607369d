// Passage files as editors save them. An author's file may be a game file
// (CP862 in screen order, or plain ASCII) or a text in reading order saved
// as UTF-8 (with or without a byte-order mark), as UTF-16 with a byte-order
// mark (an editor's "Unicode") or as Windows-1255 (Hebrew Windows' "ANSI").
// The bytes say which; a text is converted as kestomar-text convert converts
// a UTF-8 text. kestomar-text check, convert and build and the web edition's
// "Open passages…" all take files through here, so they say the same.
#pragma once

#include "tools/bidi_text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar::authoring {

// How a file's bytes were read.
enum class FileEncoding {
    none,        // refused before its encoding was known
    ascii,       // ASCII alone: a game file and a text are the same
    cp862,       // a game file
    utf8,        // a text in reading order
    utf8Bom,     // the same with a byte-order mark
    utf16,       // a text with a UTF-16 byte-order mark (either byte order)
    windows1255, // a text in Hebrew Windows' single-byte code page
};

// Why a file was refused.
enum class FileRefusal {
    none,
    empty,         // no bytes, or nothing but blanks and line ends
    binary,        // bytes no text holds (a NUL, control characters)
    badUtf16,      // a UTF-16 byte-order mark, then no UTF-16 text
    badUtf8,       // a UTF-8 byte-order mark, then no UTF-8 text
    noEncoding,    // bytes beyond ASCII that are Hebrew in no code page it knows
    unconvertible, // a character the game's code page lacks
    noPassage,     // a title and no passage line after it
};

// Why a file was refused, in the tools' words; the workshop shows them as
// its English (web/constants.py hands them to the page).
inline constexpr std::string_view refusedEmpty = "empty file: no title and no passage";
inline constexpr std::string_view refusedBinary =
    "not a text file: it holds NUL bytes, which no text has";
inline constexpr std::string_view refusedBadUtf16 =
    "begins as UTF-16 but its bytes are not UTF-16 text";
inline constexpr std::string_view refusedBadUtf8 =
    "begins as UTF-8 but its bytes are not UTF-8 text";
inline constexpr std::string_view refusedNoEncoding =
    "not a passage file: its bytes are neither UTF-8, UTF-16, Windows-1255 nor the game's CP862";
inline constexpr std::string_view refusedNoPassage =
    "no passage in it: a title and no passage line after it";
// After the character of an unconvertible file, which the refusal names
// before it.
inline constexpr std::string_view noFormInCodePage = "has no form in the game's code page";

// The name a refusal goes by where the tools hand it on: "badUtf8".
std::string_view refusalName(FileRefusal refusal);

// The name the messages give an encoding: "Windows-1255".
std::string_view encodingName(FileEncoding encoding);

// What one file turned out to be.
struct RecognisedFile {
    FileEncoding encoding = FileEncoding::none;
    FileRefusal refusal = FileRefusal::none;
    std::string gameFile; // the bytes the game reads (CP862, screen order), when taken
    std::string text;     // a text's UTF-8 in reading order, as converted; empty for game files
    std::uint32_t control = 0;      // binary: the first control character no text holds
    std::vector<Unconvertible> bad; // unconvertible: every such character
    // The file lines beyond the 20 lines a board takes (first, last, from
    // 1 with the title); 0 when everything fits.
    int firstLeftOut = 0;
    int lastLeftOut = 0;

    [[nodiscard]] bool taken() const { return refusal == FileRefusal::none; }
    bool isText = false; // a text turned into a game file
};

// What a file of ASCII alone is taken as: a game file, as the game and
// kestomar-text check read it, or a text to convert, as an author's source
// (whose brackets the conversion mirrors).
enum class AsciiFile { gameFile, text };

// What is done to a text's UTF-8 before it is converted (kestomar-text
// --plain rewrites pasted characters there); none: nothing.
using PrepareText = std::function<std::string(std::string)>;

// Reads the bytes of a passage file.
RecognisedFile recognisePassageFile(std::string_view bytes, AsciiFile ascii = AsciiFile::gameFile,
                                    const PrepareText& prepare = {});

// The same for a screen file, which may hold no passage and whose frames
// are all beyond ASCII: only the encoding is recognised and a text converted.
RecognisedFile recogniseScreenFile(std::string_view bytes, AsciiFile ascii = AsciiFile::gameFile,
                                   const PrepareText& prepare = {});

// What to tell of a file, each a line without its name in front:
// "converted from Windows-1255", "file lines 23 to 30 left out: a board
// takes 20 lines"; or, for a refused file, why.
std::vector<std::string> fileNotes(const RecognisedFile& file);

// Why a refused file was refused, in one line.
std::string refusalText(const RecognisedFile& file);

} // namespace kestomar::authoring
