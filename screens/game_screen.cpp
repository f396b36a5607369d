// The game screen: the title screen with the name entry, then the names,
// the title, the score labels, the masked passage and the status lines.
#include "screens/game_screen.h"

#include "console/cp862.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/announcements.h"
#include "game/game_files.h"
#include "game/input_lines.h"
#include "game/passage_view.h"
#include "screens/intro.h"

#include <string>

namespace kestomar {

namespace {

// "computer : 0%"
const std::string& computerLabelText() {
    static const std::string text = cp862("0% : בשחמ");
    return text;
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
    drawScoreLabels(game);
    drawMaskedPassage(game);
    drawStatusLines(game, true);
}

void drawScoreLabels(Game& game) {
    Console& con = game.console;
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
}

void drawPassageHeading(Game& game) {
    Console& con = game.console;
    // The first 20 characters of the title in reading order, centred on
    // column 21.
    ShortText<40> title = game.catalog.title(game.catalog.selectedPassage);
    padText(title, 20);
    padText(title, -1);
    writeAt(con, 21 - static_cast<int>(title.length() / 2), 1, title, colourMagenta);
    drawRuleLines(con);
}

void drawMaskedPassage(Game& game) {
    Console& con = game.console;
    setRegion(con, regionBoard, false);
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& token = game.board.token(line, slot);
            if (token.maskOrFlag.empty()) break;
            drawBoardToken(con, line, token, false);
        }
    }
}

} // namespace kestomar
