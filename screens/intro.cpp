// The intro and the title screen. The intro plays once at start-up: a burst
// of nested frames, a short tune and screen file 3 inside the frames. The
// title screen is the backdrop of the instructions, the mode choice and the
// name entry: the title word repeated around three white frames.
#include "screens/intro.h"

#include "console/cp862.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/game_files.h"

#include <string>

namespace kestomar {

namespace {

struct Note {
    std::uint16_t hz;
    std::uint16_t ms;
};

constexpr Note openingNotes[] = {{262, 400}, {330, 800}};
constexpr Note closingNotes[] = {{262, 200}, {330, 200}, {392, 400},
                                 {349, 200}, {330, 200}, {262, 400}};

template <std::size_t N> void play(Console& con, const Note (&notes)[N]) {
    for (const Note& note : notes)
        tone(con, note.hz, note.ms);
}

// The frame for step i of the burst: rectangle (i, i)-(41 - i, 25 - i). For
// i = 0 it lies off the screen, so the window stays as it was and the frame
// is drawn along that window instead. Each frame is shown as soon as it is
// drawn, for one display frame, so the burst is seen growing and shrinking.
void burstFrame(Console& con, int i, std::uint8_t attribute) {
    drawFrame(con, i, i, 41 - i, 25 - i, attribute);
    con.showFrame();
}

// The title word in storage order: the leftmost letter on the screen first.
std::string titleWord(bool eclipseMode) {
    return eclipseMode ? cp862("פוד-לגרמצ") : cp862("ינולרמת");
}

constexpr std::uint8_t attrTitleBackground = 0x77;   // light grey on light grey
constexpr std::uint8_t attrTitleFrame = 0x7F;        // white on light grey
constexpr std::uint8_t attrFirstLetterCorner = 0x7D; // light magenta on light grey
constexpr std::uint8_t attrLastLetterCorner = 0x7B;  // light cyan on light grey

// Letter j (from 1) of the word in reading order, that is word[n - j + 1].
std::string_view readingLetter(const ShortText<80>& word, int j) {
    auto n = static_cast<int>(word.length());
    return word.view().substr(static_cast<std::size_t>(n - j), 1);
}

} // namespace

void showIntro(Game& game) {
    Console& con = game.console;
    con.describe({.screen = ScreenKind::intro});
    play(con, openingNotes);
    // Growing inward in colours 0 to 10, shrinking outward again, then
    // growing inward once more in colours 9 to 15; every frame clears its
    // rectangle first.
    for (int i = 0; i <= 10; ++i)
        burstFrame(con, i, static_cast<std::uint8_t>(i));
    for (int i = 10; i >= 0; --i)
        burstFrame(con, i, static_cast<std::uint8_t>(i));
    for (int i = 0; i <= 6; ++i)
        burstFrame(con, i, static_cast<std::uint8_t>(i + 9));
    con.setWindow(8, 8, 33, 18);
    showScreenFile(game, 3);
    play(con, closingNotes);
}

void showTitleScreen(Game& game) {
    Console& con = game.console;
    game.patternText.assign(titleWord(game.eclipseMode));
    const ShortText<80>& word = game.patternText;
    const auto n = static_cast<int>(word.length());
    con.describe({.screen = ScreenKind::title});

    con.setWindow(1, 1, 40, 25);
    con.textAttr = attrTitleBackground;
    con.clearWindow();
    drawFrame(con, 1, 1, 40, 22, attrTitleFrame);
    drawFrame(con, 3, 3, 38, 6, attrTitleFrame);
    drawFrame(con, 3, 8, 38, 20, attrTitleFrame);
    con.setWindow(1, 1, 40, 25);

    // Copies of the word along rows 2, 7 and 21, one colour per copy; the
    // two upper rows start one column further right in normal mode.
    const int offset = game.eclipseMode ? 0 : 1;
    int pos = 3;
    for (int c = 9; c <= 40 / n + 8; ++c) {
        auto colour = static_cast<std::uint8_t>(c);
        writeAt(con, pos + offset, 2, word, colour);
        writeAt(con, pos + offset, 7, word, colour);
        writeAt(con, pos, 21, word, colour);
        pos += n;
    }

    // The word down column 39 in reading order, three times, stopping at
    // row 21 so the outer frame's bottom edge stays whole. Eclipse mode
    // mirrors it in column 2.
    for (int k = 0; k <= 2; ++k) {
        for (int j = 1; j <= n && n * k + j <= 20; ++j) {
            const int row = n * k + j + 1;
            writeAt(con, 39, row, readingLetter(word, j), static_cast<std::uint8_t>(9 + k));
            if (game.eclipseMode)
                writeAt(con, 2, row, readingLetter(word, j), static_cast<std::uint8_t>(13 - k));
        }
    }

    // Normal mode: column 2 carries the same letters one row higher; its
    // first letter stands beside the first copy on row 2 instead.
    if (!game.eclipseMode) {
        for (int j = 2; j <= n; ++j)
            writeAt(con, 2, j, readingLetter(word, j), 13);
        for (int k = 1; k <= 2; ++k) {
            for (int j = 1; j <= n && n * k + j <= 20; ++j)
                writeAt(con, 2, n * k + j, readingLetter(word, j),
                        static_cast<std::uint8_t>(13 - k));
        }
        putCell(con, 3, 2, word.at(static_cast<std::size_t>(n)), attrFirstLetterCorner);
        putCell(con, 2, 21, word.at(1), attrLastLetterCorner);
        putCell(con, 38, 21, word.at(1), attrLastLetterCorner);
    }

    // The word spelled out in the small frame, a letter every fourth column.
    const int e = game.eclipseMode ? 1 : 0;
    for (int i = 1; i <= n; ++i)
        writeAt(con, (i - e) * 4 + 4, 4, word.view().substr(static_cast<std::size_t>(i - 1), 1), 0);

    const auto [left, top, right, bottom] = titleScreenWindow;
    con.setWindow(left, top, right, bottom);
}

} // namespace kestomar
