// The closing lines as the end-of-game report draws them, against what the
// source check and the workshop's message table tell the author of them.
#include "game/report.h"
#include "support/read_file.h"
#include "tools/source_check.h"
#include "unit/game/game_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestomar {
namespace {

using test::Keys;
using test::PlayScene;
using test::TempDir;

// 37 characters, each its own, as the third closing line (storage order).
constexpr std::string_view thirdLine = "0123456789abcdefghijklmnopqrstuvwxyzA";

// Ranges of character positions, as the warnings word them: "1 to 8, 31
// and 35 to 37"; `to` and `and` are the words of the language.
std::string rangesText(const std::vector<std::size_t>& positions, std::string_view to,
                       std::string_view andWord) {
    std::vector<std::string> ranges;
    for (std::size_t i = 0; i < positions.size();) {
        std::size_t j = i;
        while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1)
            ++j;
        ranges.push_back(i == j ? std::to_string(positions[i])
                                : std::to_string(positions[i]) + std::string(to) +
                                      std::to_string(positions[j]));
        i = j + 1;
    }
    std::string text;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        if (k > 0) text += k + 1 == ranges.size() ? andWord : ", ";
        text += ranges[k];
    }
    return text;
}

struct DrawnThirdLine {
    std::vector<std::size_t> shown;   // positions in reading order, from 1
    std::vector<std::size_t> covered; // the same, under the word count
};

// Draws the report of a passage whose third closing line is thirdLine and
// sorts that line's characters by whether they still show.
DrawnThirdLine drawnThirdLine(std::string& gameFile) {
    PlayScene s;
    TempDir dir;
    const std::string third(thirdLine);
    s.loadStory(dir, {"story", "[]רפס", "^^^", "one", "two", third});
    gameFile = test::readFile(dir.path() / "story.txt");
    Keys(s.device).then().key('a').then().key('a');
    showEndReport(s.game);
    // The window's row 3 is the screen's row 5; the line's first character
    // in reading order, its last as stored, stands in column 39.
    DrawnThirdLine drawn;
    for (std::size_t i = 1; i <= thirdLine.size(); ++i) {
        const int column = 40 - static_cast<int>(i);
        const bool shows =
            s.ch(column, 5) == static_cast<std::uint8_t>(third[thirdLine.size() - i]);
        (shows ? drawn.shown : drawn.covered).push_back(i);
    }
    return drawn;
}

TEST(ClosingLines, TheThirdLineShowsWhereTheWarningsSayItShows) {
    std::string gameFile;
    const DrawnThirdLine drawn = drawnThirdLine(gameFile);
    ASSERT_FALSE(drawn.shown.empty());
    ASSERT_FALSE(drawn.covered.empty());

    // The source check's figures.
    std::vector<std::size_t> covered;
    for (std::size_t i = 1; i <= closingLineWidth; ++i)
        if ((i >= authoring::coveredClosingFirst && i <= authoring::coveredClosingLast) ||
            (i >= authoring::countClosingFirst && i <= authoring::countClosingLast))
            covered.push_back(i);
    EXPECT_EQ(drawn.covered, covered);

    // Its warning on this very file.
    const std::vector<authoring::SourceNote> notes =
        authoring::passageWarnings(gameFile, {}, nullptr);
    auto warning = std::find_if(notes.begin(), notes.end(), [](const authoring::SourceNote& n) {
        return n.kind == authoring::warnCoveredClosing;
    });
    ASSERT_NE(warning, notes.end());
    const std::string coveredEn = "characters " + rangesText(drawn.covered, " to ", " and ");
    const std::string shownEn = "characters " + rangesText(drawn.shown, " to ", " and ");
    EXPECT_NE(warning->hint.find(coveredEn), std::string::npos) << warning->hint;
    EXPECT_NE(warning->hint.find(shownEn), std::string::npos) << warning->hint;

    // The workshop's words for the same warning, in both languages.
    const std::string table =
        test::readFile(std::string(KESTOMAR_SOURCE_DIR) + "/web/site/workshop/messages.js");
    const std::size_t at = table.find("'check.warn.coveredClosing'");
    ASSERT_NE(at, std::string::npos);
    const std::string entry = table.substr(at, table.find("\n  },", at) - at);
    EXPECT_NE(entry.find(coveredEn), std::string::npos) << entry;
    EXPECT_NE(entry.find(shownEn), std::string::npos) << entry;
    EXPECT_NE(entry.find("התווים " + rangesText(drawn.covered, " עד ", " ו־")), std::string::npos)
        << entry;
    EXPECT_NE(entry.find("התווים " + rangesText(drawn.shown, " עד ", " ו־")), std::string::npos)
        << entry;
}

TEST(ClosingLines, TheFirstTwoAreShownAsTheReportDrawsThem) {
    PlayScene s;
    TempDir dir;
    const std::string longLine = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGH";
    s.loadStory(dir, {"story", "[]רפס", "^^^", "the end  ", longLine, "third"});
    const std::string gameFile = test::readFile(dir.path() / "story.txt");
    Keys(s.device).then().key('a').then().key('a');
    showEndReport(s.game);
    const std::vector<std::string> shown = authoring::shownClosingLines(gameFile);
    ASSERT_EQ(shown.size(), authoring::closingLinesShown);
    // Right-aligned so that the last stored character stands in column 39.
    for (std::size_t n = 0; n < shown.size(); ++n) {
        const std::string& line = shown[n];
        EXPECT_EQ(s.cells(3 + static_cast<int>(n), 40 - static_cast<int>(line.size()), 39), line)
            << n;
    }
}

} // namespace
} // namespace kestomar
