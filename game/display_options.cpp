// The word display options of eclipse mode: a two-column chooser over the
// five category marks, and the showing of the chosen words on the board.
#include "game/display_options.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/game_files.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar {

namespace {

constexpr int optionCount = static_cast<int>(categoryMarks.size());

// The options window; option n stands on its row 2n - 1.
constexpr int optionsLeft = 7, optionsTop = 12, optionsRight = 33, optionsBottom = 21;
// Cursor columns in the options window: the right-hand column keeps the
// category hidden, the left-hand column shows it.
constexpr int hiddenColumn = 16;
constexpr int shownColumn = 1;

constexpr std::uint8_t attrUnderCursor = 31;   // white on blue
constexpr std::uint8_t attrLeftByCursor = 117; // magenta on light grey
constexpr std::uint8_t attrLeftByOption = 119; // light grey on light grey: invisible

constexpr Colour colourTitle = colourLightRed;
constexpr Colour colourUnderline = colourBlack;
constexpr Colour colourLegend = colourBlue;
constexpr std::uint8_t colourRefusal = blinking(colourBlue);

const std::string& titleText() {
    static const std::string text = cp862("            :םילמה תגצה תרוצ תא רחב");
    return text;
}
constexpr std::string_view underlineText = "            =======================";
// "you may choose only one option"
const std::string& refusalText() {
    static const std::string text = cp862("דבלב תחא תורשפא קר רוחבל רשפא");
    return text;
}
// The keys of the chooser as their arrow glyphs: left, up, down, right.
constexpr std::string_view legendText = "<\x1b\x18\x19\x1a>";

int optionRow(int option) {
    return 2 * option - 1;
}

void setOptionsWindow(Console& con) {
    con.setWindow(optionsLeft, optionsTop, optionsRight, optionsBottom);
}

// A second option may not be shown while one is: beep, say so on the
// bottom row for up to 9 seconds, then put the cursor back.
void refuseSecondOption(Game& game, int optionCursor) {
    Console& con = game.console;
    highlightOption(game, attrUnderCursor);
    beep(con);
    con.setWindow(7, 25, 40, 25);
    writeAt(con, 1, 1, refusalText(), colourRefusal);
    waitKeyOrTimeout(con, 10);
    con.textAttr = attrPlay;
    con.clearWindow();
    setOptionsWindow(con);
    con.moveCursor(hiddenColumn, optionRow(optionCursor));
}

// The options' names as screen file 4 writes them in the right-hand
// column (the left-hand one holds the same names), trimmed.
std::vector<std::string> optionNames(const Console& con) {
    std::vector<std::string> names;
    for (int n = 1; n <= optionCount; ++n) {
        std::string name;
        for (int column = 23; column <= 33; ++column)
            name += static_cast<char>(con.charAt(column, optionRow(n) + optionsTop - 1));
        const std::size_t first = name.find_first_not_of(' ');
        const std::size_t last = name.find_last_not_of(' ');
        names.push_back(first == std::string::npos ? std::string()
                                                   : name.substr(first, last - first + 1));
    }
    return names;
}

} // namespace

void runDisplayOptions(Game& game) {
    applyDisplayOptions(game, chooseDisplayOptions(game));
}

ShortText<30> chooseDisplayOptions(Game& game) {
    Console& con = game.console;
    std::array<bool, optionCount + 1> optionHidden{}; // from 1
    optionHidden.fill(true);
    ShortText<30> remainingMarks(categoryMarks);

    setRegion(con, regionScreen, true);
    writeAt(con, 1, 6, titleText(), colourTitle);
    writeAt(con, 1, 7, underlineText, colourUnderline);
    con.setWindow(4, 9, 37, 25);
    showScreenFile(game, 4);
    // In the window the screen file left: its bottom part when it has one.
    writeAt(con, 1, 1, legendText, colourLegend);

    setOptionsWindow(con);
    int optionCursor = 1;
    con.moveCursor(hiddenColumn, optionRow(optionCursor));
    highlightOption(game, attrUnderCursor);
    const std::vector<std::string> names = optionNames(con);

    auto moveTo = [&](int option) {
        highlightOption(game, attrLeftByCursor);
        optionCursor = option;
        con.moveCursor(optionHidden[static_cast<std::size_t>(optionCursor)] ? hiddenColumn
                                                                            : shownColumn,
                       optionRow(optionCursor));
        highlightOption(game, attrUnderCursor);
    };

    for (;;) {
        // An extended key arrives as 0, ignored, and then its scan code as
        // a key of its own: so the arrows are 72, 80, 75 and 77, and so are
        // H, P, K and M typed as text.
        ScreenDescription shown{.screen = ScreenKind::displayOptions, .items = names};
        shown.chosen = optionCursor - 1;
        shown.row = optionRow(optionCursor) + optionsTop - 1;
        shown.column = con.cursorColumn() >= 3 ? 23 : 8;
        shown.width = 11;
        for (int n = 1; n <= optionCount; ++n)
            shown.optionsShown.push_back(!optionHidden[static_cast<std::size_t>(n)]);
        con.describe(std::move(shown));
        std::uint8_t key = readHebrewKey(con);
        switch (key) {
        case scanUp:
            moveTo(optionCursor == 1 ? optionCount : optionCursor - 1);
            break;
        case scanDown:
            moveTo(optionCursor == optionCount ? 1 : optionCursor + 1);
            break;
        case keyEnter:
        case keySpace:
        case scanLeft:
        case scanRight: {
            // Every one of these keys moves the option to the other column.
            highlightOption(game, attrLeftByOption);
            auto& hidden = optionHidden[static_cast<std::size_t>(optionCursor)];
            if (con.cursorColumn() > 5) {
                int hiddenCount = 0;
                for (int n = 1; n <= optionCount; ++n)
                    hiddenCount += optionHidden[static_cast<std::size_t>(n)] ? 1 : 0;
                if (hiddenCount < optionCount) {
                    refuseSecondOption(game, optionCursor);
                } else {
                    hidden = false;
                    con.moveCursor(shownColumn, optionRow(optionCursor));
                }
            } else {
                hidden = true;
                con.moveCursor(hiddenColumn, optionRow(optionCursor));
            }
            highlightOption(game, attrUnderCursor);
            break;
        }
        case keyEscape: {
            for (int n = 1; n <= optionCount; ++n) {
                if (!optionHidden[static_cast<std::size_t>(n)]) continue;
                std::size_t at =
                    remainingMarks.find(static_cast<std::uint8_t>(categoryMarks[n - 1]));
                remainingMarks.erase(at);
            }
            ShortText<30> shownMarks;
            shownMarks.append(static_cast<std::uint8_t>(alwaysShownMark));
            shownMarks.append(remainingMarks);
            return shownMarks;
        }
        default:
            break;
        }
    }
}

void applyDisplayOptions(Game& game, ShortText<30> marks) {
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            BoardToken& token = game.board.token(line, slot);
            // Once its answers are emptied a token cannot match a later
            // mark, so "&" (the first) wins over the chosen category.
            for (std::size_t i = 1; i <= marks.length() && token.hidden(); ++i) {
                std::uint8_t mark = marks.at(i);
                if (!token.answers.contains(mark)) continue;
                token.answers.clear();
                token.maskOrFlag = mark == alwaysShownMark ? "h" : "s";
                if (!token.word.empty() && game.wordsToFind > 0) --game.wordsToFind;
            }
        }
    }
}

void highlightOption(Game& game, std::uint8_t attribute) {
    Console& con = game.console;
    int screenRow = con.cursorRow() + optionsTop - 1;
    if (con.cursorColumn() >= 3) {
        fillCells(con, 23, screenRow, 33, screenRow, attribute);
    } else {
        fillCells(con, 8, screenRow, 18, screenRow, attribute);
    }
}

} // namespace kestomar
