// The bytes that turn what a terminal shows into a new picture: the
// changed cells only, with the cheapest cursor moves, one colour sequence
// for each change of colours, and runs of one cell repeated or, for blanks,
// erased. The writer keeps what it knows of the terminal (where its cursor
// is, which colours are set) from one update to the next, so that a typed
// letter costs a few bytes and a new screen about what the cells themselves
// need. It knows nothing of the terminal itself: it is handed pictures of
// the whole terminal and gives back bytes, so every update can be checked
// without one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar {

// One cell as the terminal shows it: a character of one column, a
// foreground 0..15 and a background 0..7 in the terminal's colour numbers.
struct TerminalCell {
    char32_t glyph = U' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool blink = false;

    [[nodiscard]] bool isBlank() const { return glyph == U' '; }
    // A blank shows nothing but its background.
    [[nodiscard]] bool looksLike(const TerminalCell& other) const {
        if (bg != other.bg || isBlank() != other.isBlank()) return false;
        return isBlank() || (glyph == other.glyph && fg == other.fg && blink == other.blink);
    }
};

// The colours a terminal has. Of sixteen, the terminal's own palette; of
// 256 or direct colour, the PC's own sixteen colours (the VGA palette) by
// the nearest of the 256 or by their RGB. Of eight, the bright foregrounds
// show as bold. Without colours, the light grey background shows as
// reverse video, any other colour of background as underlined, and a
// bright foreground as bold, so that every highlight stays seen.
enum class TerminalPalette { sixteen, eight, mono, pc256, pcDirect };

// The PC's own colour of a terminal colour number 0..15, as 0xRRGGBB.
std::uint32_t pcRgbOf(int terminalColour);
// The colour of xterm's 256 nearest to a PC colour (by a terminal colour
// number 0..15), among the 240 that do not depend on the terminal's own
// sixteen.
int pc256IndexOf(int terminalColour);

// What the terminal can do beyond moving the cursor and setting colours.
struct TerminalAbilities {
    bool eraseInColour = false; // erasing fills with the current background (bce)
    bool repeat = false;        // repeating the last character (REP), for ASCII only
    TerminalPalette palette = TerminalPalette::sixteen;
    // The terminal lays out every line by the bidirectional algorithm
    // itself, whatever the program asks (Konsole): the first cell of each
    // row is followed by a left-to-right mark and a left-to-right override,
    // which the terminal keeps with that cell, so that the row shows in
    // the order of its cells. Every cell is then written as a character,
    // never erased or repeated, since an erased cell loses them.
    bool holdsRowOrder = false;
};

// What follows the first cell of a row on a terminal that reorders its
// lines (LRM, LRO): of no width, they set the row's direction left to right
// before and inside the rest of it.
inline constexpr std::string_view rowOrderMarks = "\u200E\u202D";

// A picture of the whole terminal, row by row, and where its cursor stands.
struct TerminalPicture {
    int lines = 0;
    int columns = 0;
    std::vector<TerminalCell> cells; // lines x columns
    int cursorY = 0, cursorX = 0;    // from 0
    bool cursorVisible = false;

    [[nodiscard]] const TerminalCell& at(int y, int x) const {
        return cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) +
                     static_cast<std::size_t>(x)];
    }
};

class TerminalWriter {
  public:
    explicit TerminalWriter(TerminalAbilities abilities = {}) : abilities_(abilities) {
        // Erasing fills with a colour, which a terminal without colours has not.
        if (abilities_.palette == TerminalPalette::mono) abilities_.eraseInColour = false;
        if (abilities_.holdsRowOrder) abilities_.eraseInColour = abilities_.repeat = false;
    }

    // The bytes that turn shown into wanted; shown nullptr: what the
    // terminal shows is not known (the start, a resize), so every cell is
    // written. The writer's record of the terminal is then wanted's.
    std::string update(const TerminalPicture* shown, const TerminalPicture& wanted);

    // Someone else wrote to the terminal: its cursor is at (y, x), its
    // colours are normal, and whether the cursor shows is cursorVisible.
    void handedBack(int y, int x, bool cursorVisible);

    // The terminal changed size: where its cursor now stands is not known
    // (xterm moves it with the lines it brings back from above the screen).
    void cursorLost() { state_.y = state_.x = -1; }

  private:
    struct State {
        int y = -1, x = -1;               // the cursor, -1: not known
        int fg = -1, bg = -1, blink = -1; // the colours set, -1: not known
        int cursorShown = -1;             // -1: not known
    };

    // The changed cells written over before (nullptr: every cell).
    std::string encode(const TerminalPicture* before, const TerminalPicture& wanted,
                       State& state) const;
    void moveTo(std::string& out, State& s, int y, int x, const TerminalPicture& wanted) const;
    void setColours(std::string& out, State& s, const TerminalCell& cell) const;
    // The parameters that set a background (from the one set, -1: unknown)
    // and a foreground.
    [[nodiscard]] std::string backgroundParameters(int from, int bg) const;
    [[nodiscard]] std::string foregroundParameters(int fg) const;
    // A cell as this terminal can show it: without colours, the foreground
    // only bright or not, the background only black, light grey or other
    // (1).
    [[nodiscard]] TerminalCell asShown(const TerminalCell& cell) const;
    [[nodiscard]] TerminalPicture asShown(const TerminalPicture& picture) const;
    void writeRun(std::string& out, State& s, const TerminalPicture& wanted, int y, int x,
                  int length) const;

    TerminalAbilities abilities_;
    State state_;
};

} // namespace kestomar
