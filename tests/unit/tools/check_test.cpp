// kestomar-text check: a passage loaded by the game's own loader, and the
// game's error report when the loader refuses it.
#include "support/scene.h"
#include "tools/kestomar_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace kestomar {
namespace {

using authoring::checkPassage;
using authoring::runKestomarText;
using test::cp862Lines;
using test::TempDir;

struct Checked {
    int exitCode;
    std::string printed;
};

Checked check(const std::vector<std::string>& files) {
    std::vector<std::string> args = {"check"};
    args.insert(args.end(), files.begin(), files.end());
    std::ostringstream printed, errors;
    int code = runKestomarText(args, printed, errors);
    EXPECT_EQ(errors.str(), "");
    return {code, printed.str()};
}

TEST(Check, AcceptedPassageGetsItsOneLineSummary) {
    TempDir dir;
    // title בוקר; one board line: ספר[] טוב[טובה].
    auto good = dir.write("good.txt", cp862Lines({"רקוב", ".[הבוט]בוט []רפס", "^^^", "ףוסה"}));
    Checked result = check({good.string()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.printed,
              good.string() + ": \"בוקר\", 1 line, 2 words to find, no category marks\n");
}

TEST(Check, SummaryCountsSplitLettersAndNoticesCategoryMarks) {
    TempDir dir;
    // והבית split into three tokens; a continuation line adds טוב with a
    // noun mark in its group; an empty second board line, then a third.
    auto marked = dir.write("marked.txt",
                            cp862Lines({"תיבה", "[{}{}{}]תיבהו", "[~ הבוט]בוט @", "", "[]ףוס"}));
    Checked result = check({marked.string()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.printed,
              marked.string() + ": \"הבית\", 3 lines, 5 words to find, with category marks\n");
}

TEST(Check, RefusedPassagePrintsTheGamesReportAndEndsWithOne) {
    TempDir dir;
    auto good = dir.write("good.txt", cp862Lines({"בוט", "[]בוט"}));
    // The second board line has a word followed by a full stop instead of
    // its group.
    auto bad = dir.write("bad.txt", cp862Lines({"עוער", "[]בוט", ".םולש"}));
    Checked result = check({bad.string(), good.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.printed, "mistake in file bad.txt in line 2 in word .\n"
                              ".םולש\n"
                              "numof letter > 40\n" +
                                  good.string() +
                                  ": \"טוב\", 1 line, 1 word to find, no category marks\n");
}

TEST(Check, AFileWithAHebrewNameIsNamedAsTheFileSystemHoldsIt) {
    TempDir dir;
    auto bad = dir.write("\u05E1\u05D9\u05E4\u05D5\u05E8.txt", cp862Lines({"חותפ", "הבוט]בוט"}));
    Checked result = check({bad.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.printed,
              "mistake in file \u05E1\u05D9\u05E4\u05D5\u05E8.txt in line 1 in word "
              "\n missing [\n");
}

TEST(Check, OpenGroupOnTheLastLineIsReportedAsMissingBracket) {
    TempDir dir;
    auto bad = dir.write("open.txt", cp862Lines({"חותפ", "הבוט]בוט"}));
    Checked result = check({bad.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.printed, "mistake in file open.txt in line 1 in word \n missing [\n");
}

// A file that cannot be read is the tool's own complaint on standard
// error, as for every command; the others of the list are still checked.
TEST(Check, FileThatCannotBeReadIsNamedOnStandardError) {
    TempDir dir;
    auto good = dir.write("good.txt", cp862Lines({"רקוב", ".[הבוט]בוט []רפס", "^^^", "ףוסה"}));
    std::string missing = (dir.path() / "gone.txt").string();
    std::ostringstream printed, errors;
    int code =
        runKestomarText({"check", missing, dir.path().string(), good.string()}, printed, errors);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(errors.str(), "kestomar-text: cannot read " + missing +
                                ": No such file or directory\n"
                                "kestomar-text: cannot read " +
                                dir.path().string() + ": it is a folder\n");
    EXPECT_EQ(printed.str(),
              good.string() + ": \"בוקר\", 1 line, 2 words to find, no category marks\n");
}

// After "--" every argument is a file name, --plain and "--" included.
TEST(Check, DoubleDashEndsTheOptions) {
    TempDir dir;
    auto named = dir.write("--plain", cp862Lines({"רקוב", ".[הבוט]בוט []רפס", "^^^", "ףוסה"}));
    const std::string here = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path());
    std::ostringstream printed2, errors2;
    int code = runKestomarText({"check", "--", "--plain", "--"}, printed2, errors2);
    std::filesystem::current_path(here);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(printed2.str(), "--plain: \"בוקר\", 1 line, 2 words to find, no category marks\n");
    EXPECT_EQ(errors2.str(), "kestomar-text: cannot read --: No such file or directory\n");
}

TEST(Check, LineLongerThanTheLoaderReadsIsWarnedAbout) {
    TempDir dir;
    // 86 characters: טוב with a long group, then שלום at the right end,
    // the line's start in reading order. The loader keeps the left 80, so
    // the passage loads, but שלום is lost without a word from the game.
    std::string group;
    for (int i = 0; i < 14; ++i)
        group += "הבוט ";
    group += "הבוט";
    std::string line = "[" + group + "]בוט []םולש";
    auto longLine = dir.write("long.txt", cp862Lines({"ךורא", line}));
    ASSERT_EQ(cp862(line).size(), 86u);
    std::ostringstream out;
    EXPECT_TRUE(checkPassage(longLine.string(), out));
    EXPECT_EQ(out.str(),
              longLine.string() + ": \"ארוך\", 1 line, 1 word to find, no category marks\n" +
                  longLine.string() +
                  ":2: warning: line of 86 characters\n  the game reads 80 characters of a line, "
                  "so the first 6 in reading order are lost: carry the rest on the next line, "
                  "begun with \"@\"\n");
}

// The first byte of printed text a terminal would take as a control (C0
// other than the line end, DEL, C1 as UTF-8 or as a lone byte), as a
// description; empty when there is none.
std::string rawControlIn(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if ((b < 0x20 && b != '\n') || b == 0x7F || (b == 0xC2 && next >= 0x80 && next < 0xA0))
            return "byte " + std::to_string(b) + " at " + std::to_string(i);
        if (b >= 0x80 && b < 0xC0 && (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0x80))
            return "lone byte " + std::to_string(b) + " at " + std::to_string(i);
    }
    return "";
}

// Every command prints what it takes from a file or a file name with its
// controls shown as marks: a file cannot set the terminal's clipboard,
// colour its text, ring it or move its cursor.
TEST(ToolOutput, NoControlOfAFileOrAFileNameReachesTheTerminal) {
    TempDir dir;
    const std::string esc = "\x1b";
    const std::string c1 = "\xC2\x9B"; // CSI as UTF-8
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string shown; // as the output must show it
    } rows[] = {
        {"check: a game file setting the clipboard and the colour",
         {"check", dir.write("bad.txt", "title\r\n" + esc + "]52;c;UFdORUQ=\x07" + esc +
                                            "[31mRED []\x82\x81 ]]\x80[\r\n^^^\r\n")
                       .string()},
         "\u2190]52;c;UFdORUQ=\u2022\u2190[31mRED"},
        {"check: a file name with an escape and a C1 control",
         {"check",
          dir.write("a" + esc + "[31m" + c1 + "2J.txt", cp862Lines({"חותפ", "הבוט]בוט"})).string()},
         "a\u2190[31m\uFFFD2J.txt"},
        {"check: a UTF-8 source, a bell in its title, an escape in the echoed line",
         {"check", dir.write("source.txt", "כותרת\x07\nשלום." + esc + "[2J\n").string()},
         "\u2190[2J"},
        {"check: an accepted UTF-8 source with a bell in its title",
         {"check", dir.write("fine.txt", "כותרת\x07\nטוב[]\n").string()},
         "\"כותרת\u2022\""},
        {"show: NUL, BEL and backspace in a game file",
         {"show", dir.write("game.txt", std::string("a\0b\x07"
                                                    "c\x08"
                                                    "d\r\n",
                                                    9))
                      .string()},
         "\u2022"},
        {"convert: an error about a file with an escape in its name",
         {"convert", dir.write("in" + esc + "]0;x" + "\x07.txt", "נִקּוּד\n").string(),
          (dir.path() / "out").string()},
         "in\u2190]0;x\u2022.txt"},
        {"build: an error about a file with an escape in its name",
         {"build",
          (dir.write("src/TEXT/x" + esc + "[5m.txt", "כותרת\nשלום.\n").parent_path().parent_path())
              .string(),
          (dir.path() / "built").string()},
         "x\u2190[5m.txt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::ostringstream printed, errors;
        runKestomarText(row.args, printed, errors);
        const std::string all = printed.str() + errors.str();
        EXPECT_EQ(rawControlIn(all), "") << all;
        EXPECT_NE(all.find(row.shown), std::string::npos) << all;
    }
}

} // namespace
} // namespace kestomar
