// The game screen and the passage view. Both lay the board out the same
// way (title line, "=" lines on rows 2 and 23, board line L on screen row
// L + 2) and differ in what each kind of token shows: the game screen masks
// the words to be found, the passage view writes them out in red.
#include "screens/game_screen.h"

#include "console/cp862.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/announcements.h"
#include "game/input_lines.h"
#include "passages/screen_file.h"
#include "screens/intro.h"

#include <string>
#include <string_view>

namespace kestomar {

namespace {

constexpr std::string_view ruleLine = "========================================";

// "computer : 0%"
const std::string& computerLabelText() {
    static const std::string text = cp862("0% : בשחמ");
    return text;
}
// "name of the passage :"
const std::string& passageNameText() {
    static const std::string text = cp862(" : עטקה םש");
    return text;
}
// "press any key to continue"
const std::string& pressAnyKeyText() {
    static const std::string text = cp862(" ךישמהל ידכ והשלכ שקמ שקה");
    return text;
}

// A word to be found shows its mask; "s" and "h" words were put on show by
// the display options; anything else is a punctuation token.
enum class TokenKind { toFind, shown, shownByAmpersand, punctuation };

TokenKind kindOf(const BoardToken& token) {
    switch (token.display.first()) {
    case 'x':
        return TokenKind::toFind;
    case 's':
        return TokenKind::shown;
    case 'h':
        return TokenKind::shownByAmpersand;
    default:
        return TokenKind::punctuation;
    }
}

void writeToken(Console& con, int line, const BoardToken& token, bool passageView) {
    switch (kindOf(token)) {
    case TokenKind::toFind:
        if (passageView) {
            writeAt(con, token.column, line, token.word, colourRed);
        } else {
            writeAt(con, token.column, line, token.display, colourBlack);
        }
        break;
    case TokenKind::shown:
        writeAt(con, token.column, line, token.word, colourLightGreen);
        break;
    case TokenKind::shownByAmpersand:
        writeAt(con, token.column, line, token.word, colourBrown);
        break;
    case TokenKind::punctuation:
        writeAt(con, token.column, line, token.display,
                passageView ? colourBlack : colourLightBlue);
        break;
    }
}

void drawRules(Console& con) {
    writeAt(con, 1, 2, ruleLine, colourBlack);
    writeAt(con, 1, 23, ruleLine, colourBlack);
}

void readPlayerNames(Game& game) {
    Console& con = game.console;
    // A non-empty starting text sends the first name to its own field.
    game.player1Name = "a";
    readNameLine(game, game.player1Name);
    game.player2Name.clear();
    if (game.gameMode == twoPlayers) {
        // The first prompt of the two-player text is done with; the second
        // one comes forward.
        fillCells(con, 5, 15, 35, 15, 0x74);
        fillCells(con, 5, 16, 35, 17, 0x71);
        readNameLine(game, game.player2Name);
    }
}

} // namespace

void drawGameScreen(Game& game) {
    Console& con = game.console;
    showTitleScreen(game);
    showScreenFile(game, game.gameMode == twoPlayers ? 5 : 6);
    readPlayerNames(game);

    setRegion(con, regionScreen, true);
    drawPassageHeading(game);

    ShortText<80> label(" 0%:");
    label.append(game.player1Name);
    writeAt(con, 1, 1, label, colourYellow);
    if (game.gameMode == twoPlayers) {
        ShortText<80> second("0% :");
        second.append(game.player2Name);
        writeAt(con, 31, 1, second, colourLightRed);
    } else if (game.gameMode == againstComputer) {
        writeAt(con, 31, 1, computerLabelText(), colourLightRed);
    }

    drawMaskedPassage(game);
    drawStatusLines(game, true);
}

void drawPassageHeading(Game& game) {
    Console& con = game.console;
    // The first 20 characters of the title in reading order, centred on
    // column 21.
    ShortText<40> title = game.catalog.title(game.catalog.selectedPassage);
    padText(title, 20);
    padText(title, -1);
    writeAt(con, 21 - static_cast<int>(title.length() / 2), 1, title, colourMagenta);
    drawRules(con);
}

void drawMaskedPassage(Game& game) {
    Console& con = game.console;
    setRegion(con, regionBoard, false);
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& token = game.board.token(line, slot);
            if (token.display.empty()) break;
            writeToken(con, line, token, false);
        }
    }
}

void showPassageView(Game& game) {
    Console& con = game.console;
    if (!game.passageViewStale) {
        restoreRows(con, game.passageScreenSave, 1, 25);
        return;
    }
    game.passageViewStale = false;

    setRegion(con, regionScreen, true);
    ShortText<80> heading = game.catalog.title(game.catalog.selectedPassage);
    padText(heading, 20);
    heading.append(passageNameText());
    writeAt(con, 10, 1, heading, colourMagenta);
    drawRules(con);
    writeAt(con, 8, 24, pressAnyKeyText(), colourBlack);

    setRegion(con, regionBoard, false);
    // Empty slots are passed over, not taken for the end of the line.
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& token = game.board.token(line, slot);
            if (token.column != 0) writeToken(con, line, token, true);
        }
    }
    saveRows(con, game.passageScreenSave, 1, 25);
}

} // namespace kestomar
