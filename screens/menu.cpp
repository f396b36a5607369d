// The passage menu: the catalog titles page by page with a selection bar,
// then the question whether to see the passage before the game, then the
// waiting line while the passage loads.
#include "screens/menu.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/goodbye.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kestomar {

namespace {

constexpr Colour colourTitle = colourBlue;
constexpr Colour colourLabel = colourMagenta;
constexpr std::uint8_t attrBar = 0x0F;      // white on black
constexpr std::uint8_t attrTitleRow = 0x71; // blue on light grey
constexpr std::uint8_t colourAnswerKey = blinking(colourWhite);

constexpr std::string_view ruleLine = "========================================";
// The "=" runs that stand in the page-key places when a key has no page to go to.
constexpr std::string_view previousPageRule = "=============";
constexpr std::string_view nextPageRule = "============";
constexpr int previousPageColumn = 2;
constexpr int nextPageColumn = 29;
constexpr int pageKeyRow = 23;
constexpr int firstBarColumn = 2, lastBarColumn = 39;

// "page no."
const std::string& pageLabelText() {
    static const std::string text = cp862("סמ ףד");
    return text;
}
// "choose a passage :"
const std::string& headingText() {
    static const std::string text = cp862(" : עטק רחב");
    return text;
}
// "to previous page" / "to next page"
const std::string& previousPageText() {
    static const std::string text = cp862("PgUp-םדוק ףדל");
    return text;
}
const std::string& nextPageText() {
    static const std::string text = cp862("PgDn-אבה ףדל");
    return text;
}
// "use the arrows (up, down) to choose and press Enter"
const std::string& arrowsLineText() {
    static const std::string text =
        cp862("Enter - שקהו הריחבל ") + "\x18 \x19" + cp862(" םיציחב שמתשה");
    return text;
}
// "Esc to leave"
const std::string& leaveLineText() {
    static const std::string text = cp862("Esc -  האיציל");
    return text;
}
// "do you want to see the passage before the game ?"
const std::string& previewQuestionText() {
    static const std::string text = cp862("? קחשמה ינפל עטקה תא תוארל ךנוצרב םאה");
    return text;
}
// "press (yes/no)", the two answer letters marked white
const std::string& answerKeysText() {
    static const std::string text = cp862("(*ל*/*כ*) שקה");
    return text;
}
// "please wait - loading the passage"
const std::string& waitingLineText() {
    static const std::string text = cp862(" עטקה תניעט  - השקבב ןתמה");
    return text;
}

constexpr std::uint8_t keyYes = 0x8B; // kaf, the f key
constexpr std::uint8_t keyNo = 0x8C;  // lamed, the k key

bool isPreviewAnswer(std::uint8_t k) {
    return k == 'F' || k == 'K' || k == keyYes || k == keyNo;
}

void fillBar(Game& game, const MenuState& menu, std::uint8_t attribute) {
    Console& con = game.console;
    const int screenRow = con.windowBounds().y1 - 1 + menu.menuRow;
    fillCells(con, firstBarColumn, screenRow, lastBarColumn, screenRow, attribute);
    con.moveCursor(1, menu.menuRow);
}

// The page's titles as they show, the bar on row menuRow of the page.
void describeMenu(Game& game, const MenuState& menu) {
    Console& con = game.console;
    ScreenDescription shown{.screen = ScreenKind::menu};
    for (int row = 1; row <= menu.lastMenuRow; ++row) {
        ShortText<40> title = game.catalog.title(menu.menuPage * titlesPerPage + row);
        padText(title, 37);
        padText(title, -1);
        shown.items.push_back(title.str());
    }
    shown.chosen = menu.menuRow - 1;
    shown.row = con.windowBounds().y1 - 1 + menu.menuRow;
    shown.column = firstBarColumn;
    shown.width = lastBarColumn - firstBarColumn + 1;
    con.describe(std::move(shown));
}

// Back to the first row of the page just drawn.
void showPage(Game& game, MenuState& menu) {
    drawMenuPage(game, menu);
    menu.menuRow = 1;
    highlightMenuRow(game, menu);
}

void moveBarUp(Game& game, MenuState& menu) {
    unhighlightMenuRow(game, menu);
    // On a page that ends before its first title there is no row to wrap
    // to: the bar stays on row 1 rather than leave the list.
    if (menu.menuRow == 1) {
        menu.menuRow = static_cast<std::uint8_t>(std::max<std::uint16_t>(menu.lastMenuRow, 1));
    } else {
        --menu.menuRow;
    }
    highlightMenuRow(game, menu);
}

void moveBarDown(Game& game, MenuState& menu) {
    unhighlightMenuRow(game, menu);
    menu.menuRow =
        menu.menuRow >= menu.lastMenuRow ? 1 : static_cast<std::uint8_t>(menu.menuRow + 1);
    highlightMenuRow(game, menu);
}

// The extended keys of the list: page keys and arrows; any other beeps.
void handleListKey(Game& game, MenuState& menu, std::uint8_t scan) {
    Console& con = game.console;
    switch (scan) {
    case scanPgUp:
        if (menu.menuPage == 0) {
            beep(con);
        } else {
            --menu.menuPage;
            showPage(game, menu);
        }
        break;
    case scanPgDn:
        if (menu.menuPage == menu.lastMenuPage) {
            beep(con);
        } else {
            ++menu.menuPage;
            showPage(game, menu);
        }
        break;
    case scanUp:
        moveBarUp(game, menu);
        break;
    case scanDown:
        moveBarDown(game, menu);
        break;
    default:
        beep(con);
    }
}

// The list until Enter chooses a passage; Esc leaves the program.
void pickFromList(Game& game, MenuState& menu) {
    Console& con = game.console;
    for (;;) {
        const std::uint8_t key = readHebrewKey(con);
        if (key == keyExtended) {
            handleListKey(game, menu, con.readKey());
        } else if (key == keyEnter) {
            return;
        } else if (key == keyEscape) {
            showGoodbye(game);
        } else {
            beep(con);
        }
    }
}

void askForPreview(Game& game) {
    Console& con = game.console;
    con.describe({.screen = ScreenKind::previewQuestion});
    setRegion(con, regionStatus, true);
    con.textAttr = attrPlay;
    con.clearWindow();
    writeAt(con, 3, 1, previewQuestionText(), colourLabel);
    writeMarked(con, 15, 2, answerKeysText(), colourLabel);
    // The two answer letters again, blinking.
    writeMarked(con, 16, 2, cp862("ל"), colourAnswerKey);
    writeMarked(con, 18, 2, cp862("כ"), colourAnswerKey);

    game.previewWanted = false;
    std::uint8_t k = 0;
    do {
        k = readHebrewKey(con);
        if (!isPreviewAnswer(k)) beep(con);
        if (k == keyExtended) con.readKey();
    } while (!isPreviewAnswer(k));
    game.previewWanted = k == keyYes || k == 'F';
}

} // namespace

void drawMenuPage(Game& game, MenuState& menu) {
    Console& con = game.console;
    const Catalog& catalog = game.catalog;
    int row = 1;
    for (; row <= titlesPerPage; ++row) {
        const int i = menu.menuPage * titlesPerPage + row;
        if (i > catalog.passageCount || catalog.title(i).contains(titleFiller)) {
            menu.lastMenuRow = static_cast<std::uint16_t>(row - 1);
            break;
        }
        ShortText<40> title = catalog.title(i);
        padText(title, 37);
        writeAt(con, 2, row, title, colourTitle);
        if (row == titlesPerPage) menu.lastMenuRow = titlesPerPage;
    }
    // Blank rows clear what the previous page left there, bar included.
    const std::string blanks(38, ' ');
    for (row = menu.lastMenuRow + 1; row <= titlesPerPage; ++row)
        writeAt(con, 2, row, blanks, colourTitle);

    setRegion(con, regionScreen, false);
    std::string label(1, static_cast<char>('0' + menu.menuPage + 1));
    label += " '";
    label += pageLabelText();
    writeAt(con, 3, 1, label, colourLabel);
    if (menu.menuPage != 0) {
        writeAt(con, previousPageColumn, pageKeyRow, previousPageText(), colourLabel);
    } else {
        writeAt(con, previousPageColumn, pageKeyRow, previousPageRule, colourBlack);
    }
    if (menu.menuPage != menu.lastMenuPage) {
        writeAt(con, nextPageColumn, pageKeyRow, nextPageText(), colourLabel);
    } else {
        writeAt(con, nextPageColumn, pageKeyRow, nextPageRule, colourBlack);
    }
    setRegion(con, regionBoard, false);
}

void highlightMenuRow(Game& game, const MenuState& menu) {
    fillBar(game, menu, attrBar);
    describeMenu(game, menu);
}

void unhighlightMenuRow(Game& game, const MenuState& menu) {
    fillBar(game, menu, attrTitleRow);
}

void choosePassage(Game& game) {
    Console& con = game.console;
    setRegion(con, regionScreen, true);
    writeAt(con, 25, 1, headingText(), colourLabel);
    writeAt(con, 4, 24, arrowsLineText(), colourRed);
    writeAt(con, 13, 25, leaveLineText(), colourBlack);
    writeAt(con, 1, 2, ruleLine, colourBlack);
    writeAt(con, 1, pageKeyRow, ruleLine, colourBlack);
    setRegion(con, regionBoard, false);

    MenuState menu;
    menu.lastMenuPage = static_cast<std::uint16_t>((game.catalog.passageCount - 1) / titlesPerPage);
    menu.menuPage = 0;
    showPage(game, menu);
    pickFromList(game, menu);

    game.catalog.selectedPassage =
        static_cast<std::uint8_t>(menu.menuRow + titlesPerPage * menu.menuPage);

    // Row 23 becomes an unbroken line of "=" again.
    setRegion(con, regionScreen, false);
    writeAt(con, previousPageColumn, pageKeyRow, previousPageRule, colourBlack);
    writeAt(con, nextPageColumn, pageKeyRow, nextPageRule, colourBlack);

    askForPreview(game);

    // The menu's upper part stays up while the passage loads.
    con.clearWindow();
    writeAt(con, 10, 1, waitingLineText(), colourLabel);
    con.describe({.screen = ScreenKind::loading});
}

} // namespace kestomar
