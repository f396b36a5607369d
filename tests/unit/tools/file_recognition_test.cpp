// Passage files as editors save them: the encoding told by the bytes, texts
// converted as UTF-8 texts are, and refusals that say why; the same in
// kestomar-text check, convert and build.
#include "support/scene.h"
#include "tools/file_recognition.h"
#include "tools/kestomar_text.h"

#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kestomar {
namespace {

using namespace authoring;

// Title כלב; one board line: הכלב[] רץ[כלב].
const std::string passageUtf8 = "כלב\r\nהכלב[] רץ[כלב].\r\n";

// The text as UTF-16 with its byte-order mark, in either byte order.
std::string utf16(std::string_view utf8, bool bigEndian) {
    // Neither mark holds a NUL, so the plain literal gives both of its bytes to the string.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    while (!utf8.empty()) {
        const char32_t ch = takeUtf8(utf8);
        // One 16-bit unit is written for each character, so the text must stay at or below U+FFFF;
        // anything higher would need a surrogate pair. The letter כ, U+05DB, splits into 0x05 and
        // 0xDB and is written DB 05 in little-endian order, 05 DB in big-endian.
        const auto high = static_cast<char>(ch >> 8U);
        const auto low = static_cast<char>(ch & 0xFFU);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

// The text in Windows-1255: its Hebrew letters from 0xE0 on.
std::string windows1255(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        const char32_t ch = takeUtf8(utf8);
        // א, U+05D0, becomes 0xE0 and ת, U+05EA, becomes 0xFA. Whatever lies below U+05D0 is cut
        // to its low byte, which is right for ASCII but not for niqqud, so callers pass only ASCII
        // and Hebrew letters.
        out += static_cast<char>(ch >= 0x05D0 ? 0xE0 + (ch - 0x05D0) : ch);
    }
    return out;
}

// The expected bytes come from convertText itself, so these tests hold recognition to the
// converter and not to bytes written out by hand. A character that cannot be converted fails the
// calling test, but the bytes are still returned.
std::string converted(std::string_view utf8) {
    std::vector<Unconvertible> bad;
    std::string file = convertText(utf8, bad);
    EXPECT_TRUE(bad.empty());
    return file;
}

TEST(FileRecognition, EveryEncodingGivesTheGameFileOfTheSameText) {
    const std::string gameFile = converted(passageUtf8);
    struct Case {
        const char* what;
        std::string bytes;
        FileEncoding encoding;
        const char* note; // what the tool says of it, "" for nothing
    };
    const std::vector<Case> cases = {
        {"UTF-8", passageUtf8, FileEncoding::utf8, ""},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + passageUtf8, FileEncoding::utf8Bom, ""},
        {"UTF-16 little-endian", utf16(passageUtf8, false), FileEncoding::utf16,
         "converted from UTF-16"},
        {"UTF-16 big-endian", utf16(passageUtf8, true), FileEncoding::utf16,
         "converted from UTF-16"},
        {"Windows-1255", windows1255(passageUtf8), FileEncoding::windows1255,
         "converted from Windows-1255"},
        {"CP862 game file", gameFile, FileEncoding::cp862, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecognisedFile file = recognisePassageFile(c.bytes);
        // A refusal ends the whole test here, with its reason printed, so the checks below only
        // ever see a file that was taken.
        ASSERT_TRUE(file.taken()) << refusalText(file);
        EXPECT_EQ(file.encoding, c.encoding);
        // A file already in the game's code page must come through byte for byte; laying it out a
        // second time would turn its lines round again.
        EXPECT_EQ(file.gameFile, c.encoding == FileEncoding::cp862 ? c.bytes : gameFile);
        const std::vector<std::string> notes = fileNotes(file);
        // front() may not be called on an empty vector, so a file without notes is compared as "".
        EXPECT_EQ(notes.empty() ? std::string() : notes.front(), c.note);
    }
}

TEST(FileRecognition, AsciiIsAGameFileOrATextAsTheCallerReadsIt) {
    // Brackets mirror in a right-to-left line: as a source, "a[b]" is laid
    // out the other way round.
    const std::string ascii = "title\r\nword[w]\r\n";
    // Plain ASCII has the same bytes in UTF-8 and in CP862, so the bytes cannot settle which it
    // is. Without a second argument the file counts as already stored and is kept as it stands;
    // AsciiFile::text sends it through the conversion.
    const RecognisedFile asGame = recognisePassageFile(ascii);
    EXPECT_EQ(asGame.encoding, FileEncoding::ascii);
    EXPECT_FALSE(asGame.isText);
    EXPECT_EQ(asGame.gameFile, ascii);
    const RecognisedFile asText = recognisePassageFile(ascii, AsciiFile::text);
    EXPECT_TRUE(asText.isText);
    EXPECT_EQ(asText.gameFile, converted(ascii));
}

TEST(FileRecognition, FilesThatFitNothingAreRefusedWithWhy) {
    struct Case {
        const char* what;
        std::string bytes;
        FileRefusal refusal;
        const char* why;
    };
    // Cases that pass a length do so because a std::string made from a bare literal stops at its
    // first NUL: "title\r\n" and two NULs are 9 bytes. The mark before "caf" is a literal of its
    // own, since "\xBF" would otherwise take c, a and f as further hex digits. In UTF-16 each
    // ASCII character has a zero byte, so there it is a NUL character that makes the file binary,
    // not a zero byte alone.
    const std::vector<Case> cases = {
        {"no bytes", "", FileRefusal::empty, "empty file: no title and no passage"},
        {"only line ends and blanks", " \r\n\r\n  \n", FileRefusal::empty,
         "empty file: no title and no passage"},
        {"a UTF-8 byte-order mark alone", "\xEF\xBB\xBF", FileRefusal::empty,
         "empty file: no title and no passage"},
        {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), FileRefusal::binary,
         "not a text file: it holds NUL bytes, which no text has"},
        {"NUL bytes", std::string("title\r\n\0\0", 9), FileRefusal::binary,
         "not a text file: it holds NUL bytes, which no text has"},
        {"UTF-16 of an odd length", "\xFF\xFE\x41\x00\x42", FileRefusal::badUtf16,
         "begins as UTF-16 but its bytes are not UTF-16 text"},
        {"UTF-16 with a lone surrogate", std::string("\xFF\xFE\x00\xDC\x41\x00", 6),
         FileRefusal::badUtf16, "begins as UTF-16 but its bytes are not UTF-16 text"},
        {"UTF-16 with NUL characters", utf16(std::string("title\r\n\0", 8), false),
         FileRefusal::binary, "not a text file: it holds NUL bytes, which no text has"},
        {"a UTF-8 mark before Latin-1",
         "\xEF\xBB\xBF"
         "caf\xE9",
         FileRefusal::badUtf8, "begins as UTF-8 but its bytes are not UTF-8 text"},
        {"high bytes that are no Hebrew letters", "title\r\n\xB0\xB1\xB2[]\r\n",
         FileRefusal::noEncoding,
         "not a passage file: its bytes are neither UTF-8, UTF-16, Windows-1255 nor the game's "
         "CP862"},
        {"niqqud", "כלב\nשָלום[]\n", FileRefusal::unconvertible,
         "line 2, column 2: U+05B8 has no form in the game's code page"},
        // Read as Windows-1255, the typographic quote has no form in the
        // game's code page.
        {"Windows-1255 quotes", windows1255("כלב\nהכלב[]") + "\x93\n", FileRefusal::unconvertible,
         "line 2, column 7: U+201C has no form in the game's code page"},
        {"a title alone", "כלב\r\n", FileRefusal::noPassage,
         "no passage in it: a title and no passage line after it"},
        {"a title and blank lines before the end line", "כלב\n\n  \n^^^\nהסוף\n",
         FileRefusal::noPassage, "no passage in it: a title and no passage line after it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecognisedFile file = recognisePassageFile(c.bytes);
        EXPECT_FALSE(file.taken());
        EXPECT_EQ(file.refusal, c.refusal);
        EXPECT_EQ(refusalText(file), c.why);
        // The reason is the only note of a refused file: the Windows-1255 case gets no "converted
        // from" note beside it.
        EXPECT_EQ(fileNotes(file), std::vector<std::string>{c.why});
    }
}

TEST(FileRecognition, ScreenFilesNeedNoLettersNorPassage) {
    const RecognisedFile frames = recogniseScreenFile("\xC9\xCD\xBB\r\n\xC8\xCD\xBC\r\n");
    ASSERT_TRUE(frames.taken());
    // High bytes without Hebrew letters are refused in a passage file as fitting no encoding; in a
    // screen file they are taken as CP862.
    EXPECT_EQ(frames.encoding, FileEncoding::cp862);
    EXPECT_EQ(frames.gameFile, "\xC9\xCD\xBB\r\n\xC8\xCD\xBC\r\n");
    // The same shape, a title with nothing after it, is refused as noPassage when read as a
    // passage.
    EXPECT_TRUE(recogniseScreenFile("only a title\r\n").taken());
}

// A passage of `lines` board lines after its title, each one word.
std::string passageOf(int lines, std::string_view between = "") {
    std::string text = "כלב\n";
    for (int n = 1; n <= lines; ++n) {
        text += "מילה[]\n";
        if (n == 2) text += between;
    }
    return text;
}

TEST(FileRecognition, LinesBeyondTheBoardAreNamed) {
    struct Case {
        const char* what;
        std::string text;
        const char* note; // "" when nothing is left out
    };
    const std::vector<Case> cases = {
        {"20 lines", passageOf(20), ""},
        {"21 lines", passageOf(21), "file line 22 left out: a board takes 20 lines"},
        {"25 lines", passageOf(25), "file lines 22 to 26 left out: a board takes 20 lines"},
        // A line carried on with "@" is no board line of its own.
        {"a carried-on line", passageOf(20, "@רץ[]\n"), ""},
        {"the end line first", passageOf(20) + "^^^\nמילה[]\nמילה[]\n", ""},
        {"blank lines after the board", passageOf(20) + "\n\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecognisedFile file = recognisePassageFile(c.text);
        ASSERT_TRUE(file.taken()) << refusalText(file);
        const std::vector<std::string> notes = fileNotes(file);
        EXPECT_EQ(notes.empty() ? std::string() : notes.back(), c.note);
    }
}

using test::ToolRun;
ToolRun tool(const std::vector<std::string>& args) {
    return test::runTool(args);
}

// Binary mode keeps CR LF as it is on every platform. A file that cannot be opened reads as "",
// which then fails the comparison with the expected bytes.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(FileRecognition, TheToolsCommandsReadEveryEncodingAlike) {
    test::TempDir dir;
    // This file alone goes under src/, the folder built below, so the empty file beside it cannot
    // make the build fail.
    const auto windows = dir.write("src/1-windows.txt", windows1255(passageUtf8));
    const auto unicode = dir.write("unicode.txt", utf16(passageUtf8, false));
    const auto empty = dir.write("empty.txt", "");

    // Files are reported in the order given, each note ahead of the summary, all on standard
    // output. The refused file makes the exit code 1 without holding back the answers for the
    // others. The title is not counted as a line, and the two words are the two bracket groups.
    const ToolRun checked = tool({"check", windows.string(), unicode.string(), empty.string()});
    EXPECT_EQ(checked.code, 1);
    EXPECT_EQ(checked.out, windows.string() + ": converted from Windows-1255\n" + windows.string() +
                               ": \"כלב\", 1 line, 2 words to find, no category marks\n" +
                               unicode.string() + ": converted from UTF-16\n" + unicode.string() +
                               ": \"כלב\", 1 line, 2 words to find, no category marks\n" +
                               empty.string() + ": empty file: no title and no passage\n");

    const auto out = dir.path() / "out.txt";
    const ToolRun convertedRun = tool({"convert", unicode.string(), out.string()});
    EXPECT_EQ(convertedRun.code, 0);
    // convert puts its note on the error stream, where check and build put theirs on standard
    // output.
    EXPECT_EQ(convertedRun.err, unicode.string() + ": converted from UTF-16\n");
    EXPECT_EQ(readAll(out), converted(passageUtf8));

    // out.txt is still there from the run before, so the refusal is met with an output that
    // already exists.
    const ToolRun refused = tool({"convert", empty.string(), out.string()});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, empty.string() + ": empty file: no title and no passage\n" +
                               "kestomar-text: nothing written to " + out.string() + "\n");

    const auto built = dir.path() / "built";
    const ToolRun build = tool({"build", (dir.path() / "src").string(), built.string()});
    EXPECT_EQ(build.code, 0) << build.err;
    EXPECT_NE(build.out.find("1-windows.txt: converted from Windows-1255\n"), std::string::npos);
    EXPECT_EQ(readAll(built / "1-windows.txt"), converted(passageUtf8));

    // The length is needed: the bare literal would give an empty file, refused for a different
    // reason. The folder now holds one good file and one bad, and the bad one is enough for exit
    // code 1.
    dir.write("src/2-binary.txt", std::string("\0\0\0", 3));
    const ToolRun refusedBuild = tool({"build", (dir.path() / "src").string(), built.string()});
    EXPECT_EQ(refusedBuild.code, 1);
    EXPECT_NE(refusedBuild.err.find(
                  "2-binary.txt: not a text file: it holds NUL bytes, which no text has\n"),
              std::string::npos);
}

} // namespace
} // namespace kestomar
