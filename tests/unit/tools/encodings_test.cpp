// The edges of the code pages and character ranges the tools read: the
// first and last Hebrew letters of CP862 and of Windows-1255, the niqqud
// marks --plain drops, and the count the unread-lines warning tells.
#include "console/cp862.h"
#include "tools/bidi_text.h"
#include "tools/file_recognition.h"
#include "tools/plain_text.h"
#include "tools/source_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestomar {
namespace {

using namespace authoring;

// A file of CP862 letters with one byte that would be a letter in
// Windows-1255 (0xE0, α in CP862): its letters are CP862's first (alef,
// 0x80) or last (tav, 0x9A), and they must outnumber that byte.
TEST(Encodings, TheFirstAndLastLettersOfEachCodePageCountForIt) {
    struct Case {
        const char* what;
        std::string bytes;
        FileEncoding encoding;
    };
    const std::vector<Case> cases = {
        {"tav alone", "\x9A\x9A\r\n[]\x9A\x9A\x9A \xE0\r\n", FileEncoding::cp862},
        {"alef alone", "\x80\x80\r\n[]\x80\x80\x80 \xE0\r\n", FileEncoding::cp862},
        // Windows-1255's first (alef, 0xE0) and last (tav, 0xFA) letters,
        // with one byte that would be a CP862 letter (0x96, a dash there)
        {"Windows-1255 tav alone", "\xFA\xFA\r\n\xFA\xFA\xFA[] \x96\r\n",
         FileEncoding::windows1255},
        {"Windows-1255 alef alone", "\xE0\xE0\r\n\xE0\xE0\xE0[] \x96\r\n",
         FileEncoding::windows1255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(recognisePassageFile(c.bytes).encoding, c.encoding);
    }
}

// Every Hebrew letter of Windows-1255 (0xE0 .. 0xFA, final forms among
// them) is the letter it stands for: the file converts to the game file of
// the same text typed as UTF-8.
TEST(Encodings, EveryWindows1255LetterIsItsOwnLetter) {
    const std::string letters = "אבגדהוזחטיךכלםמןנסעףפץצקרשת";
    std::string words;   // the letters as words of four, each with its group
    std::string windows; // the same in Windows-1255
    int n = 0;
    for (char32_t ch = 0x05D0; ch <= 0x05EA; ++ch, ++n) {
        if (n > 0 && n % 4 == 0) {
            words += "[] ";
            windows += "[] ";
        }
        appendUtf8(words, ch);
        windows += static_cast<char>(0xE0 + (ch - 0x05D0));
    }
    words += "[].";
    windows += "[].";
    ASSERT_EQ(n, 27);
    const std::string utf8 = "כותרת\r\n" + words + "\r\n";
    const std::string windows1255 = "\xEB\xE5\xFA\xF8\xFA\r\n" + windows + "\r\n";
    ASSERT_NE(utf8.find(letters.substr(0, 8)),
              std::string::npos); // the words hold the letters in order

    const RecognisedFile fromUtf8 = recognisePassageFile(utf8);
    const RecognisedFile fromWindows = recognisePassageFile(windows1255);
    ASSERT_TRUE(fromUtf8.taken()) << refusalText(fromUtf8);
    ASSERT_TRUE(fromWindows.taken()) << refusalText(fromWindows);
    EXPECT_EQ(fromWindows.encoding, FileEncoding::windows1255);
    EXPECT_EQ(fromWindows.text, fromUtf8.text);
    EXPECT_EQ(fromWindows.gameFile, fromUtf8.gameFile);
}

// Every niqqud mark, meteg (U+05BD) among them, is dropped and counted;
// maqaf (U+05BE) and the marks that are not niqqud are not.
TEST(Encodings, PlainDropsEveryNiqqudMark) {
    std::vector<char32_t> niqqud;
    for (char32_t ch = 0x05B0; ch <= 0x05BD; ++ch)
        niqqud.push_back(ch);
    for (char32_t ch : {0x05BF, 0x05C1, 0x05C2, 0x05C4, 0x05C5, 0x05C7})
        niqqud.push_back(ch);
    for (char32_t mark : niqqud) {
        SCOPED_TRACE(static_cast<unsigned>(mark));
        std::string pasted = "ב";
        appendUtf8(pasted, mark);
        pasted += "ית";
        std::vector<PlainChange> changes;
        EXPECT_EQ(plainText(pasted, changes), "בית");
        ASSERT_EQ(changes.size(), 1U);
        EXPECT_EQ(changes[0].kind, "niqqud");
        EXPECT_EQ(changes[0].count, 1);
    }
    std::vector<PlainChange> changes;
    EXPECT_EQ(plainText("בית\u05BEספר", changes), "בית-ספר");
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].kind, "maqaf");
}

// The lines after the board's 20, counted in the warning's words.
TEST(Encodings, UnreadLinesAreCountedInTheWarning) {
    struct Case {
        int extra; // written lines after the 20 the board reads
        std::string said;
    };
    const std::vector<Case> cases = {
        {1, "1 line after the board's 20 lines"},
        {2, "2 lines after the board's 20 lines"},
        {5, "5 lines after the board's 20 lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        std::string source = "כלבים\n";
        for (int i = 0; i < 20 + c.extra; ++i)
            source += "כלב[] רץ[].\n";
        source += "^^^\n";
        std::vector<Unconvertible> bad;
        const std::string gameFile = convertText(source, bad);
        ASSERT_TRUE(bad.empty());
        std::vector<SourceNote> unread;
        for (const SourceNote& note : passageWarnings(gameFile, source, nullptr))
            if (note.kind == warnUnreadLines) unread.push_back(note);
        ASSERT_EQ(unread.size(), 1U);
        EXPECT_EQ(unread[0].count, c.extra);
        EXPECT_EQ(unread[0].line, 22);
        EXPECT_EQ(unread[0].message, c.said);
    }
}

} // namespace
} // namespace kestomar
