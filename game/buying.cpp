// Buying with the board cursor: a highlight on a buyable token, moved by
// the arrows from buyable token to buyable token; Enter buys, Esc gives up.
#include "game/buying.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/matching.h"

namespace kestomar {

namespace {

constexpr std::uint8_t attrHighlight = 0x40;    // black on red
constexpr std::uint8_t attrPlain = 0x70;        // black on light grey
constexpr std::uint8_t attrBoughtLetter = 0x71; // blue on light grey

// The arguments run token, then line, while board.token takes line, then token; swapping the two
// compiles without complaint.
bool isBuyable(const Game& game, Purchase purchase, int token, int line) {
    TokenClass kind = classifyToken(game, token, line);
    if (purchase == Purchase::wholeWord) return kind == hiddenWord;
    // A one-letter word is sold here and not as a whole word. A longer word whose first letter is
    // already shown drops out of this sale but can still be bought whole.
    return kind == hiddenOneLetter ||
           (kind == hiddenWord && game.board.token(line, token).firstLetterShown == 0);
}

// The first buyable token of the line from token downwards, then from 17
// downwards; token 1 when the line has none.
std::uint8_t buyableOnLine(const Game& game, Purchase purchase, int line, int from) {
    // From slot 5 this tries 5 down to 1, and the second loop then starts again at the line's last
    // slot. A result of 1 can also mean that nothing was found, so moveBoardCursor tests it again
    // with isBuyable.
    for (int token = from; token >= 1; --token)
        if (isBuyable(game, purchase, token, line)) return static_cast<std::uint8_t>(token);
    for (int token = lineSlots; token >= 1; --token)
        if (isBuyable(game, purchase, token, line)) return static_cast<std::uint8_t>(token);
    return 1;
}

// The screen cells of the cursor on a token: the whole word when buying a
// word, the first-letter cell alone when buying a letter.
struct Span {
    int first, last, row;
};

Span spanOf(const Game& game, Purchase purchase, int token, int line) {
    const BoardToken& t = game.board.token(line, token);
    // Words are stored in screen order, left to right, so the first Hebrew letter is the last
    // character: a word of 4 letters at column 10 has it at column 13.
    const int firstLetter = t.column + static_cast<int>(t.word.length()) - 1;
    return {purchase == Purchase::wholeWord ? static_cast<int>(t.column) : firstLetter, firstLetter,
            line + 2};
}

void buyAtCursor(Game& game, Purchase purchase) {
    BoardToken& token = game.board.token(game.cursorLine, game.cursorToken);
    if (purchase == Purchase::wholeWord) {
        // Every hidden occurrence of the word goes, the chosen one included.
        const ShortText<20> word = token.word;
        // The null pointer stands where announceGuess passes a player's counter, so a bought word
        // is credited to no found count here.
        revealMatches(game, word.view(), true, nullptr, colourBlue);
    } else {
        const char letter = static_cast<char>(token.word.last());
        const int at = token.column + static_cast<int>(token.word.length()) - 1;
        // The row is the bare board line because writeAt works inside the board region set by
        // buyOnBoard; the fillCells calls use the row from spanOf, which is the line plus 2.
        writeAt(game.console, at, game.cursorLine, std::string_view(&letter, 1), colourBlue);
        token.firstLetterShown = 1;
        // The one letter was the whole word, so its answers go as well. The shown flag would not
        // be enough, since isBuyable ignores it for one-letter words.
        if (token.word.length() == 1) token.answers.clear();
    }
}

} // namespace

bool buyOnBoard(Game& game, Purchase purchase) {
    Console& console = game.console;
    setRegion(console, regionStatus, true);
    // The status region must be set before this call, which may write its message there. Once past
    // it, a buyable token exists, as moveBoardCursor expects.
    if (nothingLeftToBuy(game, purchase)) return false;

    std::string prompt = cp862("Enter - שקהו  הריחבל ");
    prompt += "\x18\x20\x19";
    prompt += cp862(" םיציחב שמתשה");
    writeAt(console, 4, 1, prompt, colourRed);
    writeAt(console, 13, 2, cp862("Esc -  האיציל"), colourBlack);
    setRegion(console, regionBoard, false);

    game.cursorLine = static_cast<std::uint8_t>(game.random(boardLines) + 1);
    game.cursorToken = static_cast<std::uint8_t>(game.random(lineSlots) + 1);
    // The random slot may hold nothing to sell. The move steps before it tests, so the slot drawn
    // is itself tried last, after a full lap of the board.
    moveBoardCursor(game, purchase, game.cursorLine, game.cursorToken, stepPreviousToken);
    highlightToken(game, purchase, game.cursorToken, game.cursorLine);

    for (;;) {
        const std::uint8_t key = readHebrewKey(console);
        if (key == keyExtended) {
            CursorStep step;
            switch (console.readKey()) {
            case scanUp:
                step = stepLineUp;
                break;
            case scanDown:
                step = stepLineDown;
                break;
            // Hebrew reads from right to left, so the right arrow goes back to the previous token
            // and the left arrow on to the next.
            case scanRight:
                step = stepPreviousToken;
                break;
            case scanLeft:
                step = stepNextToken;
                break;
            default:
                // This continues the outer key loop: the scan code is already consumed, and step,
                // still unset, is never used.
                continue;
            }
            // The highlight has to go first, because moveBoardCursor changes game.cursorLine and
            // game.cursorToken through its reference parameters and the old position is then gone.
            unhighlightToken(game, purchase, game.cursorToken, game.cursorLine);
            moveBoardCursor(game, purchase, game.cursorLine, game.cursorToken, step);
            highlightToken(game, purchase, game.cursorToken, game.cursorLine);
        } else if (key == keyEnter) {
            // Restoring the plain colours after the purchase would paint over the blue of the word
            // just revealed.
            unhighlightToken(game, purchase, game.cursorToken, game.cursorLine);
            buyAtCursor(game, purchase);
            return true;
        } else if (key == keyEscape) {
            unhighlightToken(game, purchase, game.cursorToken, game.cursorLine);
            return false;
        }
    }
}

bool nothingLeftToBuy(Game& game, Purchase purchase) {
    for (int line = 1; line <= boardLines; ++line)
        for (int token = 1; token <= lineSlots; ++token)
            if (isBuyable(game, purchase, token, line)) return false;
    if (purchase == Purchase::wholeWord) {
        writeAt(game.console, 4, 1, cp862("תולגל םילמ רתוי ןיא"), colourLightRed);
    } else {
        writeAt(game.console, 4, 1, cp862("תולגל תונושאר תויתוא רתוי ןיא"), colourLightRed);
    }
    waitKeyOrTimeout(game.console, 3);
    return true;
}

void moveBoardCursor(Game& game, Purchase purchase, std::uint8_t& line, std::uint8_t& token,
                     CursorStep step) {
    // Callers ask nothingLeftToBuy first, so a buyable token exists; the
    // bound only keeps a board without one from hanging the game.
    constexpr int allSlots = boardLines * lineSlots;
    // One pass more than there are slots, so a token step can come all the way round to where it
    // started, when that is the only token left to buy.
    for (int tries = 0; tries <= allSlots; ++tries) {
        switch (step) {
        case stepPreviousToken:
            if (token > 1) {
                --token;
            } else {
                token = lineSlots;
                line = line > 1 ? static_cast<std::uint8_t>(line - 1) : boardLines;
            }
            break;
        case stepNextToken:
            if (token < lineSlots) {
                ++token;
            } else {
                token = 1;
                line = line < boardLines ? static_cast<std::uint8_t>(line + 1) : 1;
            }
            break;
        case stepLineUp:
            line = line > 1 ? static_cast<std::uint8_t>(line - 1) : boardLines;
            // The search starts at the current slot to stay near the same column. A line with
            // nothing to sell sets token to 1, so the next line is searched from slot 1 and then
            // from its far end.
            token = buyableOnLine(game, purchase, line, token);
            break;
        case stepLineDown:
            line = line < boardLines ? static_cast<std::uint8_t>(line + 1) : 1;
            token = buyableOnLine(game, purchase, line, token);
            break;
        }
        if (isBuyable(game, purchase, token, line)) return;
    }
}

void findOnLine(Game& game, Purchase purchase) {
    // The line stays as it is, and a token that is already buyable is kept. On a line with nothing
    // to sell the cursor lands on token 1, which is not buyable.
    game.cursorToken = buyableOnLine(game, purchase, game.cursorLine, game.cursorToken);
}

void highlightToken(Game& game, Purchase purchase, int token, int line) {
    Span span = spanOf(game, purchase, token, line);
    fillCells(game.console, span.first, span.row, span.last, span.row, attrHighlight);
    // The word under the cursor, counted among the board's words line by
    // line and slot by slot.
    int index = 0;
    for (int l = 1; l <= boardLines; ++l) {
        for (int s = 1; s <= lineSlots; ++s) {
            if (l == line && s == token) {
                // The index counts the non-empty words before this one, so the board's first word
                // is 0.
                game.console.describe({.screen = ScreenKind::buying,
                                       .chosen = index,
                                       .row = span.row,
                                       .column = span.first,
                                       .width = span.last - span.first + 1,
                                       .wordsToFind = game.wordsToFind});
                return;
            }
            if (!game.board.token(l, s).word.empty()) ++index;
        }
    }
}

void unhighlightToken(Game& game, Purchase purchase, int token, int line) {
    Span span = spanOf(game, purchase, token, line);
    fillCells(game.console, span.first, span.row, span.last, span.row, attrPlain);
    // This must follow the plain fill, which also covers the first-letter cell and would otherwise
    // wipe out the blue of a bought letter.
    if (game.board.token(line, token).firstLetterShown != 0)
        fillCells(game.console, span.last, span.row, span.last, span.row, attrBoughtLetter);
}

} // namespace kestomar
