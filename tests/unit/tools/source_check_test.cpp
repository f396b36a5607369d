// kestomar-text on passages typed in reading order: the game's loader
// judges them, and its errors come back in the source's own lines, with the
// word as the author typed it; build converts a folder only when every file
// of it is accepted.
#include "support/read_file.h"
#include "support/scene.h"
#include "tools/kestomar_text.h"
#include "tools/source_check.h"

#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace kestomar {
namespace {

using test::readFile;

namespace fs = std::filesystem;
using authoring::checkSource;
using authoring::convertText;
using authoring::isReadingOrderSource;
using authoring::runKestomarText;
using authoring::Unconvertible;
using authoring::Verdict;
using test::TempDir;

// The letter is a string because a Hebrew letter takes two bytes in UTF-8, which std::string's
// fill constructor cannot repeat. Longer pieces work too, and n then counts pieces, not
// characters.
std::string letters(const char* letter, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += letter;
    return out;
}

// The cases cover padding (U+0007), four digits that need none, and the five and six digits above
// U+FFFF, up to the last code point Unicode has.
TEST(SourceCheck, ACharacterIsNamedByItsCodePointInCapitalsWithAtLeastFourDigits) {
    const std::pair<char32_t, std::string> cases[] = {
        {U'\u0007', "U+0007"}, {U'\u05B8', "U+05B8"},      {U'\u00E9', "U+00E9"},
        {U'\uFB2A', "U+FB2A"}, {U'\U0001F600', "U+1F600"}, {U'\U0010FFFF', "U+10FFFF"},
    };
    for (const auto& [character, name] : cases)
        EXPECT_EQ(authoring::codePoint(character), name);
}

TEST(SourceCheck, EachLoaderErrorIsToldAtTheSourcesLineWithTheWordInReadingOrder) {
    struct Case {
        const char* what;
        std::string source;
        int line;
        const char* message;
        std::string text;
    };
    // The three messages about 40 look alike but are different refusals: "numof letter" is a word
    // without its group, "num of lettr" a word too wide, "Num Of letter" a mark too wide. Their
    // spelling and capitals must stay as they are. The brackets are named as the game file has
    // them, where a group opens with ] beside its word, so a second [ in the source is a
    // "duplicate ]". In the continuation case 38 and 2 letters make only 40; the blank between
    // them takes the line past the limit.
    const Case cases[] = {
        {"a word followed by a mark", "כותרת\nטוב[]\nשלום.\n", 3, "numof letter > 40", "."},
        {"a word that does not fit", "כותרת\n" + letters("א", 41) + "[]\n", 2, "num of lettr > 40",
         letters("א", 41)},
        {"the overflow in a continuation line is that line's",
         "כותרת\n" + letters("א", 38) + "[]\n@ בב[]\n", 3, "num of lettr > 40", "בב"},
        {"a mark that does not fit", "כותרת\n" + letters("א", 40) + "[].\n", 2,
         "Num Of letter > 40", "."},
        {"a group with no word before it", "כותרת\nטוב[]\n[א]  \n", 3, "line not correct", "א"},
        {"a second opening bracket inside a group", "כותרת\nטוב[טו[בה]\n", 2, "duplicate ]",
         "[בה]"},
        {"a group left open is the line it was opened on", "כותרת\nילד[ילדה\nרץ[]\n", 2,
         "missing [", ""},
        {"a group left open on the last line", "כותרת\nטוב[]\nילד[ילדה\n", 3, "missing [", ""},
        {"after a group carried on, an error in the rest of that line is there",
         "כותרת\nילד[ילדה\n@ ילדים] רץ.\n", 3, "numof letter > 40", "."},
        {"eighteen marks", "כותרת\n" + letters(".", 18) + "\n", 2, "num of items > 17", "."},
        {"more brace parts than letters", "כותרת\nטוב[]\nוה[{}{}{}]\n", 3, "num of parts > letters",
         "וה"},
        {"lines ended by a lone CR count as the game counts them", "כותרת\rטוב[]\rשלום.\r", 3,
         "numof letter > 40", "."},
        {"and by CR LF", "כותרת\r\nטוב[]\r\n\r\nשלום.\r\n", 4, "numof letter > 40", "."},
        {"a byte-order mark is no line", "\xEF\xBB\xBFכותרת\nטוב[]\nשלום.\n", 3,
         "numof letter > 40", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Verdict checked = checkSource(c.source);
        EXPECT_FALSE(checked.accepted);
        // An ASSERT, since the lines below index the first error.
        ASSERT_EQ(checked.errors.size(), 1u);
        EXPECT_EQ(checked.errors[0].line, c.line);
        EXPECT_EQ(checked.errors[0].message, c.message);
        EXPECT_EQ(checked.errors[0].text, c.text);
        EXPECT_FALSE(checked.errors[0].hint.empty());
    }
}

// The source's lines are the title, a board line, an empty one, the long one, the "^^^" that ends
// the board and a closing line, 1 to 6. The same figures must come out for each of the three line
// ends.
TEST(SourceCheck, AnAcceptedSourceGetsItsFiguresAndItsLongLinesWhateverTheLineEnds) {
    // 86 characters: the game reads 80 of them and loses the first 6 in
    // reading order.
    std::string group;
    for (int i = 0; i < 14; ++i)
        group += "טובה ";
    // 11 characters up to and including the opening bracket, 14 times 5 for the repeated word with
    // its blank, and 5 for the last word with its bracket: 86.
    const std::string longLine = "שלום[] טוב[" + group + "טובה]";
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        std::string source = std::string("הבית") + end + "והבית[{}{}{}] טוב[~ טובה]" + end + end +
                             longLine + end + "^^^" + end + letters("א", 90) + end;
        Verdict checked = checkSource(source);
        ASSERT_TRUE(checked.accepted);
        EXPECT_TRUE(checked.errors.empty());
        EXPECT_EQ(checked.title, "הבית");
        // The empty line counts as a board line, the "^^^" does not.
        EXPECT_EQ(checked.boardLines(), 3);
        // Three for the brace parts of the first word, one for the word after it and one for the
        // long line. That line has two groups as typed, but the 6 characters the game loses are
        // exactly the first word and its empty group.
        EXPECT_EQ(checked.wordsToFind(), 3 + 1 + 1);
        EXPECT_TRUE(checked.categoryMarks());
        // the trailer after "^^^" is not the loader's, however long, but
        // the report cuts it
        ASSERT_EQ(checked.warnings.size(), 2u);
        EXPECT_EQ(checked.warnings[0].line, 4);
        EXPECT_EQ(checked.warnings[0].message, "line of 86 characters");
        EXPECT_NE(checked.warnings[0].hint.find("first 6"), std::string::npos);
        EXPECT_EQ(checked.warnings[1].line, 6);
        EXPECT_EQ(checked.warnings[1].message, "closing line of 90 characters");
    }
}

// The column counts characters from 1, not bytes: the mark follows the first letter, so it is in
// column 2 although that letter takes two bytes.
TEST(SourceCheck, CharactersWithoutACodePageFormAreErrorsWithLineAndColumn) {
    Verdict checked = checkSource("כותרת\nטוב[]\nשָלום[] ילד[]\n");
    EXPECT_FALSE(checked.accepted);
    ASSERT_EQ(checked.errors.size(), 1u);
    EXPECT_EQ(checked.errors[0].line, 3);
    EXPECT_EQ(checked.errors[0].column, 2);
    EXPECT_EQ(checked.errors[0].message, "U+05B8 has no form in the game's code page");
}

TEST(SourceCheck, SourcesAreToldFromGameFilesByTheirContent) {
    struct Case {
        const char* what;
        std::string bytes;
        bool source;
    };
    // A source must be valid UTF-8 throughout and hold something from the Hebrew block, where a
    // point such as U+05B8 is enough. One stray 0x80 makes the whole file a game file, while
    // U+FFFD typed as a character is valid, so a decoder's replacement character cannot by itself
    // be the sign of bad bytes. Text without Hebrew, the empty file included, counts as the
    // game's.
    const Case cases[] = {
        {"UTF-8 with Hebrew letters", "שלום[]\n", true},
        {"Hebrew with niqqud only", "\xD6\xB8\n", true},
        {"a game file: CP862 Hebrew letters", cp862("[]םולש\r\n"), false},
        {"plain ASCII is the game's as it is", "12[]\r\n", false},
        {"one byte that is no UTF-8 among Hebrew", "שלום\x80[]\n", false},
        {"a replacement character written as such", "שלום\xEF\xBF\xBD\n", true},
        {"UTF-8 without Hebrew", "caf\xC3\xA9\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isReadingOrderSource(c.bytes), c.source) << c.what;
}

using test::ToolRun;
ToolRun run(const std::vector<std::string>& args) {
    return test::runTool(args);
}

// Four pieces of 22 characters and three blanks make 91. The game keeps the last 80, so the 11
// lost are the first word and its opening bracket. What is left starts inside the group, with a
// word that meets a closing bracket, and that gives the second error. The length comes first
// because it is the cause.
TEST(SourceCheck, ALineTheGameCutsIsToldAsTooLongBeforeWhatTheGameSaysOfTheRest) {
    std::string line;
    for (int i = 0; i < 4; ++i)
        line += std::string(i ? " " : "") + "אבגדהוזחטי[אבגדהוזחטי]";
    const Verdict v = checkSource("כותרת\n" + line + "\n");
    ASSERT_FALSE(v.accepted);
    ASSERT_EQ(v.errors.size(), 2u);
    EXPECT_EQ(v.errors[0].line, 2);
    EXPECT_EQ(v.errors[0].message, "line of 91 characters");
    EXPECT_EQ(v.errors[1].line, 2);
    EXPECT_EQ(v.errors[1].message, "numof letter > 40");
    // The mend of the cut line would not fit the line as typed.
    EXPECT_EQ(v.errors[1].hint.find("write the group"), std::string::npos) << v.errors[1].hint;
    // The length is told once: as an error here, so not as a warning too.
    EXPECT_TRUE(v.warnings.empty());

    // A long line the game still accepts stays a warning.
    const Verdict kept = checkSource("כותרת\n" + letters("אבגד[הוז] ", 10) + "\n");
    ASSERT_TRUE(kept.accepted);
    ASSERT_EQ(kept.warnings.size(), 1u);
    EXPECT_EQ(kept.warnings[0].message, "line of 100 characters");
}

// Such a passage is still accepted; the warning does not change the verdict. Words after "^^^" are
// not on the board, so they do not count either.
TEST(SourceCheck, APassageWithNoWordToFindIsWarnedAbout) {
    struct Case {
        const char* what;
        const char* source;
        bool warned;
    };
    const Case cases[] = {
        {"the title alone", "כותרת\n", true},
        {"marks only", "כותרת\n- - .\n", true},
        {"text only after the end of the board", "כותרת\n^^^\nסוף\n", true},
        {"one word to find", "כותרת\nטוב[]\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Verdict v = checkSource(c.source);
        ASSERT_TRUE(v.accepted);
        // The warning is looked for anywhere in the list, so others beside it do not matter.
        const bool warned = std::any_of(v.warnings.begin(), v.warnings.end(), [](const auto& w) {
            return w.message == "no word to find";
        });
        EXPECT_EQ(warned, c.warned);
    }
}

// The whole output is compared. The files are told in the order given, an error in the first does
// not keep the second from being checked, and one refused file is enough for exit code 1. The
// check command tells its errors on standard output and leaves standard error empty.
TEST(CheckCommand, ASourceIsLoadedAndItsErrorShownWithTheLineAsTyped) {
    TempDir dir;
    auto bad = dir.write("bad.txt", "כותרת\nטוב[]\nהילד הלך.\n");
    auto good = dir.write("good.txt", "כותרת\nטוב[טובה]\n");
    ToolRun ran = run({"check", bad.string(), good.string()});
    EXPECT_EQ(ran.code, 1);
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(ran.out, bad.string() +
                           ":3: numof letter > 40, in word \".\"\n"
                           "  3 | הילד הלך.\n"
                           "  a word must be followed by its answer group, and here "
                           "this mark follows it: write the group right after the "
                           "word ([] for none)\n" +
                           good.string() +
                           ": \"כותרת\", 1 line, 1 word to find, no category marks\n");
}

// A warning alone leaves the exit code at 0.
TEST(CheckCommand, GameFilesLongLinesAreFoundWhateverTheLineEnds) {
    // The game ends a line at CR, CR LF or LF; a line of 86 characters is
    // warned about in each.
    std::string group;
    for (int i = 0; i < 14; ++i)
        group += "הבוט ";
    // The long line of the source test above, spelt as a game file stores it: from left to right,
    // so the Hebrew runs backwards and the group stands before its word.
    const std::string line = cp862("[" + group + "הבוט]בוט []םולש");
    // The code page has one byte for each character, so the size is the line's length in
    // characters. If the line were changed, this would stop the test before the message below is
    // looked for.
    ASSERT_EQ(line.size(), 86u);
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        TempDir dir;
        auto file = dir.write("long.txt", cp862("ךורא") + end + line + end + "^^^" + end);
        ToolRun ran = run({"check", file.string()});
        EXPECT_EQ(ran.code, 0);
        EXPECT_NE(ran.out.find(file.string() + ":2: warning: line of 86 characters"),
                  std::string::npos)
            << ran.out;
    }
}

// A folder of sources as an author keeps it: the passages in TEXT, a
// screen file beside them.
struct SourceFolder {
    // Two separate folders, so that what build writes can never be picked up as a source.
    TempDir src, out;
    SourceFolder() {
        // The smallest passage that passes: a title and one word with its group. scr1 has no group
        // at all, yet the build takes it, since it is not judged as a passage.
        src.write("TEXT/good.txt", "טוב\nטוב[טובה]\n");
        src.write("scr1", "מסך ראשון\n");
    }
};

TEST(BuildCommand, ConvertsEveryFileToItsPlaceAndChecksThePassages) {
    SourceFolder f;
    // hidden names, and everything under a hidden folder, are not of the folder
    for (const char* hidden : {".hidden", ".git/HEAD", "TEXT/.drafts/draft.txt"})
        f.src.write(hidden, "not a file of the folder\n");
    ToolRun ran = run({"build", f.src.path().string(), f.out.path().string()});
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    // The files must hold the same bytes that convertText gives for their sources.
    for (const char* name : {"TEXT/good.txt", "scr1"}) {
        std::vector<Unconvertible> bad;
        EXPECT_EQ(readFile(f.out.path() / name), convertText(readFile(f.src.path() / name), bad))
            << name;
    }
    for (const char* hidden : {".hidden", ".git", "TEXT/.drafts"})
        EXPECT_FALSE(fs::exists(f.out.path() / hidden)) << hidden;
    // Only the passage gets a line of figures; the screen file shows up in the count of 2 alone.
    // The hidden files are in neither.
    EXPECT_EQ(ran.out, (f.src.path() / "TEXT/good.txt").string() +
                           ": \"טוב\", 1 line, 1 word to find, no category marks\n"
                           "kestomar-text: 2 files written to " +
                           f.out.path().string() + "\n");
    // nothing is left over from the writing
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(f.out.path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2);
}

// The folder's own good.txt and scr1 have no mistakes, and still neither may reach the output
// while another file is refused. The out folder already holds a good.txt, so the test can tell a
// file left alone from one written anew.
TEST(BuildCommand, AnyErrorListsEveryErrorOfEveryFileAndWritesNothing) {
    SourceFolder f;
    f.src.write("TEXT/bad1.txt", "כותרת\nשלום.\n");
    f.src.write("TEXT/bad2.txt", "כותרת\nילד[ילדה\nרץ[]\n");
    // Not a passage, so its only possible fault is a character the code page lacks. Such an error
    // is told with line and column, here 1:2, where the loader's errors have a line only.
    f.src.write("scr2", "נִקּוּד\n");
    const std::string before = "the game's file as it was\r\n";
    f.out.write("TEXT/good.txt", before);
    ToolRun ran = run({"build", f.src.path().string(), f.out.path().string()});
    EXPECT_EQ(ran.code, 1);
    const std::string src = f.src.path().string();
    // Each text is looked for by itself, so the order of the errors is not fixed here. Unlike
    // check, build tells them on standard error.
    for (const std::string& expected :
         {src + "/TEXT/bad1.txt:2: numof letter > 40", src + "/TEXT/bad2.txt:2: missing [",
          src + "/scr2:1:2: U+05B4 has no form in the game's code page",
          "kestomar-text: nothing written to " + f.out.path().string()})
        EXPECT_NE(ran.err.find(expected), std::string::npos) << expected << "\n" << ran.err;
    EXPECT_EQ(readFile(f.out.path() / "TEXT/good.txt"), before);
    EXPECT_FALSE(fs::exists(f.out.path() / "scr1"));
    EXPECT_FALSE(fs::exists(f.out.path() / "TEXT/bad1.txt"));
}

// Both sources are acceptable, so this failure comes after the checks, while the output is being
// written.
TEST(BuildCommand, AFileThatCannotBeWrittenLeavesNoneOfTheOthersBehind) {
    TempDir src, out;
    src.write("a.txt", "טוב\nטוב[]\n");
    src.write("sub/b.txt", "רע\nרע[]\n");
    // a file where the folder for b.txt would go: a.txt is staged first,
    // then b.txt cannot be written
    out.write("sub", "in the way\n");
    ToolRun ran = run({"build", src.path().string(), out.path().string()});
    EXPECT_EQ(ran.code, 1);
    EXPECT_NE(ran.err.find("cannot write"), std::string::npos) << ran.err;
    // The whole folder is listed, not just a.txt looked for, so that a staged file left under some
    // other name would show as well. One level is enough, as sub is a file.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(out.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"sub"});
}

// A target that cannot take its file (a folder where a file goes) leaves
// every target as it was, the files before it in byte order included.
TEST(BuildCommand, ATargetThatCannotBeReplacedLeavesEveryTargetAsItWas) {
    TempDir src, out;
    src.write("a.txt", "טוב\nטוב[]\n");
    src.write("z/b.txt", "רע\nרע[]\n");
    const std::string before = "the game's file as it was\r\n";
    out.write("a.txt", before);
    out.write("z/b.txt/inside", "a folder's own file\n");
    ToolRun ran = run({"build", src.path().string(), out.path().string()});
    EXPECT_EQ(ran.code, 1);
    EXPECT_NE(ran.err.find("cannot write"), std::string::npos) << ran.err;
    EXPECT_EQ(readFile(out.path() / "a.txt"), before);
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(out.path()))
        left.push_back(fs::relative(entry.path(), out.path()).string());
    // Directory iteration has no promised order, so the names are sorted before they are compared.
    // The list includes the folders and would show any leftover of the writing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.txt", "z", "z/b.txt", "z/b.txt/inside"}));
}

// The missing folder is named inside an existing one, so the path is sure to lead nowhere; the
// output folder is there and is not the cause.
TEST(BuildCommand, ASourceFolderThatIsNotThereIsAnError) {
    TempDir out;
    ToolRun ran = run({"build", (out.path() / "none").string(), out.path().string()});
    EXPECT_EQ(ran.code, 1);
    EXPECT_NE(ran.err.find("is not a folder"), std::string::npos);
}

} // namespace
} // namespace kestomar
