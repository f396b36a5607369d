// The name line and the guess line. Both type from right to left: the cursor
// starts at the right end of the field and steps left with each accepted
// character. The text is kept in screen order, so a letter goes in front of
// it. A number reads left to right inside the right-to-left line: a digit
// typed right after a digit goes right of it, the digits typed so far in
// that run moving one cell left to make room, so 1948 typed in that order
// shows and is kept as 1948. Backspace takes back the last character typed,
// wherever it stands.
#include "game/input_lines.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/screen_model.h"
#include "console/text_output.h"

#include <array>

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

// What the editor remembers of the characters in the field, in the order
// they were typed: whether each is a digit. The digits typed in a row at the
// end of that order stand at the front of the text, first typed first.
struct Typing {
    std::array<bool, 16> digit{};
    std::size_t count = 0;

    std::size_t digitRun() const {
        std::size_t run = 0;
        while (run < count && digit[count - 1 - run])
            ++run;
        return run;
    }
    // Where (from 0) the next character goes in the text: a digit after the
    // digits of the current run, anything else in front.
    std::size_t placeFor(std::uint8_t c) const { return isDigit(c) ? digitRun() : 0; }
    // Where (from 0) the last typed character stands in the text.
    std::size_t placeOfLast() const { return count > 0 && digit[count - 1] ? digitRun() - 1 : 0; }

    static bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
};

// Writes the first count bytes of the text into the cells right of the
// cursor, where the text begins.
template <std::size_t N>
void drawFront(Console& console, const ShortText<N>& text, std::size_t count) {
    for (std::size_t i = 0; i < count && i < text.length(); ++i)
        putCell(console, cursorScreenColumn(console) + 1 + static_cast<int>(i),
                cursorScreenRow(console), static_cast<std::uint8_t>(text.view()[i]), attrTyped);
}

// Steps the cursor left and puts c where it belongs: in front of the text,
// or after the digits typed just before it.
template <std::size_t N>
void typeCharacter(Console& console, ShortText<N>& text, Typing& typing, std::uint8_t c) {
    std::size_t place = typing.placeFor(c);
    console.moveCursor(console.cursorColumn() - 1, console.cursorRow());
    text.insert(place + 1, c);
    drawFront(console, text, place + 1);
    if (typing.count < typing.digit.size()) typing.digit[typing.count++] = Typing::isDigit(c);
}

// Takes back the last typed character: the text's first cell is blanked,
// the cursor steps onto it and what stood before the removed character in
// the text moves one cell right.
template <std::size_t N> void eraseCharacter(Console& console, ShortText<N>& text, Typing& typing) {
    std::size_t place = typing.placeOfLast();
    console.moveCursor(console.cursorColumn() + 1, console.cursorRow());
    putCell(console, cursorScreenColumn(console), cursorScreenRow(console), 0, attrTyped);
    text.erase(place + 1);
    drawFront(console, text, place);
    if (typing.count > 0) --typing.count;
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
    Typing typing;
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
                eraseCharacter(console, name, typing);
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
            typing = Typing{};
        } else if (acceptedInName(key)) {
            if (name.length() >= nameLimit) {
                beep(console);
            } else {
                typeCharacter(console, name, typing, key);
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
    Typing typing;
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
                eraseCharacter(console, text, typing);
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
                typeCharacter(console, text, typing, key);
            }
        } else {
            beep(console);
        }
    }
}

} // namespace kestomar
