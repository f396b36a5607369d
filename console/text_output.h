// Coloured and marked-up writes, trimming and right-aligning, frames, tones
// and the wait that a key cuts short.
#pragma once

#include "console/console.h"
#include "console/short_text.h"

#include <cstdint>
#include <string_view>

namespace kestomar {

// setForeground(colour), moveCursor(x, y) in the window, then the text.
void writeAt(Console& console, int x, int y, std::string_view text, std::uint8_t colour);
template <std::size_t N>
void writeAt(Console& console, int x, int y, const ShortText<N>& text, std::uint8_t colour) {
    writeAt(console, x, y, text.view(), colour);
}

// Writes the text from (x, y) rightwards; the marks ~ @ # $ ^ & * | switch
// the colour (and the same colour's mark switches back to the base colour)
// and are never shown.
void writeMarked(Console& console, int x, int y, std::string_view text, std::uint8_t baseColour);
template <std::size_t N>
void writeMarked(Console& console, int x, int y, const ShortText<N>& text,
                 std::uint8_t baseColour) {
    writeMarked(console, x, y, text.view(), baseColour);
}

// The colour a mark character switches to, or -1 for an ordinary character.
int markColour(std::uint8_t c);

// Trims blanks at the right (and for width < 0 at the left) end; a positive
// width keeps the last width stored characters and right-aligns them behind
// at least one blank, giving width + 1 characters.
template <std::size_t N> void padText(ShortText<N>& text, int width) {
    while (!text.empty() && text.last() == ' ')
        text.removeLast();
    if (width < 0) {
        while (text.length() > 1 && text.first() == ' ')
            text.removeFirst();
    }
    if (width > 0) {
        while (text.length() > static_cast<std::size_t>(width))
            text.removeFirst();
    }
    while (static_cast<int>(text.length()) <= width && !text.full())
        text.prepend(' ');
}

// Makes the rectangle the window, clears it in the attribute and draws a
// double-line frame along its edge.
void drawFrame(Console& console, int x1, int y1, int x2, int y2, std::uint8_t attribute);

void tone(Console& console, std::uint16_t hz, std::uint16_t ms);

// One count of waitKeyOrTimeout, in milliseconds.
inline constexpr std::uint32_t waitCountMs = 900;

// Waits up to count x waitCountMs in 50 ms steps; a key ends the wait early
// and is discarded, as is anything typed before.
void waitKeyOrTimeout(Console& console, std::uint8_t count);

// The refusal sound: the bell character through the console.
void beep(Console& console);

} // namespace kestomar
