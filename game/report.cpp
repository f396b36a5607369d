// The end-of-game report: the final board until a key, then the passage's
// trailer lines, its word counts, a table of each player's counters with
// the score percentages, and the winner.
#include "game/report.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/announcements.h"
#include "game/game_files.h"
#include "game/game_result.h"
#include "game/report_labels.h"
#include "passages/text_file.h"

#include <array>
#include <string>

namespace kestomar {

namespace {

// Turns the finished game's state into the last two screens and into figures for other readers.
// showEndReport holds the final board until a key, then counts the board's words once and passes
// that one WordCounts to the screen, the console's description and the optional hook, so the three
// agree. Everything is placed relative to the region selected at the time: the table is laid out
// in the board region, the winner's line in whole-screen rows. The player columns take their
// colour from the console's current text attribute, which has to be set before they are written.
constexpr std::uint8_t colourBlinkingMagenta = blinking(colourMagenta);
constexpr std::uint8_t colourBlinkingLightRed = blinking(colourLightRed);
constexpr std::uint8_t colourBlinkingYellow = blinking(colourYellow);
constexpr std::uint8_t attrPlayer1 = 0x7E; // yellow on light grey
constexpr std::uint8_t attrPlayer2 = 0x7C; // light red on light grey
constexpr char frameVertical = '\xBA';

// An extended key arrives as two reads, keyExtended and then its scan code. The second read takes
// the scan code out, or the next wait would take it for a fresh key press.
void waitForKey(Console& console) {
    if (readHebrewKey(console) == keyExtended) console.readKey();
}

struct WordCounts {
    int total = 0;    // word tokens
    int distinct = 0; // different texts among those not shown from the start
    int exposed = 0;  // word tokens shown from the start
};

// Different word texts are collected in three lists of at most 255
// characters, each word between blanks; a word that fits in none of them
// is not counted.
WordCounts countWords(const Game& game) {
    WordCounts counts;
    // Each list starts with a blank so that its first word, like the later ones, stands between
    // two blanks.
    std::array<ShortText<255>, 3> seen{ShortText<255>(" "), ShortText<255>(" "),
                                       ShortText<255>(" ")};
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& token = game.board.token(line, slot);
            // Slots without a word, such as empty ones, count nowhere.
            if (token.word.empty()) continue;
            ++counts.total;
            // Only the flag "s" counts as exposed. Such a word is left out of the lists, so a text
            // that is exposed in one place and not in another still counts once as distinct,
            // through the other token.
            if (token.maskOrFlag == "s") {
                ++counts.exposed;
                continue;
            }
            // The blanks make this a whole-word test: " art " is not found in " cart ", though
            // "art" would be.
            const std::string spaced = " " + token.word.str() + " ";
            bool known = false;
            for (const auto& list : seen)
                known = known || list.contains(spaced);
            if (known) continue;
            for (auto& list : seen) {
                // The appended word and blank need length + 1 characters; the test asks for one
                // more. With 250 characters in a list, a word of 3 still goes in (250 + 3 + 2 =
                // 255), while a word of 4 is tried in the next list.
                if (list.length() + token.word.length() + 2 <= 255) {
                    list.append(token.word);
                    list.append(' ');
                    ++counts.distinct;
                    // One list is enough, since the lookup above searches all three; going on
                    // would store and count the word again.
                    break;
                }
            }
        }
    }
    return counts;
}

// A number right-aligned in three characters.
std::string field3(int n) {
    // 7 becomes "  7". A number of four digits is not cut and takes four cells.
    std::string text = std::to_string(n);
    while (text.size() < 3)
        text.insert(text.begin(), ' ');
    return text;
}

// A score right-aligned in three characters, with "%" behind.
std::string scoreField(WordCount foundCount, WordCount wordsToFind) {
    std::string text = scorePercentage(foundCount, wordsToFind);
    // Four cells, one more than field3, leave room for the "%" after three digits.
    while (text.size() < 4)
        text.insert(text.begin(), ' ');
    return text;
}

// Writes at a window position in the current text attribute.
void writeInAttr(Console& console, int x, int y, std::string_view text) {
    // Takes no colour of its own: the caller sets textAttr first.
    console.moveCursor(x, y);
    console.writeText(text);
}

void showTrailer(Game& game) {
    TextFile file(game.catalog.selectedPath(), passageReadLimit);
    while (!file.atEnd()) {
        // The marker line itself is consumed here, so drawing starts with the line after it. In a
        // file without a marker this loop reads to the end and nothing is drawn.
        if (file.readLine<255>().contains("^^^")) break;
    }
    for (int n = 1; n <= 3 && !file.atEnd(); ++n) {
        ShortText<255> line = file.readLine<255>();
        padText(line, 37);
        writeAt(game.console, 2, n, line, colourWhite);
    }
    file.close();
}

void showCounts(Console& console, const WordCounts& counts) {
    writeAt(console, 10, 3, cp862(reportTotalWordsLabel), colourBlack);
    writeAt(console, 10, 4, cp862(reportDifferentWordsLabel), colourBlack);
    writeAt(console, 10, 5, cp862(reportExposedWordsLabel), colourBlack);
    writeAt(console, 6, 3, field3(counts.total), colourBlack);
    writeAt(console, 6, 4, field3(counts.distinct), colourBlack);
    writeAt(console, 6, 5, field3(counts.exposed), colourBlack);
}

void showTableFrame(Console& console) {
    writeAt(console, 1, 9, std::string(40, '='), colourBlack);
    for (int row = 10; row <= 20; ++row) {
        writeAt(console, 7, row, std::string_view(&frameVertical, 1), colourRed);
        writeAt(console, 34, row, std::string_view(&frameVertical, 1), colourRed);
    }
    const std::array<std::string_view, 6> labels = {
        reportCorrectGuessesLabel, reportWrongGuessesLabel, reportBoughtWordsLabel,
        reportBoughtLettersLabel,  reportPassageViewsLabel, reportScoreLabel,
    };
    // Labels go on every second row: index 0 on row 10, index 2 on row 14, index 5 on row 20, the
    // rows showPlayerColumn uses. Their 26 characters fill columns 8 to 33, exactly between the
    // two bars.
    for (std::size_t i = 0; i < labels.size(); ++i)
        writeAt(console, 8, 10 + 2 * static_cast<int>(i), cp862(labels[i]), colourBlack);
}

// One player's column: the five counters on rows 10 to 18, the score on 20.
void showPlayerColumn(Console& console, int column, const PlayerCounts& counts,
                      WordCount foundCount, WordCount wordsToFind) {
    writeInAttr(console, column, 10, field3(counts.correctGuesses));
    writeInAttr(console, column, 12, field3(counts.wrongGuesses));
    writeInAttr(console, column, 14, field3(counts.boughtWords));
    writeInAttr(console, column, 16, field3(counts.boughtLetters));
    writeInAttr(console, column, 18, field3(counts.passageViews));
    writeInAttr(console, column, 20, scoreField(foundCount, wordsToFind));
}

// The winner is who found more words by guessing; bought words do not count.
void showTwoPlayerWinner(Game& game) {
    Console& console = game.console;
    // A tie gets no line at all.
    if (game.player1Found == game.player2Found) return;
    // Reads "well done to"; the name goes to its left, where right-to-left reading continues.
    writeAt(console, 17, 24, cp862("-ל דובכה לכ"), colourMagenta);
    if (game.player2Found > game.player1Found) {
        // The name ends in column 16, just before the text: 5 letters start at column 12, the full
        // 15 at column 2.
        writeAt(console, 17 - static_cast<int>(game.player2Name.length()), 24, game.player2Name,
                colourBlinkingLightRed);
    } else {
        writeAt(console, 17 - static_cast<int>(game.player1Name.length()), 24, game.player1Name,
                colourBlinkingYellow);
    }
}

void showComputerWinner(Game& game) {
    if (game.player1Found == game.computerFound) return;
    if (game.player1Found > game.computerFound) {
        // Reads "you beat the computer"; the other branch reads "the computer beat you".
        writeAt(game.console, 15, 24, cp862("בשחמה תא תחצינ"), colourBlinkingMagenta);
    } else {
        writeAt(game.console, 15, 24, cp862("ךתוא חצינ בשחמה"), colourBlinkingMagenta);
    }
}

ReportColumn reportColumn(const ShortText<15>& name, const PlayerCounts& counts,
                          WordCount foundCount, WordCount wordsToFind) {
    return {.name = name.str(),
            .found = foundCount,
            .percentage = scorePercentage(foundCount, wordsToFind),
            .correctGuesses = counts.correctGuesses,
            .wrongGuesses = counts.wrongGuesses,
            .boughtWords = counts.boughtWords,
            .boughtLetters = counts.boughtLetters,
            .passageViews = counts.passageViews};
}

// The report's figures as its columns write them.
ScreenDescription reportDescription(Game& game, const WordCounts& counts) {
    ScreenDescription shown{.screen = ScreenKind::report, .wordsToFind = game.wordsToFind};
    shown.totalWords = counts.total;
    shown.differentWords = counts.distinct;
    shown.exposedWords = counts.exposed;
    shown.report.push_back(
        reportColumn(game.player1Name, game.player(1), game.player1Found, game.wordsToFind));
    if (game.gameMode == twoPlayers) {
        shown.report.push_back(
            reportColumn(game.player2Name, game.player(2), game.player2Found, game.wordsToFind));
    } else if (game.gameMode == againstComputer) {
        // Only these figures are given for the computer; the other counters keep their defaults. A
        // game of any other mode has just the first player's column.
        shown.report.push_back({.computer = true,
                                .found = game.computerFound,
                                .percentage = scorePercentage(game.computerFound, game.wordsToFind),
                                .correctGuesses = game.player(2).correctGuesses});
    }
    return shown;
}

} // namespace

void showEndReport(Game& game) {
    Console& console = game.console;
    console.describe({.screen = ScreenKind::finalBoard, .wordsToFind = game.wordsToFind});
    setRegion(console, regionStatus, true);
    writeAt(console, 8, 2, cp862(" ךישמהל ידכ והשלכ שקמ שקה"), colourWhite);
    waitForKey(console); // the final board stays until then

    setRegion(console, regionBoard, true);
    const WordCounts counts = countWords(game);
    // Trailer and counts both use row 3, so the order decides which text ends on top: the counts.
    showTrailer(game);
    showCounts(console, counts);
    showTableFrame(console);

    console.textAttr = attrPlayer1;
    writeInAttr(console, 1, 8, game.player1Name.view());
    showPlayerColumn(console, 2, game.player(1), game.player1Found, game.wordsToFind);

    console.textAttr = attrPlayer2;
    if (game.gameMode == twoPlayers) {
        writeInAttr(console, 35, 8, game.player2Name.view());
        showPlayerColumn(console, 36, game.player(2), game.player2Found, game.wordsToFind);
        // The winner's row 24 is a screen row, so the region changes only after the column, whose
        // rows belong to the board region, is written.
        setRegion(console, regionScreen, false);
        showTwoPlayerWinner(game);
    } else if (game.gameMode == againstComputer) {
        // The computer's column: its guesses are kept in player 2's count.
        writeInAttr(console, 36, 8, cp862(reportComputerLabel));
        writeInAttr(console, 36, 10, field3(game.player(2).correctGuesses));
        for (int row = 12; row <= 18; row += 2)
            writeInAttr(console, 36, row, field3(0));
        writeInAttr(console, 36, 20, scoreField(game.computerFound, game.wordsToFind));
        setRegion(console, regionScreen, false);
        showComputerWinner(game);
    }

    // Replaces the final board's description once the report is fully drawn, before the hook runs
    // and the wait begins.
    console.describe(reportDescription(game, counts));
    if (game.hooks.reportShown) {
        GameResult result = resultOf(game);
        // The word counts come from the count made above, so the result carries the same numbers
        // as the screen.
        result.totalWords = counts.total;
        result.differentWords = counts.distinct;
        result.exposedWords = counts.exposed;
        game.hooks.reportShown(result);
    }
    waitForKey(console);
}

} // namespace kestomar
