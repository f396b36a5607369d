// The passage view, and the board as both it and the game screen lay it
// out: title line, "=" lines on rows 2 and 23, board line L on screen row
// L + 2. The two differ in what each kind of token shows: the game screen
// masks the words to be found, the passage view writes them out in red.
#include "game/passage_view.h"

#include "console/cp862.h"
#include "console/screen_model.h"
#include "console/text_output.h"

#include <string>
#include <string_view>

namespace kestomar {

namespace {

constexpr std::string_view ruleLine = "========================================";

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
    switch (token.maskOrFlag.first()) {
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

} // namespace

void drawBoardToken(Console& con, int line, const BoardToken& token, bool passageView) {
    switch (kindOf(token)) {
    case TokenKind::toFind:
        if (passageView) {
            writeAt(con, token.column, line, token.word, colourRed);
        } else {
            writeAt(con, token.column, line, token.maskOrFlag, colourBlack);
        }
        break;
    case TokenKind::shown:
        writeAt(con, token.column, line, token.word, colourLightGreen);
        break;
    case TokenKind::shownByAmpersand:
        writeAt(con, token.column, line, token.word, colourBrown);
        break;
    case TokenKind::punctuation:
        writeAt(con, token.column, line, token.maskOrFlag,
                passageView ? colourBlack : colourLightBlue);
        break;
    }
}

void drawRuleLines(Console& con) {
    writeAt(con, 1, 2, ruleLine, colourBlack);
    writeAt(con, 1, 23, ruleLine, colourBlack);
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
    drawRuleLines(con);
    writeAt(con, 8, 24, pressAnyKeyText(), colourBlack);

    setRegion(con, regionBoard, false);
    // Empty slots are passed over, not taken for the end of the line.
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& token = game.board.token(line, slot);
            if (token.column != 0) drawBoardToken(con, line, token, true);
        }
    }
    saveRows(con, game.passageScreenSave, 1, 25);
}

} // namespace kestomar
