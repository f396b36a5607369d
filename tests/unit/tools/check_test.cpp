// kestomar-text check: a passage loaded by the game's own loader, and the
// game's error report when the loader refuses it.
#include "support/scene.h"
#include "tools/kestomar_text.h"

#include <gtest/gtest.h>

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

TEST(Check, MissingFileGetsTheRuntimeErrorReport) {
    TempDir dir;
    std::string missing = (dir.path() / "gone.txt").string();
    Checked result = check({missing});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.printed.rfind("Runtime error 2 at ", 0), 0u) << result.printed;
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

} // namespace
} // namespace kestomar
