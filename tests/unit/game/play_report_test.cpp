// The end-of-game report: the trailer, the word counts, the table of
// counters and scores, and the winner line.
#include "game/game_result.h"
#include "game/report.h"
#include "game_scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::Keys;
using test::PlayScene;
using test::TempDir;

// Book five times, a house, good (to be shown in its own colour) and a
// boy (to be shown from the start); four trailer lines, of which the report
// shows three.
struct ReportScene : PlayScene {
    TempDir dir;
    explicit ReportScene(std::uint8_t mode = onePlayer) {
        game.gameMode = mode;
        loadStory(dir,
                  {"story", "[]רפס []רפס []רפס", "[]רפס []רפס []תיב", "[]דלי []בוט", "^^^",
                   "the end", "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGH", "third", "fourth"});
        // The display options put two words on show.
        token(3, 1).answers.clear();
        token(3, 1).maskOrFlag.assign("h");
        token(3, 2).answers.clear();
        token(3, 2).maskOrFlag.assign("s");
        game.wordsToFind = 6;
        Keys(device).then().key('a').then().key(0).key(scanF1); // an extended key at the end
    }
};

TEST(EndReport, KeepsTheFinalBoardUntilAKeyThenShowsTheSummary) {
    ReportScene s;
    s.device.watchedRow = 3;
    showEndReport(s.game);
    EXPECT_EQ(s.device.keysLeft(), 0u);
    EXPECT_TRUE(s.device.rowShowed("xxx xxx xxx"));
    EXPECT_EQ(s.cells(25, 8, 32), " ךישמהל ידכ והשלכ שקמ שקה");
    EXPECT_EQ(s.attr(8, 25), 0x7F);
}

TEST(EndReport, ShowsThreeTrailerLinesRightAlignedAndTheWordCounts) {
    ReportScene s;
    showEndReport(s.game);
    EXPECT_EQ(s.row(3), std::string(32, ' ') + "the end ");
    // A long line keeps its last 37 characters behind one blank.
    EXPECT_EQ(s.row(4), "  " + std::string("789abcdefghijklmnopqrstuvwxyzABCDEFGH") + " ");
    // The third line shares its row with the first count.
    EXPECT_EQ(s.cells(5, 35, 39), "third");
    EXPECT_EQ(s.cells(5, 6, 8), "  8"); // every word token
    EXPECT_EQ(s.cells(6, 6, 8), "  3"); // book, house, good: the boy was shown
    EXPECT_EQ(s.cells(7, 6, 8), "  1"); // the boy
    EXPECT_EQ(s.cells(5, 10, 31), std::string(": עטקב    םילמ    כ") + "\"" + "הס");
    EXPECT_EQ(s.cells(6, 10, 31), std::string(": עטקב תונוש םילמ כ") + "\"" + "הס");
    EXPECT_EQ(s.cells(7, 10, 32), std::string(": עטקב תופושח םילמ כ") + "\"" + "הס");
    EXPECT_EQ(s.attr(10, 7), 0x70);
    EXPECT_EQ(s.row(8), std::string(40, ' '));
}

TEST(EndReport, OnePlayerHasOneColumnAndNoWinner) {
    ReportScene s;
    PlayerCounts& p1 = s.game.player(1);
    p1 = {2, 7, 1, 3, 2};
    s.game.player1Found = 5;
    showEndReport(s.game);

    EXPECT_EQ(s.row(11), std::string(40, '='));
    EXPECT_EQ(s.cells(10, 1, 3), "ינד");
    EXPECT_EQ(s.attr(1, 10), 0x7E);
    const char* values[] = {"  2", "  7", "  1", "  3", "  2"};
    const std::string labels[] = {"      ןוכנ תרתפש םילמ רפסמ", "           תיעטש םילמ רפסמ",
                                  "           תינקש םילמ רפסמ", " תינקש תונושאר תויתוא רפסמ",
                                  "רופיסה תא תיארש םימעפ רפסמ", "                     ךנויצ"};
    for (int i = 0; i < 6; ++i) {
        const int row = 12 + 2 * i;
        EXPECT_EQ(s.cells(row, 7, 34), "║" + labels[i] + "║") << row;
        EXPECT_EQ(s.attr(7, row), 0x74);
        if (i < 5) {
            EXPECT_EQ(s.cells(row, 2, 4), values[i]) << row;
        }
        EXPECT_EQ(s.cells(row, 35, 40), "      ") << row;
    }
    EXPECT_EQ(s.cells(13, 7, 34), "║" + std::string(26, ' ') + "║");
    EXPECT_EQ(s.cells(22, 2, 5), " 83%"); // 5 of 6
    EXPECT_EQ(s.attr(2, 22), 0x7E);
    EXPECT_EQ(s.row(24), std::string(40, ' '));
}

TEST(EndReport, TwoPlayersShowBothColumnsAndTheWinnerInHisColour) {
    struct Case {
        int found1, found2;
        const char* name;
        int nameColumn;
        std::uint8_t attr;
    };
    for (Case c :
         {Case{1, 4, "הנד", 14, 0xFC}, Case{4, 1, "ינד", 14, 0xFE}, Case{2, 2, nullptr, 0, 0}}) {
        ReportScene s(twoPlayers);
        s.game.player(2) = {5, 1, 0, 2, 3};
        s.game.player1Found = static_cast<std::uint8_t>(c.found1);
        s.game.player2Found = static_cast<std::uint8_t>(c.found2);
        showEndReport(s.game);

        EXPECT_EQ(s.cells(10, 35, 37), "הנד");
        EXPECT_EQ(s.attr(35, 10), 0x7C);
        EXPECT_EQ(s.cells(12, 36, 38), "  5");
        EXPECT_EQ(s.cells(20, 36, 38), "  3");
        EXPECT_EQ(s.attr(36, 12), 0x7C);
        if (c.name == nullptr) {
            EXPECT_EQ(s.row(24), std::string(40, ' '));
            continue;
        }
        EXPECT_EQ(s.cells(22, 36, 39), c.found2 == 4 ? " 67%" : " 17%");
        EXPECT_EQ(s.cells(24, 14, 27), std::string(c.name) + "-ל דובכה לכ");
        EXPECT_EQ(s.attr(14, 24), c.attr);
        EXPECT_EQ(s.attr(17, 24), 0x75);
        EXPECT_EQ(s.cells(24, 1, 13), std::string(13, ' '));
    }
}

TEST(EndReport, AgainstTheComputerShowsItsColumnAndWhoBeatWhom) {
    struct Case {
        int player, computer;
        std::string line;
    };
    for (const Case& c :
         {Case{3, 1, "בשחמה תא תחצינ"}, Case{1, 3, "ךתוא חצינ בשחמה"}, Case{2, 2, ""}}) {
        ReportScene s(againstComputer);
        s.game.player(2).correctGuesses = 4; // the computer's guesses
        s.game.player(2).wrongGuesses = 9;   // not shown for the computer
        s.game.player1Found = static_cast<std::uint8_t>(c.player);
        s.game.computerFound = static_cast<std::uint8_t>(c.computer);
        showEndReport(s.game);

        EXPECT_EQ(s.cells(10, 36, 39), "בשחמ");
        EXPECT_EQ(s.cells(12, 36, 38), "  4");
        for (int row = 14; row <= 20; row += 2)
            EXPECT_EQ(s.cells(row, 36, 38), "  0") << row;
        EXPECT_EQ(s.cells(22, 36, 39), c.computer == 3   ? " 50%"
                                       : c.computer == 1 ? " 17%"
                                                         : " 33%");
        if (c.line.empty()) {
            EXPECT_EQ(s.row(24), std::string(40, ' '));
        } else {
            EXPECT_EQ(s.cells(24, 15, 14 + static_cast<int>(cp862(c.line).size())), c.line);
            EXPECT_EQ(s.attr(15, 24), 0xF5);
        }
    }
}

// The report's description holds its figures as its columns write them.
TEST(EndReport, TheDescriptionHoldsEachColumnsFigures) {
    const struct {
        std::uint8_t mode;
        std::vector<ReportColumn> columns;
    } cases[] = {
        {onePlayer,
         {{.found = 3,
           .percentage = "50%",
           .correctGuesses = 2,
           .wrongGuesses = 1,
           .boughtWords = 1,
           .boughtLetters = 2,
           .passageViews = 3}}},
        {twoPlayers,
         {{.found = 3,
           .percentage = "50%",
           .correctGuesses = 2,
           .wrongGuesses = 1,
           .boughtWords = 1,
           .boughtLetters = 2,
           .passageViews = 3},
          {.found = 1,
           .percentage = "17%",
           .correctGuesses = 5,
           .wrongGuesses = 1,
           .boughtLetters = 2,
           .passageViews = 3}}},
        // The computer's column shows its turns alone.
        {againstComputer,
         {{.found = 3,
           .percentage = "50%",
           .correctGuesses = 2,
           .wrongGuesses = 1,
           .boughtWords = 1,
           .boughtLetters = 2,
           .passageViews = 3},
          {.computer = true, .found = 2, .percentage = "33%", .correctGuesses = 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ReportScene s(c.mode);
        s.game.player(1) = {2, 1, 1, 2, 3};
        s.game.player(2) = {5, 1, 0, 2, 3};
        s.game.player1Found = 3;
        s.game.player2Found = 1;
        s.game.computerFound = 2;
        std::vector<GameResult> told;
        s.game.hooks.reportShown = [&](const GameResult& r) { told.push_back(r); };
        showEndReport(s.game);

        const ScreenDescription& shown = s.console.described();
        EXPECT_EQ(screenKindName(shown.screen), "report");
        EXPECT_EQ(s.device.lastWaiting(), Waiting::key);
        EXPECT_EQ(shown.wordsToFind, 6);
        EXPECT_EQ(shown.totalWords, 8);
        EXPECT_EQ(shown.differentWords, 3); // book, house, good; the boy shown
        EXPECT_EQ(shown.exposedWords, 1);
        // the edition that keeps results is told the same word counts
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].totalWords, shown.totalWords);
        EXPECT_EQ(told[0].differentWords, shown.differentWords);
        EXPECT_EQ(told[0].exposedWords, shown.exposedWords);
        std::vector<ReportColumn> expected = c.columns;
        expected[0].name = s.game.player1Name.str();
        if (c.mode == twoPlayers) expected[1].name = s.game.player2Name.str();
        EXPECT_EQ(shown.report, expected);
        // The first screen of the report was the final board, waiting for a key.
        EXPECT_TRUE(s.device.waitedForKeyOn(ScreenKind::finalBoard));
    }
}

TEST(EndReport, NothingToFindScoresNoShare) {
    ReportScene s;
    s.game.wordsToFind = 0;
    showEndReport(s.game);
    EXPECT_EQ(s.cells(22, 2, 5), "  0%");
}

TEST(EndReport, APassageWithoutAnEndLineShowsNoTrailer) {
    TempDir dir;
    PlayScene s;
    s.loadStory(dir, {"story", "[]רפס", "no end line here"});
    Keys(s.device).then().key('a').then().key('a');
    showEndReport(s.game);
    EXPECT_EQ(s.cells(3, 1, 40), std::string(40, ' '));
    EXPECT_EQ(s.cells(5, 1, 5), "     ");
    EXPECT_EQ(s.cells(5, 6, 8), "  1");
}

} // namespace
} // namespace kestomar

namespace kestomar {
namespace {

// The edition that keeps results is told, as the report is drawn, exactly
// what the report shows: the passage, each column's counts and share.
TEST(EndReport, TellsTheEditionWhatTheReportShows) {
    struct Case {
        std::uint8_t mode;
        std::size_t columns;
        const char* secondShare; // the second column's share, as its cells show it
    };
    for (const Case c : {Case{onePlayer, 1, nullptr}, Case{twoPlayers, 2, " 67%"},
                         Case{againstComputer, 2, " 17%"}}) {
        ReportScene s(c.mode);
        s.game.player(1) = {2, 7, 1, 3, 2};
        s.game.player(2) = {4, 1, 0, 2, 3};
        s.game.player1Found = 5;
        s.game.player2Found = 4;
        s.game.computerFound = 1;
        s.game.player1Name.assign("ינד");
        std::vector<GameResult> told;
        s.game.hooks.reportShown = [&](const GameResult& r) {
            // told before the report's last wait: its extended key (two bytes) is still to come
            EXPECT_EQ(s.device.keysLeft(), 2u);
            told.push_back(r);
        };
        showEndReport(s.game);

        ASSERT_EQ(told.size(), 1u) << int(c.mode);
        const GameResult& r = told.front();
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.fileName, "story.txt");
        EXPECT_EQ(r.title, "story");
        EXPECT_EQ(r.wordsToFind, 6);
        ASSERT_EQ(r.players.size(), c.columns);
        EXPECT_EQ(r.players[0].name, "ינד");
        EXPECT_EQ(r.players[0].found, 5);
        EXPECT_EQ(" " + r.players[0].percentage, s.cells(22, 2, 5));
        EXPECT_EQ(r.players[0].counts.boughtWords, 1);
        EXPECT_EQ(r.players[0].counts.boughtLetters, 3);
        EXPECT_EQ(r.players[0].counts.passageViews, 2);
        if (c.secondShare == nullptr) continue;
        const PlayerResult& second = r.players[1];
        EXPECT_EQ(second.computer, c.mode == againstComputer);
        EXPECT_EQ(" " + second.percentage, c.secondShare);
        EXPECT_EQ(s.cells(22, 36, 39), c.secondShare) << int(c.mode);
        // The computer buys nothing; its guesses are the only counter it has.
        if (second.computer) {
            EXPECT_EQ(second.counts.correctGuesses, 4);
            EXPECT_EQ(second.counts.boughtLetters, 0);
        } else {
            EXPECT_EQ(second.counts.boughtLetters, 2);
        }
    }
}

} // namespace
} // namespace kestomar
