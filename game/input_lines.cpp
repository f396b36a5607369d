// The name line and the guess line. Both type from right to left: the cursor
// starts at the right end of the field, each accepted character goes into
// the cell under the cursor and the cursor steps left. The text is kept in
// screen order, so each new character is put in front of it.
#include "game/input_lines.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"

namespace kestomar {

namespace {

constexpr std::uint8_t attrTyped = 0x74; // red on light grey
constexpr std::size_t nameLimit = 6;

} // namespace

bool acceptedInGuess(std::uint8_t c) {
    return isHebrewLetter(c) || c == '/' || c == '.' || c == '\'' || (c >= '0' && c <= '9');
}

namespace {

bool acceptedInName(std::uint8_t c) {
    return acceptedInGuess(c) || c == ' ';
}

// The cursor's cell in screen coordinates.
int cursorScreenColumn(const Console& console) {
    return console.windowBounds().x1 + console.cursorColumn() - 1;
}
int cursorScreenRow(const Console& console) {
    return console.windowBounds().y1 + console.cursorRow() - 1;
}

// Writes c under the cursor, steps left and puts c in front of the text.
template <std::size_t N> void typeCharacter(Console& console, ShortText<N>& text, std::uint8_t c) {
    putCell(console, cursorScreenColumn(console), cursorScreenRow(console), c, attrTyped);
    console.moveCursor(console.cursorColumn() - 1, console.cursorRow());
    text.prepend(c);
}

// Takes back the last typed character: the cell right of the cursor is
// blanked, the cursor steps onto it and the first stored byte goes.
template <std::size_t N> void eraseCharacter(Console& console, ShortText<N>& text) {
    console.moveCursor(console.cursorColumn() + 1, console.cursorRow());
    putCell(console, cursorScreenColumn(console), cursorScreenRow(console), 0, attrTyped);
    text.removeFirst();
}

void startField(Console& console, std::uint8_t region) {
    setRegion(console, region, true);
    console.moveCursor(console.windowBounds().width(), 1);
}

} // namespace

void readNameLine(Game& game, ShortText<15>& name) {
    Console& console = game.console;
    const std::uint8_t region = name.empty() ? regionName2 : regionName1;
    console.describe({.screen = ScreenKind::names, .chosen = region == regionName1 ? 1 : 2});
    startField(console, region);
    name.clear();
    for (;;) {
        showCursor(console);
        std::uint8_t key = readHebrewKey(console);
        if (key == keyExtended) {
            console.readKey();
            beep(console);
        } else if (key == keyBackspace) {
            if (name.empty()) {
                beep(console);
            } else {
                eraseCharacter(console, name);
            }
        } else if (key == keyEnter) {
            padText(name, -1);
            if (!name.empty()) {
                hideCursor(console);
                return;
            }
            // Only blanks were typed: they are gone from the name, so they
            // go from the field too, or the next letters would land left of
            // cells the name no longer holds.
            startField(console, region);
        } else if (acceptedInName(key)) {
            if (name.length() >= nameLimit) {
                beep(console);
            } else {
                typeCharacter(console, name, key);
            }
        } else {
            beep(console);
        }
    }
}

GuessAction readGuessLine(Game& game, ShortText<15>& text) {
    Console& console = game.console;
    text.clear();
    startField(console, regionGuess);
    for (;;) {
        showCursor(console);
        std::uint8_t key = readHebrewKey(console);
        if (key == keyExtended) {
            std::uint8_t scan = console.readKey();
            hideCursor(console);
            switch (scan) {
            case scanF1:
                return actionInstructions;
            case scanF2:
                return actionPassageView;
            case scanF3:
                return actionBuyLetter;
            case scanF4:
                return actionBuyWord;
            default:
                break; // other extended keys are passed over in silence
            }
        } else if (key == keyBackspace) {
            if (text.empty()) {
                beep(console);
            } else {
                eraseCharacter(console, text);
            }
        } else if (key == keyEnter) {
            padText(text, -1);
            if (!text.empty()) {
                setRegion(console, regionGuess, true);
                hideCursor(console);
                return actionGuess;
            }
        } else if (key == keyEscape) {
            hideCursor(console);
            return actionQuitPrompt;
        } else if (acceptedInGuess(key)) {
            if (text.length() >= guessLimit) {
                beep(console);
            } else {
                typeCharacter(console, text, key);
            }
        } else {
            beep(console);
        }
    }
}

} // namespace kestomar
