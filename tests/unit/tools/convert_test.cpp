// kestomar-text convert and show: what an author types in reading order
// against the bytes the game reads.
#include "support/read_file.h"
#include "support/scene.h"
#include "tools/kestomar_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace kestomar {
namespace {

using test::readFile;

using authoring::convertText;
using authoring::runKestomarText;
using authoring::showText;
using authoring::Unconvertible;
using test::TempDir;

std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

std::string converted(std::string_view utf8) {
    std::vector<Unconvertible> bad;
    std::string out = convertText(utf8, bad);
    EXPECT_TRUE(bad.empty()) << utf8;
    return out;
}

TEST(Convert, WordWithEmptyGroupThenWordWithAlternativeGivesTheSixteenStoredBytes) {
    // The word ספר with an empty group, a blank, the word טוב accepting
    // טובה, and a full stop, as an author types them.
    EXPECT_EQ(converted("ספר[] טוב[טובה].\n"),
              bytesOf({0x2E, 0x5B, 0x84, 0x81, 0x85, 0x88, 0x5D, 0x81, 0x85, 0x88, 0x20, 0x5B, 0x5D,
                       0x98, 0x94, 0x91}) +
                  "\r\n");
}

TEST(Convert, SplitWordKeepsItsBracePartsInTheOrderTheLoaderCounts) {
    // והבית with three empty brace parts: the stored group reads "[{}{}{}]"
    // left of the word.
    EXPECT_EQ(converted("והבית[{}{}{}]\n"), bytesOf({0x5B, 0x7B, 0x7D, 0x7B, 0x7D, 0x7B, 0x7D, 0x5D,
                                                     0x9A, 0x89, 0x81, 0x84, 0x85}) +
                                                "\r\n");
    // The brace part typed first is the first letter's; the one typed last,
    // with a blank before each answer, the stem's. Stored, the stem's part
    // comes first and every answer has its blank after it.
    EXPECT_EQ(converted("הבית[{}{ בתים}]\n"), cp862("[{םיתב }{}]תיבה") + "\r\n");
}

TEST(Convert, LayoutCases) {
    struct Case {
        const char* typed;
        const char* stored; // storage order, left to right as on the screen
    };
    const Case cases[] = {
        // a continuation line: the "@" typed first is the rightmost character
        {"@ גדול[]", "[]לודג @"},
        // an answer group left open continues on the next file line
        {"ילד[ילדה", "הדלי]דלי"},
        {"@ ילדים] רץ[]", "[]ץר [םידלי @"},
        // Latin text keeps its own direction inside the Hebrew line
        {"@F1@ - הוראות", "תוארוה - @F1@"},
        // blanks typed before the text stand right of it, after it left of it
        {"  שלום", "םולש  "},
        {"שלום  ", "  םולש"},
        // a quotation mark after a prefix letter
        {"ה\"כותל[{}{}]\",", ",\"[{}{}]לתוכ\"ה"},
        // the PC's arrow picture by a name field is the control byte 0x10
        {" ► כאן", "ןאכ \x10 "},
        // numbers read left to right, a separator between digits joins them
        {"בשנת 1948 קמה", "המק 1948 תנשב"},
        {"מחיר 12.50 ש\"ח", "ח\"ש 12.50 ריחמ"},
        // digits after Latin belong to it
        {"abc 123 def", "abc 123 def"},
        // brackets round Hebrew, and round Latin within Hebrew, are mirrored
        {"(א) [ב] {ג}", "{ג} [ב] (א)"},
        {"מילה (word) מילה", "הלימ (word) הלימ"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::vector<Unconvertible> bad;
        EXPECT_EQ(authoring::visualLine(c.typed, 1, bad), cp862(c.stored)) << c.typed;
        EXPECT_TRUE(bad.empty()) << c.typed;
    }
}

TEST(Convert, EveryLineEndsWithCrLfWhateverTheAuthorsLineEnds) {
    EXPECT_EQ(converted("א\nב\r\nג"), cp862("א\r\nב\r\nג\r\n"));
    EXPECT_EQ(converted("א\n\nב\n"), cp862("א\r\n\r\nב\r\n"));
    // a lone CR ends a line for the game, so it ends the source's line too
    EXPECT_EQ(converted("א\rב\r\rג\r\n"), cp862("א\r\nב\r\n\r\nג\r\n"));
    EXPECT_EQ(converted("\xEF\xBB\xBFא\n"), cp862("א\r\n")); // a byte-order mark is dropped
    EXPECT_EQ(converted(""), "");
}

TEST(Convert, NiqqudIsRefusedWithItsLineAndColumnAndNothingIsWritten) {
    TempDir dir;
    // Line 2, reading order: ש, ל, holam (U+05B9), ו, ם: the holam is column 3.
    std::filesystem::path in = dir.write("in.txt", "ספר[]\nשל\u05B9ום[]\n");
    std::filesystem::path out = dir.path() / "out.txt";
    std::ostringstream printed, errors;
    EXPECT_EQ(runKestomarText({"convert", in.string(), out.string()}, printed, errors), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_NE(errors.str().find(in.string() + ":2:3: U+05B9"), std::string::npos) << errors.str();

    std::vector<Unconvertible> bad;
    convertText("א\u05B8ב\u05BC\u05B7\n", bad);
    ASSERT_EQ(bad.size(), 3u);
    EXPECT_EQ(bad[0].column, 2);
    EXPECT_EQ(bad[1].column, 4);
    EXPECT_EQ(bad[2].column, 5);
    EXPECT_EQ(bad[2].character, U'\u05B7');
}

TEST(Convert, CharactersOutsideTheCodePageAreReportedOnTheirOwnLine) {
    std::vector<Unconvertible> bad;
    convertText("אב\nגé ד\u05B0", bad);
    ASSERT_EQ(bad.size(), 2U);
    EXPECT_EQ(bad[0].line, 2);
    EXPECT_EQ(bad[0].column, 2);
    EXPECT_EQ(bad[0].character, U'\u00E9');
    EXPECT_EQ(bad[1].line, 2);
    EXPECT_EQ(bad[1].column, 5);
}

TEST(ReadingPositions, EachCellNamesTheTypedCharacterItShows) {
    struct Case {
        std::u32string typed;
        std::vector<std::size_t> positions; // per cell from the left
    };
    const Case cases[] = {
        {U"שלום", {3, 2, 1, 0}},
        // the Latin run with the digits after it stays left to right
        {U"אב cd 12", {3, 4, 5, 6, 7, 2, 1, 0}},
        // brackets round Latin in Hebrew go with the Hebrew, mirrored
        {U"א(b)", {3, 2, 1, 0}},
        {U"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(authoring::readingPositions(c.typed), c.positions) << c.typed.size();
}

TEST(ReadingPositions, EveryBundledSourceLineShowsItsCharactersWhereThePositionsSay) {
    const std::filesystem::path sources =
        std::filesystem::path(KESTOMAR_SOURCE_DIR) / "data" / "source";
    int lines = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = readFile(entry.path());
        for (std::string_view line : sourceLines(text)) {
            ++lines;
            std::u32string typed;
            while (!line.empty())
                typed += takeUtf8(line);
            const std::u32string shown = authoring::layOutRightToLeft(typed);
            const std::vector<std::size_t> positions = authoring::readingPositions(typed);
            ASSERT_EQ(shown.size(), typed.size()) << entry.path();
            ASSERT_EQ(positions.size(), typed.size()) << entry.path();
            std::vector<bool> seen(typed.size(), false);
            for (std::size_t cell = 0; cell < positions.size(); ++cell) {
                const std::size_t at = positions[cell];
                ASSERT_LT(at, typed.size());
                EXPECT_FALSE(seen[at]) << entry.path() << " cell " << cell;
                seen[at] = true;
                // a mirrored bracket shows its mirror image
                const char32_t mirrored =
                    authoring::layOutRightToLeft(std::u32string(1, typed[at]))[0];
                EXPECT_TRUE(shown[cell] == typed[at] || shown[cell] == mirrored)
                    << entry.path() << " cell " << cell;
            }
        }
    }
    EXPECT_GT(lines, 100);
}

TEST(Convert, AnExistingOutputIsLeftAloneWhenTheInputIsRefused) {
    TempDir dir;
    std::filesystem::path in = dir.write("in.txt", "ש\u05C1לום\n");
    std::filesystem::path out = dir.write("out.txt", "earlier");
    std::ostringstream printed, errors;
    EXPECT_EQ(runKestomarText({"convert", in.string(), out.string()}, printed, errors), 1);
    EXPECT_EQ(readFile(out), "earlier");
}

TEST(Convert, WritesTheFileAndShowReadsItBack) {
    TempDir dir;
    const std::string typed =
        "השועל והעורב\nעורב[] אחד[אחת] מצא[מצאה].\n@ ו\"שם[{}{}]\" ישב[].\n^^^\nמשל\n";
    std::filesystem::path in = dir.write("in.txt", typed);
    std::filesystem::path out = dir.path() / "fox.txt";
    std::ostringstream printed, errors;
    ASSERT_EQ(runKestomarText({"convert", in.string(), out.string()}, printed, errors), 0)
        << errors.str();
    EXPECT_EQ(readFile(out), converted(typed));

    std::ostringstream shown;
    EXPECT_EQ(runKestomarText({"show", out.string()}, shown, errors), 0);
    EXPECT_EQ(shown.str(), typed);
}

TEST(Show, ReadsLinesAsTheGameDoes) {
    // CR, CR LF and a lone LF end lines; 0x1A ends the text.
    EXPECT_EQ(showText(cp862("םולש\rאב\r\nגד\nהו\x1Aזח\r\n")), "שלום\nבא\nדג\nוה\n");
    // a last line without a line end is still a line
    EXPECT_EQ(showText(cp862("בוט")), "טוב\n");
    // control bytes the screen shows as pictures come out as the pictures
    EXPECT_EQ(showText("\x10 "), " ►\n");
}

TEST(Commands, WrongArgumentsPrintTheUsageAndEndWithTwo) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"convert"},
        {"convert", "a"},
        {"convert", "a", "b", "c"},
        {"show"},
        {"show", "a", "b"},
        {"check"},
        {"help"},
        {"Convert", "a", "b"},
    };
    for (const auto& args : wrong) {
        std::ostringstream printed, errors;
        EXPECT_EQ(runKestomarText(args, printed, errors), 2) << args.size();
        EXPECT_NE(errors.str().find("usage: kestomar-text convert IN OUT"), std::string::npos);
        EXPECT_EQ(printed.str(), "");
    }
}

TEST(Commands, MissingFilesAreReportedWithOne) {
    TempDir dir;
    std::string missing = (dir.path() / "none.txt").string();
    std::ostringstream printed, errors;
    EXPECT_EQ(runKestomarText({"show", missing}, printed, errors), 1);
    EXPECT_EQ(runKestomarText({"convert", missing, (dir.path() / "out").string()}, printed, errors),
              1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out"));
    EXPECT_NE(errors.str().find("cannot read " + missing + ": No such file or directory"),
              std::string::npos)
        << errors.str();
    std::ostringstream folderErrors;
    EXPECT_EQ(runKestomarText({"show", dir.path().string()}, printed, folderErrors), 1);
    EXPECT_EQ(folderErrors.str(),
              "kestomar-text: cannot read " + dir.path().string() + ": it is a folder\n");
}

TEST(Commands, HelpAndVersionAreAnsweredOnStandardOutputWithZero) {
    struct Case {
        const char* option;
        const char* starts;
    };
    const Case cases[] = {
        {"--help", "usage: kestomar-text convert IN OUT"},
        {"--version", "kestomar-text 1."},
    };
    for (const Case& c : cases) {
        std::ostringstream printed, errors;
        EXPECT_EQ(runKestomarText({c.option}, printed, errors), 0) << c.option;
        EXPECT_TRUE(printed.str().starts_with(c.starts)) << printed.str();
        EXPECT_TRUE(printed.str().ends_with("\n"));
        EXPECT_EQ(errors.str(), "");
        // Every line within a terminal of 80 columns.
        std::istringstream lines(printed.str());
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(Commands, ConvertWritesNothingTheGameWouldRefuseAndSaysSo) {
    struct Case {
        const char* what;
        std::string source;
        const char* outName;
        int exitCode;
        const char* said; // in what convert says; empty: nothing said
    };
    const Case cases[] = {
        {"a passage the game takes", "כותרת\nטוב[]\n", "good.txt", 0, ""},
        {"a word without its group", "כותרת\nהילד הלך.\n", "bad.txt", 1, "nothing written to"},
        {"a game file the game refuses", "title\r\n" + cp862(".םולש") + "\r\n", "bad.game", 1,
         "nothing written to"},
        {"no word to find: taken, with a warning", "כותרת\n- .\n", "empty.txt", 0,
         "warning: no word to find"},
        {"a screen file is not loaded as a passage", "שלום\n", "scr1", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        auto in = dir.write("in.txt", c.source);
        const std::string out = (dir.path() / c.outName).string();
        std::ostringstream printed, errors;
        EXPECT_EQ(runKestomarText({"convert", in.string(), out}, printed, errors), c.exitCode);
        // What is refused is not written, and nothing else is left beside it.
        EXPECT_EQ(std::filesystem::exists(out), c.exitCode == 0);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  c.exitCode == 0 ? 2 : 1);
        if (*c.said == 0) {
            EXPECT_EQ(errors.str(), "");
        } else {
            EXPECT_NE(errors.str().find(c.said), std::string::npos) << errors.str();
        }
        EXPECT_EQ(printed.str(), "");
    }
}

} // namespace
} // namespace kestomar
