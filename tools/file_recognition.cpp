// Telling a passage file's encoding by its bytes, and turning a text into
// the game's file.
#include "tools/file_recognition.h"

#include "console/cp862.h"
#include "passages/board.h"
#include "passages/passage_lines.h"
#include "passages/text_file.h"
#include "tools/kestomar_text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kestomar::authoring {

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

// Windows-1255 from 0x80 on; 0 where the code page has no character.
constexpr std::array<char16_t, 128> windows1255High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0,      0x2039, 0,      0,      0,      0,      // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0,      0x203A, 0,      0,      0,      0,      // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7, // C0
    0x05B8, 0x05B9, 0x05BA, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF, // C8
    0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3, // D0
    0x05F4, 0,      0,      0,      0,      0,      0,      0,      // D8
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7, // E0
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF, // E8
    0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7, // F0
    0x05E8, 0x05E9, 0x05EA, 0,      0,      0x200E, 0x200F, 0,      // F8
};

// The text up to the end byte, as the game reads a file.
std::string_view beforeEndByte(std::string_view bytes) {
    // With no end byte, find gives npos and substr keeps the whole view. The result points into
    // the caller's bytes, so it must not outlive them.
    return bytes.substr(0, bytes.find(endOfText));
}

// A whole UTF-8 text, or nothing when some bytes are not UTF-8.
bool validUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        // takeUtf8 takes the character off the front of the view, so the start is kept here. A
        // 0xFFFD result means bad bytes, unless the text itself holds that character, spelled EF
        // BF BD.
        const std::string_view before = bytes;
        if (takeUtf8(bytes) == 0xFFFD && !before.starts_with("\xEF\xBF\xBD")) return false;
    }
    return true;
}

// UTF-16 after its byte-order mark as UTF-8; nothing when it is not UTF-16.
std::optional<std::string> fromUtf16(std::string_view bytes, bool bigEndian) {
    // An odd length cannot be whole 16-bit units. Refusing it here also keeps bytes[i + 1] in
    // range below.
    if (bytes.size() % 2 != 0) return std::nullopt;
    // i is a byte offset, not a unit count. The casts stop bytes from 0x80 up turning negative
    // before the shift. Little-endian D0 05 gives 0x05D0.
    auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8U) | second : (second << 8U) | first;
    };
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t ch = unit(i);
        // A high surrogate needs a low one straight after it. D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600.
        if (ch >= 0xD800 && ch <= 0xDBFF) {
            if (i + 2 >= bytes.size()) return std::nullopt;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            ch = 0x10000 + ((ch - 0xD800) << 10U) + (low - 0xDC00);
            // Skips the low half just used; the loop's own step skips the high half.
            i += 2;
        } else if (ch >= 0xDC00 && ch <= 0xDFFF) {
            return std::nullopt;
        }
        appendUtf8(out, ch);
    }
    return out;
}

// A Windows-1255 text as UTF-8; nothing when it holds a byte the code
// page leaves undefined.
std::optional<std::string> fromWindows1255(std::string_view bytes) {
    std::string out;
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80) {
            out += byte;
            continue;
        }
        // The table starts at 0x80, so byte 0xE0 reads index 0x60 and gives 0x05D0. Byte 0xD9
        // reads a 0, and one such byte makes the whole text fail.
        const char16_t ch = windows1255High[b - 0x80];
        if (ch == 0) return std::nullopt;
        appendUtf8(out, ch);
    }
    return out;
}

// The encoding of single-byte Hebrew: the game's code page holds its
// letters at 0x80 .. 0x9A, Windows-1255 at 0xE0 .. 0xFA, and a file holds
// many more letters than anything else beyond ASCII.
FileEncoding singleByteEncoding(std::string_view bytes) {
    std::size_t cp862Letters = 0;
    std::size_t windowsLetters = 0;
    for (char byte : beforeEndByte(bytes)) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x80 && b <= 0x9A) ++cp862Letters;
        if (b >= 0xE0 && b <= 0xFA) ++windowsLetters;
    }
    // Windows-1255 has quotes and dashes at 0x91 to 0x97, inside the CP862 letter range, so the
    // larger count decides. 40 letters from 0xE0 up and 3 dashes at 0x96 give Windows-1255. A tie
    // goes to CP862, but with no letters of either kind the answer is none.
    if (windowsLetters > cp862Letters) return FileEncoding::windows1255;
    if (cp862Letters > 0) return FileEncoding::cp862;
    return FileEncoding::none;
}

// Refuses a file with no passage line, and finds the lines the loader
// leaves out once the board's 20 lines are full.
void checkPassageLines(RecognisedFile& file) {
    // The layout is read from gameFile, so this must run after recognise has filled it.
    const PassageLayout layout = passageLayout(file.gameFile);
    if (!layout.unreadLines.empty()) {
        file.firstLeftOut = layout.unreadLines.front();
        file.lastLeftOut = layout.unreadLines.back();
    }
    if (!layout.hasPassageText()) file.refusal = FileRefusal::noPassage;
}

// Works in order: a byte-order mark settles the encoding, otherwise the bytes do; then binary and
// blank files are refused, and the rest is converted or kept as it is. Each refusal returns at
// once, with the fields set so far left in place.
RecognisedFile recognise(std::string_view bytes, bool passage, AsciiFile ascii,
                         const PrepareText& prepare) {
    // Further down, encoding none is taken to mean that no mark was found, so a new RecognisedFile
    // has to start with it.
    RecognisedFile file;
    const bool utf16Le = bytes.starts_with("\xFF\xFE");
    const bool utf16Be = bytes.starts_with("\xFE\xFF");
    std::string text;
    if (utf16Le || utf16Be) {
        file.encoding = FileEncoding::utf16;
        // Decoding comes before the search for NUL, because plain letters in UTF-16 hold zero
        // bytes: a little-endian A is 41 00.
        std::optional<std::string> decoded = fromUtf16(bytes.substr(2), utf16Be);
        if (!decoded) {
            file.refusal = FileRefusal::badUtf16;
            return file;
        }
        text = std::move(*decoded);
    } else if (bytes.starts_with(utf8Mark)) {
        file.encoding = FileEncoding::utf8Bom;
        text = bytes.substr(utf8Mark.size());
        if (!validUtf8(text)) {
            file.refusal = FileRefusal::badUtf8;
            return file;
        }
    } else {
        text = bytes;
    }

    if (file.encoding == FileEncoding::none) {
        // A NUL is in no text (and in nearly every other file).
        if (text.find('\0') != std::string::npos) {
            file.refusal = FileRefusal::binary;
            return file;
        }
        // Bytes after the end byte do not stop a file from being ASCII.
        bool beyondAscii = false;
        for (char c : beforeEndByte(text))
            beyondAscii = beyondAscii || static_cast<unsigned char>(c) >= 0x80;
        // UTF-8 is tried before the letter counts. Alef in UTF-8 is D7 90, and its second byte
        // would count as a CP862 letter.
        if (!beyondAscii)
            file.encoding = FileEncoding::ascii;
        else if (validUtf8(text))
            file.encoding = FileEncoding::utf8;
        else
            file.encoding = singleByteEncoding(text);
        if (file.encoding == FileEncoding::windows1255) {
            // Only the part before the end byte is converted, so text loses the end byte and what
            // follows it.
            std::optional<std::string> decoded = fromWindows1255(beforeEndByte(text));
            if (decoded)
                text = std::move(*decoded);
            else
                file.encoding = FileEncoding::none;
        }
        if (file.encoding == FileEncoding::none) {
            // A screen file's frames are all beyond ASCII and need no letters.
            if (passage) {
                file.refusal = FileRefusal::noEncoding;
                return file;
            }
            file.encoding = FileEncoding::cp862;
        }
    } else {
        // A text after a byte-order mark holds no NUL either.
        if (text.find('\0') != std::string::npos) {
            file.refusal = FileRefusal::binary;
            return file;
        }
    }

    // A file of no bytes gets here as ASCII and is refused by this test, as is one with only
    // blanks before its end byte.
    if (beforeEndByte(text).find_first_not_of(" \t\f\r\n") == std::string_view::npos) {
        file.refusal = FileRefusal::empty;
        return file;
    }

    // CP862 is already in the game's form. Plain ASCII could be either, so the caller's choice
    // decides it; the other encodings need converting.
    file.isText = file.encoding != FileEncoding::cp862 &&
                  (file.encoding != FileEncoding::ascii || ascii == AsciiFile::text);
    if (file.isText) {
        // prepare may be unset. It runs before convertText, so the places listed in bad belong to
        // the prepared text, not to the bytes handed in.
        if (prepare) text = prepare(std::move(text));
        file.gameFile = convertText(text, file.bad);
        // Moved only after convertText has read it, and before the refusal, so an unconvertible
        // file still carries its text.
        file.text = std::move(text);
        if (!file.bad.empty()) {
            file.refusal = FileRefusal::unconvertible;
            return file;
        }
    } else {
        // The bytes go in unchanged, including the end byte and what stands after it.
        file.gameFile = std::string(bytes);
    }
    if (passage) checkPassageLines(file);
    return file;
}

} // namespace

// Both UTF-8 forms share one name, so the result does not tell whether there was a mark. None
// gives an empty name.
std::string_view encodingName(FileEncoding encoding) {
    switch (encoding) {
    case FileEncoding::ascii:
        return "ASCII";
    case FileEncoding::cp862:
        return "CP862";
    case FileEncoding::utf8:
    case FileEncoding::utf8Bom:
        return "UTF-8";
    case FileEncoding::utf16:
        return "UTF-16";
    case FileEncoding::windows1255:
        return "Windows-1255";
    case FileEncoding::none:
        break;
    }
    return "";
}

// The true flag refuses a file whose encoding stays undecided, and turns on the check for passage
// lines.
RecognisedFile recognisePassageFile(std::string_view bytes, AsciiFile ascii,
                                    const PrepareText& prepare) {
    return recognise(bytes, true, ascii, prepare);
}

// With false, an undecided encoding counts as CP862 and noPassage is never set.
RecognisedFile recogniseScreenFile(std::string_view bytes, AsciiFile ascii,
                                   const PrepareText& prepare) {
    return recognise(bytes, false, ascii, prepare);
}

std::string_view refusalName(FileRefusal refusal) {
    switch (refusal) {
    case FileRefusal::none:
        return "none";
    case FileRefusal::empty:
        return "empty";
    case FileRefusal::binary:
        return "binary";
    case FileRefusal::badUtf16:
        return "badUtf16";
    case FileRefusal::badUtf8:
        return "badUtf8";
    case FileRefusal::noEncoding:
        return "noEncoding";
    case FileRefusal::unconvertible:
        return "unconvertible";
    case FileRefusal::noPassage:
        return "noPassage";
    }
    return "";
}

// Takes the whole file, not just the refusal, because the unconvertible message needs the first
// entry of bad.
std::string refusalText(const RecognisedFile& file) {
    switch (file.refusal) {
    case FileRefusal::none:
        return "";
    case FileRefusal::empty:
        return std::string(refusedEmpty);
    case FileRefusal::binary:
        return std::string(refusedBinary);
    case FileRefusal::badUtf16:
        return std::string(refusedBadUtf16);
    case FileRefusal::badUtf8:
        return std::string(refusedBadUtf8);
    case FileRefusal::noEncoding:
        return std::string(refusedNoEncoding);
    case FileRefusal::unconvertible: {
        // front needs a filled list. recognise sets this refusal only when bad has an entry; a
        // RecognisedFile built elsewhere must keep to that too.
        const Unconvertible& first = file.bad.front();
        return "line " + std::to_string(first.line) + ", column " + std::to_string(first.column) +
               ": " + codePoint(first.character) + " " + std::string(noFormInCodePage);
    }
    case FileRefusal::noPassage:
        return std::string(refusedNoPassage);
    }
    return "";
}

// A file not taken gives one note, the reason. A taken one gives up to two: the conversion, then
// the lines left out.
std::vector<std::string> fileNotes(const RecognisedFile& file) {
    std::vector<std::string> notes;
    if (!file.taken()) {
        notes.push_back(refusalText(file));
        return notes;
    }
    if (file.encoding == FileEncoding::utf16 || file.encoding == FileEncoding::windows1255)
        notes.push_back("converted from " + std::string(encodingName(file.encoding)));
    if (file.firstLeftOut > 0) {
        const std::string lines = file.firstLeftOut == file.lastLeftOut
                                      ? "file line " + std::to_string(file.firstLeftOut)
                                      : "file lines " + std::to_string(file.firstLeftOut) + " to " +
                                            std::to_string(file.lastLeftOut);
        notes.push_back(lines + " left out: a board takes " + std::to_string(boardLines) +
                        " lines");
    }
    return notes;
}

} // namespace kestomar::authoring
