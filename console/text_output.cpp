/*
 * Draws text, frames and sounds through the Console passed to each call, keeping no state between
 * calls. Colour and cursor are set on that console just before text goes out, and they stay
 * changed afterwards, as does the window a frame selects. The timed wait polls the keyboard and
 * empties it on both sides.
 */
#include "console/text_output.h"

#include "console/screen_model.h"

namespace kestomar {

namespace {

constexpr std::uint8_t frameTopLeft = 0xC9;
constexpr std::uint8_t frameTopRight = 0xBB;
constexpr std::uint8_t frameBottomLeft = 0xC8;
constexpr std::uint8_t frameBottomRight = 0xBC;
constexpr std::uint8_t frameHorizontal = 0xCD;
constexpr std::uint8_t frameVertical = 0xBA;

void discardWaitingKeys(Console& console) {
    while (console.keyPressed())
        console.readKey();
}

} // namespace

void writeAt(Console& console, int x, int y, std::string_view text, std::uint8_t colour) {
    console.setForeground(colour);
    console.moveCursor(x, y);
    console.writeText(text);
}

int markColour(std::uint8_t c) {
    // Black is colour 0 and a real result, so callers must test for a negative value, not for
    // zero.
    switch (c) {
    case '~':
        return 4;
    case '@':
        return 1;
    case '#':
        return 12;
    case '$':
        return 5;
    case '^':
        return 13;
    case '&':
        return 0;
    case '*':
        return 15;
    case '|':
        return 7;
    default:
        return -1;
    }
}

void writeMarked(Console& console, int x, int y, std::string_view text, std::uint8_t baseColour) {
    std::uint8_t current = baseColour;
    int column = x;
    for (char ch : text) {
        auto c = static_cast<std::uint8_t>(ch);
        int mark = markColour(c);
        if (mark >= 0) {
            // Marks don't nest: with base 7, "~a@b@c" shows a in 4, b in 1 and c in 7, not 4.
            current = current == mark ? baseColour : static_cast<std::uint8_t>(mark);
            continue;
        }
        // The column counts only shown characters, so marks leave no gap.
        console.moveCursor(column, y);
        console.setForeground(current);
        console.writeChar(c);
        ++column;
    }
}

void drawFrame(Console& console, int x1, int y1, int x2, int y2, std::uint8_t attribute) {
    console.setWindow(x1, y1, x2, y2);
    console.textAttr = attribute;
    console.clearWindow();
    WindowRect w = console.windowBounds();
    int width = w.width();
    int height = w.height();
    console.writeChar(frameTopLeft);
    for (int i = 0; i < width - 2; ++i)
        console.writeChar(frameHorizontal);
    console.writeChar(frameTopRight);
    for (int row = 0; row < height - 2; ++row) {
        console.writeChar(frameVertical);
        // One cell for the left edge plus a field of width - 1 fills the row exactly, so the next
        // row follows without a cursor move.
        console.writeChar(frameVertical, width - 1);
    }
    console.writeChar(frameBottomLeft);
    for (int i = 0; i < width - 2; ++i)
        console.writeChar(frameHorizontal);
    // The last corner is put straight into its cell, because writing it at the cursor could scroll
    // the window and spoil the frame.
    putCell(console, w.x2, w.y2, frameBottomRight, attribute);
}

void tone(Console& console, std::uint16_t hz, std::uint16_t ms) {
    console.startSound(hz);
    console.delayMs(ms);
    console.stopSound();
}

void waitKeyOrTimeout(Console& console, std::uint8_t count) {
    discardWaitingKeys(console);
    std::uint32_t elapsed = 0;
    // A count of 2 gives 1800 ms, or 36 steps; 0 only discards keys.
    const std::uint32_t limit = static_cast<std::uint32_t>(count) * waitCountMs;
    while (!console.keyPressed() && elapsed < limit) {
        elapsed += 50;
        console.delayMs(50);
    }
    discardWaitingKeys(console);
}

void beep(Console& console) {
    console.writeChar(7);
}

} // namespace kestomar
