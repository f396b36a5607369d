// The terminal writer: whatever it sends, a terminal that obeys it shows
// exactly the picture asked for, with the cursor where it belongs; and it
// sends little for it.
#include "console/cp862.h"
#include "terminal/terminal_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar {
namespace {

// xterm's colours 16..255 as 0xRRGGBB: a 6 x 6 x 6 cube, then 24 greys.
int xterm256(int index) {
    // A failure is recorded and 0 returned because the ASSERT macros return without a value, which
    // a function returning int cannot do.
    if (index < 16 || index > 255) {
        ADD_FAILURE() << "colour " << index << " depends on the terminal's own palette";
        return 0;
    }
    // The greys climb by 10 a step, from 8 for number 232 to 238 for number 255.
    if (index >= 232) {
        const int level = 8 + 10 * (index - 232);
        return level << 16 | level << 8 | level;
    }
    // The offset into the cube is a three-digit number in base 6: red, green, blue. For 63 it is
    // 47, giving the digits 1, 1 and 5, so the colour is 95, 95, 255 or 0x5F5FFF.
    const int steps[6] = {0, 95, 135, 175, 215, 255};
    const int n = index - 16;
    return steps[n / 36] << 16 | steps[n / 6 % 6] << 8 | steps[n % 6];
}

// The PC's colours (the page paints the same), by terminal colour number.
constexpr int vga[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA,
                         0x00AAAA, 0xAAAAAA, 0x555555, 0xFF5555, 0x55FF55, 0xFFFF55,
                         0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

// Whether a colour the terminal shows is the PC's: exactly, or as near as
// xterm's 256 come (each channel within 10).
bool isPcColour(int shown, int terminalColour, bool exact) {
    if ((shown & 0x1000000) == 0) return false;
    const int want = vga[terminalColour & 15];
    // Channels are compared one by one so that an error in one cannot hide in another. Number 63
    // shows 0x5F5FFF where the PC has 0x5555FF: red and green are off by 10 and blue by 0, which
    // just passes as near but fails as exact.
    for (int shift : {16, 8, 0}) {
        const int d = ((shown >> shift) & 0xFF) - ((want >> shift) & 0xFF);
        if (exact ? d != 0 : (d > 10 || d < -10)) return false;
    }
    return true;
}

// A small terminal of the kind the writer writes for (xterm's behaviour):
// it obeys the sequences the writer may send and fails the test on any
// other. Colour -1 is the terminal's default, which no cell of the game
// has, so a cell written before its colours were set shows as wrong.
class Terminal {
  public:
    struct Cell {
        char32_t glyph = U'#';
        int fg = -1, bg = -1;
        bool blink = false;
        bool bold = false, reverse = false, underline = false;
        // Characters of no width written after the cell's own, kept with it
        // (as Konsole keeps them) until the cell is written or erased again.
        std::u32string zeroWidth{};
    };
    // A colour set by its number of 256 or by RGB, as 0xRRGGBB.
    static constexpr int rgbColour = 0x1000000;

    // The same seed gives the same leftovers, so a failing run can be repeated. The picture must
    // cover them all, or shows() will come across them.
    Terminal(int lines, int columns, std::uint32_t seed)
        : lines_(lines), columns_(columns),
          cells_(static_cast<std::size_t>(lines) * static_cast<std::size_t>(columns)) {
        // Whatever was there before: a scatter of characters and colours.
        std::mt19937 random(seed);
        // These colours are plain numbers without the RGB flag, so under the two PC palettes a
        // leftover cell cannot pass for a painted one.
        for (Cell& cell : cells_)
            cell =
                Cell{static_cast<char32_t>(U'a' + random() % 26), static_cast<int>(random() % 16),
                     static_cast<int>(random() % 8), random() % 2 == 0};
    }

    // Someone else wrote: colours back to the default, the cursor at (y, x).
    void handBack(int y, int x) {
        // The cells keep what they held. The test models not knowing them by giving the writer a
        // null picture, and it passes the same cursor position to handedBack().
        fg_ = bg_ = -1;
        blink_ = bold_ = reverse_ = underline_ = false;
        y_ = y;
        x_ = x;
        wrapPending_ = false;
        cursorVisible_ = false;
    }

    // Consumes the bytes from the front until none are left. No partial sequence is remembered
    // between calls, so each string must end on a whole one. A failed ASSERT leaves just the
    // function it stands in: after one in sequence() or put() the loop here goes on with the next
    // bytes.
    void feed(std::string_view bytes) {
        while (!bytes.empty()) {
            auto b = static_cast<unsigned char>(bytes.front());
            if (b == 0x1B) {
                // The shortest sequence has three bytes: the escape, the bracket and a final byte,
                // as in the one for home.
                ASSERT_GE(bytes.size(), 3u) << "a cut sequence";
                ASSERT_EQ(bytes[1], '[') << "only CSI sequences are expected";
                std::size_t end = 2;
                // Digits, semicolons and the question mark all lie below 0x40, so the first byte
                // from 0x40 to 0x7E ends the sequence. The search starts at 2 because the bracket
                // itself is in that range.
                while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E))
                    ++end;
                ASSERT_LT(end, bytes.size()) << "a sequence without its final byte";
                // For ESC [ 6 ; 11 H the final byte is at index 6: the parameters are the four
                // bytes "6;11", and seven bytes are removed.
                sequence(bytes.substr(2, end - 2), bytes[end]);
                bytes.remove_prefix(end + 1);
            } else if (b == '\b') {
                // With a wrap pending the cursor still stands on the last column, so a backspace
                // goes to the column before it, and the wrap is forgotten.
                if (x_ > 0) --x_;
                wrapPending_ = false;
                bytes.remove_prefix(1);
            } else if (b == '\r') {
                x_ = 0;
                wrapPending_ = false;
                bytes.remove_prefix(1);
            } else if (b == '\n') {
                // A line feed moves straight down and keeps the column; going to column 0 takes a
                // carriage return as well.
                ASSERT_LT(y_ + 1, lines_) << "a line end on the last line scrolls";
                ++y_;
                wrapPending_ = false;
                bytes.remove_prefix(1);
            } else {
                ASSERT_GE(b, 0x20) << "an unexpected control byte " << int(b);
                // takeUtf8 has to shorten the view itself: this branch removes nothing, and the
                // loop ends when the view is empty.
                char32_t ch = takeUtf8(bytes);
                ASSERT_NE(ch, U'\uFFFD');
                put(ch);
            }
        }
    }

    [[nodiscard]] const Cell& at(int y, int x) const {
        // Cells lie row after row: in 80 columns, (2, 9) is cell 169. Nothing checks the range, so
        // callers must stay inside the screen.
        return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(x)];
    }
    [[nodiscard]] int cursorY() const { return y_; }
    [[nodiscard]] int cursorX() const { return x_; }
    [[nodiscard]] bool cursorVisible() const { return cursorVisible_; }

  private:
    Cell& cell(int y, int x) {
        return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(x)];
    }

    void put(char32_t ch) {
        if (ch == U'\u200E' || ch == U'\u202D') {
            // Of no width: it goes with the cell written last, which at the
            // start of a row is none.
            ASSERT_TRUE(wrapPending_ || x_ > 0) << "a mark of no width with no cell before it";
            cell(y_, wrapPending_ ? x_ : x_ - 1).zeroWidth += ch;
            return;
        }
        if (wrapPending_) {
            ASSERT_LT(y_ + 1, lines_) << "a wrap from the last line scrolls";
            ++y_;
            x_ = 0;
            wrapPending_ = false;
        }
        cell(y_, x_) = Cell{ch, fg_, bg_, blink_, bold_, reverse_, underline_};
        last_ = ch;
        if (x_ + 1 < columns_)
            ++x_;
        else
            wrapPending_ = true;
    }

    // Erased cells take the colours and attributes in force, not the default, so the background
    // must be set before erasing. The end is clipped to the row, and the cursor stays where it is.
    void erase(int y, int from, int to) {
        for (int x = from; x < to && x < columns_; ++x)
            cell(y, x) = Cell{U' ', fg_, bg_, blink_, bold_, reverse_, underline_};
    }

    // Splits the parameters at the semicolons, then acts on the final byte. A missing number is
    // stored as -1: "6;11" gives 6 and 11, an empty text gives a single -1. The list therefore has
    // at least one entry, and numbers[0] may be read without a check.
    void sequence(std::string_view params, char final) {
        std::vector<int> numbers;
        bool isPrivate = !params.empty() && params.front() == '?';
        if (isPrivate) params.remove_prefix(1);
        int current = -1;
        for (char c : params) {
            if (c >= '0' && c <= '9') {
                current = (current < 0 ? 0 : current) * 10 + (c - '0');
            } else {
                ASSERT_EQ(c, ';') << "unexpected parameter text";
                numbers.push_back(current);
                current = -1;
            }
        }
        numbers.push_back(current);
        // A missing number and a zero both mean the fallback, so a bare H goes to row 1, column 1.
        auto arg = [&](std::size_t i, int fallback) {
            return i < numbers.size() && numbers[i] > 0 ? numbers[i] : fallback;
        };
        if (isPrivate) {
            ASSERT_TRUE(numbers.size() == 1 && numbers[0] == 25 && (final == 'h' || final == 'l'))
                << "only the cursor's visibility is expected";
            cursorVisible_ = final == 'h';
            return;
        }
        // Colours and erasing leave a pending wrap alone, as the cursor does not move. A repeat
        // must keep it too, because it prints through put(), which still has to wrap first. The
        // cursor moves cancel it.
        if (final != 'm' && final != 'b' && final != 'X' && final != 'K' && final != 'J')
            wrapPending_ = false;
        switch (final) {
        // Positions are sent counting from 1 and kept counting from 0: "6;11" becomes row 5,
        // column 10.
        case 'H':
            y_ = arg(0, 1) - 1;
            x_ = arg(1, 1) - 1;
            ASSERT_TRUE(y_ < lines_ && x_ < columns_);
            break;
        case 'C':
            // Sideways moves stop at the edge of the row; they neither wrap nor scroll.
            x_ = std::min(columns_ - 1, x_ + arg(0, 1));
            break;
        case 'D':
            x_ = std::max(0, x_ - arg(0, 1));
            break;
        case 'G':
            x_ = std::min(columns_ - 1, arg(0, 1) - 1);
            break;
        case 'X':
            erase(y_, x_, x_ + arg(0, 1));
            break;
        case 'K':
            // A missing number, stored as -1, and an explicit 0 both mean from the cursor to the
            // end of the line.
            ASSERT_LE(numbers[0], 0) << "only erasing to the end of the line is expected";
            erase(y_, x_, columns_);
            break;
        case 'J':
            // Clearing the screen does not move the cursor, so a writer that goes on at the top
            // left has to send it there.
            ASSERT_EQ(numbers[0], 2) << "only erasing the whole screen is expected";
            for (int y = 0; y < lines_; ++y)
                erase(y, 0, columns_);
            break;
        case 'b': {
            // As tmux: only an ASCII character is repeated.
            ASSERT_LT(last_, 0x80u) << "a repeat of a character beyond ASCII";
            // The count is of further copies: one "=" followed by a repeat of 29 fills 30 cells.
            const int count = arg(0, 1);
            for (int i = 0; i < count; ++i)
                put(last_);
            break;
        }
        case 'm':
            // The parameters act from left to right on the attributes in force, so a 0 followed by
            // a 1 clears everything and then sets bold. The loop index is moved on inside the body
            // where a colour takes several numbers.
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                const int n = numbers[i];
                if (n <= 0) {
                    fg_ = bg_ = -1;
                    blink_ = bold_ = reverse_ = underline_ = false;
                } else if (n == 38 || n == 48) {
                    int& colour = n == 38 ? fg_ : bg_;
                    ASSERT_LT(i + 1, numbers.size());
                    // The skip covers the numbers after the 38 or 48, and the loop's own step
                    // covers the code itself. Without it the 5 in "38;5;63" would be taken for
                    // blinking.
                    if (numbers[i + 1] == 5) {
                        ASSERT_LT(i + 2, numbers.size());
                        colour = rgbColour | xterm256(numbers[i + 2]);
                        i += 2;
                    } else {
                        ASSERT_EQ(numbers[i + 1], 2) << "a colour by number or by RGB";
                        ASSERT_LT(i + 4, numbers.size());
                        // "38;2;85;85;255" gives 0x5555FF with the flag bit added, which tells it
                        // from a palette number.
                        colour =
                            rgbColour | numbers[i + 2] << 16 | numbers[i + 3] << 8 | numbers[i + 4];
                        i += 4;
                    }
                } else if (n == 4 || n == 24) {
                    underline_ = n == 4;
                } else if (n == 1 || n == 22) {
                    bold_ = n == 1;
                } else if (n == 7 || n == 27) {
                    reverse_ = n == 7;
                } else if (n >= 30 && n <= 37) {
                    fg_ = n - 30;
                } else if (n >= 90 && n <= 97) {
                    // 90 to 97 are the bright colours 8 to 15, so 93 is colour 11.
                    fg_ = n - 90 + 8;
                } else if (n >= 40 && n <= 47) {
                    // Backgrounds go no further than 7, as in the pictures of these tests. A
                    // bright background code, 100 to 107, falls through to the failure below.
                    bg_ = n - 40;
                } else if (n == 5 || n == 25) {
                    blink_ = n == 5;
                } else {
                    FAIL() << "unexpected colour parameter " << n;
                }
            }
            break;
        default:
            FAIL() << "unexpected sequence ending in " << final;
        }
    }

    int lines_, columns_;
    std::vector<Cell> cells_;
    // While the assertions hold, the cursor stays within the screen, counted from 0. A wrap can be
    // pending only when x_ is the last column.
    int y_ = 0, x_ = 0;
    bool wrapPending_ = false;
    int fg_ = -1, bg_ = -1;
    bool blink_ = false, bold_ = false, reverse_ = false, underline_ = false;
    char32_t last_ = U' ';
    // Visible at the start, so for a picture without a cursor the first update has to hide it.
    bool cursorVisible_ = true;
};

// The terminal shows the picture: every cell as it looks (a blank by its
// background alone) and the cursor, when it is visible, where it belongs.
// Of eight colours a bright foreground is bold; without colours none is
// set at all, a background other than black is reverse video and a
// bright foreground bold.
// A terminal that reorders its lines keeps the row-order marks with the
// first cell of every row, and no other cell has any.
::testing::AssertionResult shows(const Terminal& t, const TerminalPicture& p,
                                 TerminalPalette palette = TerminalPalette::sixteen,
                                 bool holdsRowOrder = false) {
    for (int y = 0; y < p.lines; ++y) {
        for (int x = 0; x < p.columns; ++x) {
            const Terminal::Cell& got = t.at(y, x);
            const std::u32string marks = x == 0 && holdsRowOrder ? U"\u200E\u202D" : U"";
            if (got.zeroWidth != marks)
                return ::testing::AssertionFailure()
                       << "cell " << y << "," << x << ": " << got.zeroWidth.size()
                       << " characters of no width, wanted " << marks.size();
            const TerminalCell& want = p.at(y, x);
            bool background = false, foreground = false;
            switch (palette) {
            case TerminalPalette::sixteen:
                background = got.bg == want.bg && !got.reverse;
                foreground = got.fg == want.fg && !got.bold;
                break;
            case TerminalPalette::eight:
                background = got.bg == want.bg && !got.reverse;
                foreground = got.fg >= 0 && got.fg < 8 && got.fg + (got.bold ? 8 : 0) == want.fg;
                break;
            case TerminalPalette::mono:
                // Light grey in reverse video, another colour underlined.
                background = got.bg == -1 && got.reverse == (want.bg == 7) &&
                             got.underline == (want.bg != 0 && want.bg != 7);
                foreground = got.fg == -1 && got.bold == (want.fg >= 8);
                break;
            case TerminalPalette::pc256:
            case TerminalPalette::pcDirect: {
                const bool exact = palette == TerminalPalette::pcDirect;
                background = isPcColour(got.bg, want.bg, exact) && !got.reverse;
                foreground = isPcColour(got.fg, want.fg, exact) && !got.bold;
                break;
            }
            }
            if (palette != TerminalPalette::mono && got.underline) background = false;
            bool same = background && (got.glyph == U' ') == want.isBlank() &&
                        (want.isBlank() ||
                         (got.glyph == want.glyph && foreground && got.blink == want.blink));
            if (!same)
                return ::testing::AssertionFailure()
                       << "cell " << y << "," << x << ": glyph " << int(got.glyph) << " fg "
                       << got.fg << " bg " << got.bg << " blink " << got.blink << " bold "
                       << got.bold << " reverse " << got.reverse << ", wanted " << int(want.glyph)
                       << " fg " << int(want.fg) << " bg " << int(want.bg) << " blink "
                       << want.blink;
        }
    }
    if (t.cursorVisible() != p.cursorVisible)
        return ::testing::AssertionFailure() << "cursor visible " << t.cursorVisible();
    if (p.cursorVisible && (t.cursorY() != p.cursorY || t.cursorX() != p.cursorX))
        return ::testing::AssertionFailure() << "cursor at " << t.cursorY() << "," << t.cursorX()
                                             << ", wanted " << p.cursorY << "," << p.cursorX;
    return ::testing::AssertionSuccess();
}

TerminalPicture blankPicture(int lines, int columns, std::uint8_t bg = 0) {
    TerminalPicture p;
    p.lines = lines;
    p.columns = columns;
    p.cells.assign(static_cast<std::size_t>(lines) * static_cast<std::size_t>(columns),
                   TerminalCell{U' ', 7, bg, false});
    return p;
}

TerminalCell& cellOf(TerminalPicture& p, int y, int x) {
    return p.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.columns) +
                   static_cast<std::size_t>(x)];
}

// The next picture of a random session: a few cells, a run along a row, a
// box of one colour (a window cleared), a whole new screen, or only the
// cursor; now and then the cursor shows or hides.
void change(TerminalPicture& p, std::mt19937& random) {
    // The mix holds ASCII, which may be repeated, characters beyond it, which may not, and a
    // blank, which may be erased.
    const char32_t glyphs[] = {U'a', U'x', U' ', U'\u05D0', U'\u05EA', U'\u2550', U'\u2591', U'.'};
    auto anyCell = [&] {
        TerminalCell c;
        c.glyph = glyphs[random() % std::size(glyphs)];
        c.fg = static_cast<std::uint8_t>(random() % 16);
        c.bg = static_cast<std::uint8_t>(random() % 8);
        c.blink = random() % 5 == 0;
        return c;
    };
    const auto y = [&] { return static_cast<int>(random() % static_cast<unsigned>(p.lines)); };
    const auto x = [&] { return static_cast<int>(random() % static_cast<unsigned>(p.columns)); };
    // Four of the six outcomes change cells; 4 and 5 reach the default, so about one picture in
    // three differs by its cursor at most.
    switch (random() % 6) {
    case 0:
        for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n)
            cellOf(p, y(), x()) = anyCell();
        break;
    case 1: {
        const int row = y(), from = x();
        const TerminalCell c = anyCell();
        // The limit is drawn again for each cell, so runs mostly end well before 50, but the first
        // cell is always written. One cell in four is drawn afresh and breaks the run, which tests
        // where a repeat has to stop.
        for (int c2 = from; c2 < p.columns && c2 < from + 1 + static_cast<int>(random() % 50); ++c2)
            cellOf(p, row, c2) = random() % 4 == 0 ? anyCell() : c;
        break;
    }
    case 2: {
        const int top = y(), left = x();
        const auto bg = static_cast<std::uint8_t>(random() % 8);
        // The box is at most 8 by 30 and is cut at the edges of the picture. Its blanks get random
        // foregrounds, which must make no difference to what is shown.
        for (int r = top; r < p.lines && r < top + 8; ++r)
            for (int c = left; c < p.columns && c < left + 30; ++c)
                cellOf(p, r, c) =
                    TerminalCell{U' ', static_cast<std::uint8_t>(random() % 16), bg, false};
        break;
    }
    case 3: {
        const auto bg = static_cast<std::uint8_t>(random() % 8);
        // About a third of the cells are drawn at random and the rest are blanks on one
        // background, so clearing first may pay but much must still be written over it.
        for (TerminalCell& c : p.cells)
            c = random() % 3 == 0 ? anyCell()
                                  : TerminalCell{U' ', static_cast<std::uint8_t>(random() % 16), bg,
                                                 random() % 2 == 0};
        break;
    }
    default:
        break;
    }
    // The cursor gets a new place even when it is hidden, so a picture that shows it again usually
    // wants it somewhere else.
    p.cursorY = y();
    p.cursorX = x();
    if (random() % 4 == 0) p.cursorVisible = !p.cursorVisible;
}

TEST(TerminalWriter, EveryUpdateShowsThePictureOnEveryKindOfTerminal) {
    struct Case {
        const char* name;
        TerminalAbilities abilities;
        int lines, columns;
    };
    const Case cases[] = {
        {"moves and colours only", {false, false}, 25, 80},
        {"erasing in colour", {true, false}, 25, 80},
        {"repeating", {false, true}, 25, 80},
        {"erasing and repeating", {true, true}, 25, 80},
        {"a larger terminal", {true, true}, 31, 97},
        {"a 40-column one", {true, true}, 25, 40},
        {"eight colours", {true, true, TerminalPalette::eight}, 25, 80},
        {"eight colours, moves only", {false, false, TerminalPalette::eight}, 25, 80},
        {"no colours", {false, true, TerminalPalette::mono}, 25, 80},
        // a terminal without colours has nothing to erase in
        {"no colours, though it erases", {true, true, TerminalPalette::mono}, 25, 80},
        {"the PC's colours of 256", {true, true, TerminalPalette::pc256}, 25, 80},
        {"the PC's colours by RGB", {true, true, TerminalPalette::pcDirect}, 25, 80},
        {"the PC's colours by RGB, moves only", {false, false, TerminalPalette::pcDirect}, 25, 80},
        // Konsole: it would erase in colour and repeat, but must not.
        {"reordering its lines", {true, true, TerminalPalette::pcDirect, true}, 25, 80},
        {"reordering its lines, 40 columns", {true, true, TerminalPalette::pc256, true}, 25, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(seed);
            std::mt19937 random(seed);
            Terminal terminal(c.lines, c.columns, seed);
            TerminalWriter writer(c.abilities);
            TerminalPicture shown = blankPicture(c.lines, c.columns);
            change(shown, random);
            // What the terminal showed at the start is not known.
            terminal.feed(writer.update(nullptr, shown));
            ASSERT_TRUE(shows(terminal, shown, c.abilities.palette, c.abilities.holdsRowOrder));
            for (int step = 0; step < 60; ++step) {
                SCOPED_TRACE(step);
                TerminalPicture wanted = shown;
                change(wanted, random);
                const bool handBack = random() % 15 == 0;
                if (handBack) {
                    // ncurses drew in between: what it left is not known.
                    const int y = static_cast<int>(random() % static_cast<unsigned>(c.lines));
                    terminal.handBack(y, 0);
                    writer.handedBack(y, 0, false);
                }
                terminal.feed(writer.update(handBack ? nullptr : &shown, wanted));
                ASSERT_TRUE(
                    shows(terminal, wanted, c.abilities.palette, c.abilities.holdsRowOrder));
                shown = wanted;
            }
        }
    }
}

TEST(TerminalWriter, AnUnchangedPictureCostsNothing) {
    TerminalWriter writer({true, true});
    TerminalPicture p = blankPicture(25, 80, 7);
    p.cursorVisible = true;
    p.cursorY = 3;
    p.cursorX = 9;
    // The bytes are dropped; the call is there so that the writer knows the cursor and the colours
    // it has left behind.
    writer.update(nullptr, p);
    TerminalPicture same = p;
    // A blank's foreground does not show.
    cellOf(same, 0, 0).fg = 2;
    EXPECT_EQ(writer.update(&p, same), "");
}

// The bytes of one small update, after a first one that set the scene: the
// cursor at row 3, column 10 and the colours of a cell written there.
struct SmallUpdate {
    const char* name;
    TerminalCell before; // written at (2, 9) by the first update
    TerminalCell after;  // written at (2, 8) by the second
    std::string bytes;   // what the second update sends
};

// The first update writes (2, 9) and leaves the cursor at (2, 10). The target is (2, 8), two cells
// to the left, and two backspaces are shorter than the four bytes of a cursor-left sequence. Then
// come the colours that differ, in one sequence, and the character.
TEST(TerminalWriter, OneColourSequenceForEachChangeOfColours) {
    // Foregrounds from 8 up are sent as 90 plus the rest: 11 is 93 and 15 is 97. The blank differs
    // in foreground, background and blinking, yet only the 41 for its background is expected.
    const SmallUpdate cases[] = {
        {"same colours: the letter and nothing else",
         {U'a', 4, 7, false},
         {U'b', 4, 7, false},
         "\b\bb"},
        {"another foreground", {U'a', 4, 7, false}, {U'b', 11, 7, false}, "\b\b\x1b[93mb"},
        {"foreground and background in one sequence",
         {U'a', 4, 7, false},
         {U'b', 15, 1, false},
         "\b\b\x1b[97;41mb"},
        {"blinking on", {U'a', 4, 7, false}, {U'b', 4, 7, true}, "\b\b\x1b[5mb"},
        {"a blank needs only its background",
         {U'a', 4, 7, false},
         {U' ', 12, 1, true},
         "\b\b\x1b[41m "},
    };
    for (const SmallUpdate& c : cases) {
        // A new writer for each case, because colours left over from the one before would change
        // the bytes expected.
        TerminalWriter writer;
        TerminalPicture start = blankPicture(25, 80, 7);
        writer.update(nullptr, start);
        TerminalPicture first = start;
        cellOf(first, 2, 9) = c.before;
        writer.update(&start, first);
        // The second picture keeps the cell of the first, so (2, 8) is the one cell that differs.
        TerminalPicture second = first;
        cellOf(second, 2, 8) = c.after;
        // The cursor was left after the cell of the first update; the
        // second writes the cell to its left.
        EXPECT_EQ(writer.update(&first, second), c.bytes) << c.name;
    }
}

TEST(TerminalWriter, OnlyTheColoursTheTerminalHasAreSent) {
    struct Case {
        TerminalPalette palette;
        SmallUpdate update;
    };
    // With eight colours 12 is 4 in bold, so going from 4 to 12 sends just the 1, and from 12 to 3
    // sends 22 and 33. Without colours only the look counts: background 7 is reversed, 1 to 6 are
    // underlined and 0 is plain, so going from 1 to 4 sends nothing. A reset in front clears what
    // the new look lacks before the rest is set.
    const Case cases[] = {
        {TerminalPalette::eight,
         {"eight: bright red is red in bold",
          {U'a', 4, 7, false},
          {U'b', 12, 7, false},
          "\b\b\x1b[1mb"}},
        {TerminalPalette::eight,
         {"eight: bold, colour and background in one",
          {U'a', 4, 7, false},
          {U'b', 11, 1, false},
          "\b\b\x1b[1;33;41mb"}},
        {TerminalPalette::eight,
         {"eight: bold off", {U'a', 12, 7, false}, {U'b', 3, 7, false}, "\b\b\x1b[22;33mb"}},
        {TerminalPalette::mono,
         {"mono: bold on, reverse off, by a reset",
          {U'a', 4, 7, false},
          {U'b', 12, 0, false},
          "\b\b\x1b[0;1mb"}},
        {TerminalPalette::mono,
         {"mono: colours it cannot show change nothing",
          {U'a', 4, 7, false},
          {U'b', 5, 7, false},
          "\b\bb"}},
        {TerminalPalette::mono,
         {"mono: a highlight in red is underlined, not reversed like the grey",
          {U'a', 4, 7, false},
          {U'b', 0, 1, false},
          "\b\b\x1b[0;4mb"}},
        {TerminalPalette::mono,
         {"mono: from one highlight colour to another changes nothing",
          {U'a', 4, 1, false},
          {U'b', 4, 4, false},
          "\b\bb"}},
        {TerminalPalette::pc256,
         {"256: the PC's light blue by its nearest number",
          {U'a', 4, 7, false},
          {U'b', 12, 7, false},
          "\b\b\x1b[38;5;63mb"}},
        {TerminalPalette::pcDirect,
         {"direct: the PC's light blue by RGB",
          {U'a', 4, 7, false},
          {U'b', 12, 7, false},
          "\b\b\x1b[38;2;85;85;255mb"}},
        {TerminalPalette::pcDirect,
         {"direct: the PC's red background",
          {U'a', 4, 7, false},
          {U'b', 4, 1, false},
          "\b\b\x1b[48;2;170;0;0mb"}},
        {TerminalPalette::mono,
         {"mono: a blank on black", {U'a', 4, 7, false}, {U' ', 12, 0, true}, "\b\b\x1b[27m "}},
    };
    // The steps are those of the test before, but the palette varies, so the difference in bytes
    // comes from the colours alone.
    for (const Case& c : cases) {
        TerminalWriter writer({true, true, c.palette});
        TerminalPicture start = blankPicture(25, 80, 7);
        writer.update(nullptr, start);
        TerminalPicture first = start;
        cellOf(first, 2, 9) = c.update.before;
        writer.update(&start, first);
        TerminalPicture second = first;
        cellOf(second, 2, 8) = c.update.after;
        EXPECT_EQ(writer.update(&first, second), c.update.bytes) << c.update.name;
    }
}

TEST(TerminalWriter, RunsAreRepeatedOrErasedOnlyWhereTheTerminalCan) {
    struct Case {
        const char* name;
        TerminalAbilities abilities;
        TerminalCell cell;
        std::string run; // what a run of 30 of the cell costs after the move and colours
    };
    // The run is 30 cells. A repeat counts the copies after the first, hence 29, while an erase
    // counts all the cells, hence 30.
    const Case cases[] = {
        {"letters repeated", {false, true}, {U'=', 7, 0, false}, "=\x1b[29b"},
        {"letters written out", {false, false}, {U'=', 7, 0, false}, std::string(30, '=')},
        // tmux, among others, repeats no character beyond ASCII
        {"box drawing written out",
         {false, true},
         {U'\u2550', 7, 0, false},
         [] {
             // Built in a loop because the character takes three bytes in UTF-8, and the string
             // constructor used above repeats a single char.
             std::string run;
             for (int i = 0; i < 30; ++i)
                 run += "\u2550";
             return run;
         }()},
        {"blanks erased", {true, true}, {U' ', 7, 0, false}, "\x1b[30X"},
        {"blanks repeated when erasing is not in colour",
         {false, true},
         {U' ', 7, 0, false},
         " \x1b[29b"},
    };
    for (const Case& c : cases) {
        TerminalWriter writer(c.abilities);
        // Background 4 differs from that of every run, so all 30 cells have to be sent, blanks
        // included.
        TerminalPicture first = blankPicture(25, 80, 4);
        writer.update(nullptr, first);
        TerminalPicture second = first;
        for (int x = 10; x < 40; ++x)
            cellOf(second, 5, x) = c.cell;
        // A move, one colour sequence, the run.
        std::string bytes = writer.update(&first, second);
        // Row 5, column 10 is sent as 6;11, counted from 1. The move takes seven bytes, and a
        // second sequence must follow it directly.
        ASSERT_TRUE(bytes.starts_with("\x1b[6;11H\x1b[")) << c.name;
        ASSERT_TRUE(bytes.ends_with(c.run)) << c.name;
        // What lies between the move and the run must be the colours. The two assertions above
        // come first, as the lengths used here rely on both ends being there. No second escape and
        // a final m then prove that it is a single sequence.
        std::string colours = bytes.substr(7, bytes.size() - 7 - c.run.size());
        EXPECT_EQ(colours.find('\x1b', 1), std::string::npos) << c.name;
        EXPECT_TRUE(colours.ends_with('m')) << c.name;
    }
}

// All but one of the 2000 cells become blanks on background 7, so clearing is far shorter than
// writing them. The order is fixed: the background first, because clearing fills with it; then
// home, because clearing leaves the cursor in place; and last the foreground, which only the
// letter needs.
TEST(TerminalWriter, ANewScreenInOneBackgroundIsErasedFirst) {
    TerminalWriter writer({true, true});
    TerminalPicture first = blankPicture(25, 80, 0);
    for (int x = 0; x < 80; ++x)
        cellOf(first, 12, x) = TerminalCell{U'q', 14, 0, false};
    writer.update(nullptr, first);
    TerminalPicture second = blankPicture(25, 80, 7);
    cellOf(second, 0, 0) = TerminalCell{U'z', 4, 7, false};
    // Light grey everywhere, one letter at the top left.
    EXPECT_EQ(writer.update(&first, second), "\x1b[47m\x1b[2J\x1b[H\x1b[34mz");
}

} // namespace
} // namespace kestomar
