// Passages that break the format: each ends the program with the report
// naming the file, the board line, the offending text and the message, on
// the 80-column screen and again as the final text, with exit code 0.
#include "passage_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestomar {
namespace {

using test::PassageScene;

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string repeat(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

// One broken passage with both ways of telling where it broke. The two line numbers part ways as
// soon as a line ends in @, since such a line continues the board line above it.
struct BadPassage {
    const char* what;
    std::vector<std::string> lines;  // passage lines after the title
    int lineNumber;                  // the board line the report names
    int fileLine;                    // the file line being read, the title line 1
    // Without line endings. The first piece stands on the same line as "in word", even when it is
    // empty, and the last one is the message; the test adds CR LF after each.
    std::vector<std::string> pieces; // the report's text, one piece per line
};

// Lines are in storage order and are read from their right end, so the offending text is what
// stands left of the part that still fitted. The messages are compared byte for byte, so the
// different spellings of the width message must stay as they are.
std::vector<BadPassage> badPassages() {
    const std::string wordAfterQuote = cp862("[]תיב\"ו"); // a quote mark inside an unsplit word
    // The width cases go just one past the 40 columns: 19 letters, a blank and 21 letters make 41,
    // as do two blanks with 39 letters, or 39 letters with a blank and a mark. The slot cases go
    // one past 17: sixteen marks and a split word leave no slot for its split-off letter.
    return {
        {"the second word does not fit with the blank to its right",
         {"[]" + repeat('2', 21) + " []" + repeat('1', 19)},
         1,
         2,
         {repeat('2', 21) + " ", "[]" + repeat('2', 21) + " []" + repeat('1', 19),
          "num of lettr > 40"}},
        {"the blanks before the group count in the width test",
         {"[]  " + repeat('3', 39)},
         1,
         2,
         {"  " + repeat('3', 39), "[]  " + repeat('3', 39), "num of lettr > 40"}},
        {"an overflow in a continuation line names the line it continues",
         {"[]" + repeat('1', 38), "[]22@", "[]3@"},
         1,
         4,
         {"3", "[]3@", "num of lettr > 40"}},
        {"a mark with its blank does not fit",
         {". []" + repeat('9', 39)},
         1,
         2,
         {" .", ". []" + repeat('9', 39), "Num Of letter > 40"}},
        {"a word followed by a mark instead of its group",
         {"[]34", ",12"},
         2,
         3,
         {",", ",12", "numof letter > 40"}},
        {"a quote mark that may not stay inside an unsplit word",
         {wordAfterQuote},
         1,
         2,
         {"\"", wordAfterQuote, "numof letter > 40"}},
        {"a group at the start of a line, with the blanks right of it",
         {"", "[]12 [ab]  "},
         2,
         3,
         {"ab  ", "[]12 [ab]  ", "line not correct"}},
        {"a group after a mark", {"[x]."}, 1, 2, {"x", "[x].", "line not correct"}},
        {"a group after another group", {"[b][a]12"}, 1, 2, {"b", "[b][a]12", "line not correct"}},
        {"a group at the start of a continuation line",
         {"[]12", "[x]@"},
         1,
         3,
         {"x", "[x]@", "line not correct"}},
        {"a second closing bracket inside a group", {"[a]b]12"}, 1, 2, {"[a]", " duplicate ]"}},
        {"a second closing bracket in the line a group continues on",
         {"b]12", "[]c@"},
         1,
         3,
         {"[]", " duplicate ]"}},
        {"a group left open above a line without the continuation mark",
         {"a]12", "34"},
         1,
         3,
         {"34", " missing ["}},
        {"a group left open on the last line of the file",
         {"[]5", "a]12"},
         2,
         4,
         {"", " missing ["}},
        {"after a group went on to the next line, the line as read is still the first",
         {"b a]12", ".34[d c @"},
         1,
         3,
         {".", "b a]12", "numof letter > 40"}},
        {"an eighteenth mark on one line",
         {repeat('.', 18)},
         1,
         2,
         {".", repeat('.', 18), "num of items > 17"}},
        {"an eighteenth word on one line",
         {"[]" + repeat('1', 2) +
          [] {
              std::string words;
              // Seventeen one-letter words, read first from the right, take all the slots, so the
              // leftmost word 11 is the eighteenth and the one reported. The whole line is only 36
              // columns wide, which keeps the width check from firing instead.
              for (int i = 0; i < 17; ++i)
                  words += " []1";
              return words;
          }()},
         1,
         2,
         {"11", "[]11 []1 []1 []1 []1 []1 []1 []1 []1 []1 []1 []1 []1 []1 []1 []1 []1 []1",
          "num of items > 17"}},
        {"a split-off letter that would need an eighteenth slot",
         {"[{}{}]12" + repeat('.', 16)},
         1,
         2,
         {"12", "[{}{}]12" + repeat('.', 16), "num of items > 17"}},
        {"more brace parts than the word has letters",
         {"[]5", "", "[{}{}{}]12"},
         3,
         4,
         {"12", "[{}{}{}]12", "num of parts > letters"}},
    };
}

// The report's lines as the 80-column screen shows them, wrapped at 80.
std::vector<std::string> screenRows(const std::string& report) {
    // Expects every line of the report to end in CR LF, because the search goes on two bytes after
    // the place found; a last line without it would keep the loop from ending.
    std::vector<std::string> rows;
    std::size_t from = 0;
    while (from < report.size()) {
        std::size_t end = report.find("\r\n", from);
        std::string line = report.substr(from, end - from);
        // The body runs before the test, so an empty line still gives one blank row. The 44
        // characters before the word plus a 41-character piece make 85, which gives a full row and
        // a row of 5.
        do {
            std::string row = line.substr(0, 80);
            line.erase(0, row.size());
            // Padded while one byte is still one screen cell; in UTF-8 a Hebrew letter takes two
            // bytes, and the length would no longer be the width.
            row.resize(80, ' ');
            rows.push_back(utf8FromCp862(row, true));
        } while (!line.empty());
        from = end + 2;
    }
    return rows;
}

TEST(PassageErrorReport, EachBrokenPassageIsReported) {
    for (const BadPassage& bad : badPassages()) {
        SCOPED_TRACE(bad.what);
        // A new scene for each case, since a failed load leaves the console in 80 columns with the
        // report on it.
        PassageScene s;
        std::string file = "a title with ^^^ in it\r\n";
        for (const std::string& line : bad.lines)
            file += line + "\r\n";
        s.writeRaw(file);
        std::optional<ProgramExit> exit = test::exitOf([&] { loadChosenPassage(s.game); });
        // An assertion ends the whole test, later cases included, but the lines below read the
        // exit's value and need it to be there.
        ASSERT_TRUE(exit.has_value());

        std::string expected =
            "mistake in file story.txt in line " + std::to_string(bad.lineNumber) + " in word ";
        for (const std::string& piece : bad.pieces)
            expected += piece + "\r\n";
        // A broken passage is an orderly ending with code 0, unlike a file that cannot be opened.
        EXPECT_EQ(exit->code, 0);
        EXPECT_EQ(plainText(*exit), expected);

        // The same bytes on the 80-column screen, in the console's normal
        // colours.
        EXPECT_EQ(s.console.columns(), 80);
        for (const FinalTextPiece& piece : exit->finalText)
            EXPECT_EQ(piece.attribute, s.console.startupAttribute());
        EXPECT_EQ(s.attr(1, 1), s.console.startupAttribute());
        std::vector<std::string> rows = screenRows(expected);
        for (std::size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(s.row(static_cast<int>(r) + 1), rows[r]) << "row " << r + 1;
        // The row below the report must be blank, which shows that nothing follows the message and
        // nothing earlier is left there.
        EXPECT_EQ(s.row(static_cast<int>(rows.size()) + 1), std::string(80, ' '));

        // The same error as the loader's value, for those who tell it in
        // other terms.
        const std::optional<PassageError> refused = s.refusal();
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->boardLine, bad.lineNumber);
        // Differs from the board line by one for the title, and by more after earlier continuation
        // lines.
        EXPECT_EQ(refused->fileLine, bad.fileLine);
        EXPECT_EQ(refused->pieces, bad.pieces);
    }
}

TEST(PassageErrorReport, NamesTheFileOfThePassageChosen) {
    // Two passages, the first sound; the second is chosen and broken.
    PassageScene s;
    s.write({"[]12"});
    s.dir.write("second.txt", "title\r\n[b][a]12\r\n");
    // The catalog is filled by hand instead of by a directory scan, so the name, the count and the
    // choice must agree with the file just written.
    s.game.catalog.fileName(2) = "second.txt";
    s.game.catalog.passageCount = 2;
    s.game.catalog.selectedPassage = 2;
    std::optional<ProgramExit> exit = test::exitOf([&] { loadChosenPassage(s.game); });
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->code, 0);
    EXPECT_EQ(plainText(*exit),
              "mistake in file second.txt in line 1 in word b\r\n[b][a]12\r\nline not correct\r\n");
}

TEST(PassageErrorReport, AHebrewFileNameIsShownInHebrewLettersAndPrintedAsHeld) {
    PassageScene s;
    // "story" in Hebrew, a letter the screen's code page lacks, a blank.
    const std::string name = "\u05E1\u05D9\u05E4\u05D5\u05E8 \u0436.txt";
    // Held as UTF-8, the form in which the file is created, so that the load finds it.
    s.game.catalog.fileName(1) = name;
    s.dir.write(name, "title\r\n[]\r\n"); // a group without its word
    std::optional<ProgramExit> exit = test::exitOf([&] { loadChosenPassage(s.game); });
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->code, 0);
    EXPECT_TRUE(s.row(1).starts_with(
        "mistake in file \u05E1\u05D9\u05E4\u05D5\u05E8 ?.txt in line 1 in word "))
        << s.row(1);
    // For the shell the name is the file system's own bytes, the rest CP862.
    ASSERT_EQ(exit->finalText.size(), 3u);
    // The text is cut around the name because the name alone must reach the shell unconverted; its
    // flag marks that piece, and the neighbours are not flagged.
    EXPECT_EQ(exit->finalText[0].text, "mistake in file ");
    EXPECT_EQ(exit->finalText[1].text, name);
    EXPECT_TRUE(exit->finalText[1].fileSystemName);
    EXPECT_FALSE(exit->finalText[2].fileSystemName);
    EXPECT_TRUE(exit->finalText[2].text.starts_with(" in line 1 in word "))
        << exit->finalText[2].text;
}

TEST(PassageErrorReport, AFileThatCannotBeOpenedIsARuntimeError) {
    PassageScene s;
    // The catalog names a file that was not written, as when one disappears after the listing.
    s.game.catalog.fileName(1) = "gone.txt";
    std::optional<ProgramExit> exit = test::exitOf([&] { loadChosenPassage(s.game); });
    ASSERT_TRUE(exit.has_value());
    // The system's error number for a missing file, ENOENT, serves both as the exit code and as
    // the number in the text.
    EXPECT_EQ(exit->code, 2);
    EXPECT_TRUE(plainText(*exit).starts_with("Runtime error 2 at ")) << plainText(*exit);
    // Looked for anywhere in the text, so the test does not depend on the wording around the name.
    EXPECT_NE(plainText(*exit).find("gone.txt"), std::string::npos);
}

} // namespace
} // namespace kestomar
