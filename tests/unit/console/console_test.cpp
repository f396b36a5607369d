// The console and its screen model on the in-memory device.
#include "console/screen_model.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::Scene;

// The low four bits of the colour replace the foreground and the background bits stay; blink
// follows the new colour, so it can be cleared as well as set.
TEST(SetForeground, KeepsBackgroundAndFollowsBlink) {
    struct Case {
        std::uint8_t before, colour, after;
    };
    // 20 is 16 + 4: foreground 4 with blink, so 0x77 gives 0xF4. 3 is below 16, so 0xF4 loses its
    // blink and gives 0x73. 143 is 0x8F, where bit 7 asks for blink, so 0x70 gives 0xFF.
    for (Case c :
         {Case{0x77, 5, 0x75}, Case{0x77, 20, 0xF4}, Case{0xF4, 3, 0x73}, Case{0x70, 143, 0xFF}}) {
        Scene s;
        s.console.textAttr = c.before;
        s.console.setForeground(c.colour);
        EXPECT_EQ(s.console.textAttr, c.after) << int(c.before) << " colour " << int(c.colour);
    }
}

// Eight characters fill the 4 by 2 window exactly. The wrap comes right after a character lands in
// the last column, not before the next one, so "h" alone already scrolls the window by one row.
TEST(WriteChar, WrapsAtTheWindowEdgeAndScrollsAtItsBottom) {
    Scene s;
    s.console.setTextMode(mode40x25);
    s.console.setWindow(5, 3, 8, 4); // 4 columns, 2 rows
    s.console.writeText("abcdefgh");
    // "abcd" was scrolled away by the wrap after "h" in the last cell.
    EXPECT_EQ(s.cells(3, 5, 8), "efgh");
    EXPECT_EQ(s.cells(4, 5, 8), "    ");
    // Cursor positions count from the window's corner: column 1, row 2 here is screen column 5,
    // row 4.
    EXPECT_EQ(s.console.cursorColumn(), 1);
    EXPECT_EQ(s.console.cursorRow(), 2);
    // Nothing outside the window moved.
    EXPECT_EQ(s.cells(2, 5, 8), "    ");
}

TEST(WriteChar, ControlCharacters) {
    Scene s;
    s.console.setTextMode(mode40x25);
    s.console.writeText("ab");
    // Backspace only steps back; it is the "X" that replaces "b".
    s.console.writeChar(8);
    s.console.writeChar('X');
    EXPECT_EQ(s.cells(1, 1, 3), "aX ");
    s.console.writeChar(13);
    EXPECT_EQ(s.console.cursorColumn(), 1);
    // The line feed moves down and keeps the column, which the carriage return before it had set
    // to 1.
    s.console.writeChar(10);
    EXPECT_EQ(s.console.cursorRow(), 2);
    s.console.writeChar(8); // at the left edge: stays
    EXPECT_EQ(s.console.cursorColumn(), 1);
    s.console.writeChar(7);
    EXPECT_EQ(s.device.bells(), 1);
    EXPECT_EQ(s.ch(1, 2), ' '); // the bell prints nothing
    // The second argument is a field width: the character is right-aligned after three blanks. It
    // starts at column 1 because the bell left the cursor there.
    s.console.writeChar('|', 4);
    EXPECT_EQ(s.cells(2, 1, 4), "   |");
}

TEST(PutCell, LastCellOfTheScreenDoesNotScroll) {
    Scene s;
    s.console.setTextMode(mode40x25);
    s.console.writeText("top");
    // Written through writeText, a character in this cell would wrap and scroll "top" away.
    // putCell must also leave the cursor where "top" ended, at column 4 of row 1.
    putCell(s.console, 40, 25, 'Z', 0x1E);
    EXPECT_EQ(s.ch(40, 25), 'Z');
    EXPECT_EQ(s.attr(40, 25), 0x1E);
    EXPECT_EQ(s.cells(1, 1, 3), "top");
    EXPECT_EQ(s.console.cursorColumn(), 4);
    EXPECT_EQ(s.console.cursorRow(), 1);
}

TEST(FillCells, ChangesOnlyAttributesOfTheRectangle) {
    Scene s;
    s.console.setTextMode(mode40x25);
    s.console.writeText("hello");
    fillCells(s.console, 2, 1, 2, 1, 0x4F);
    EXPECT_EQ(s.attr(2, 1), 0x4F);
    EXPECT_EQ(s.attr(1, 1), 0x07);
    EXPECT_EQ(s.attr(3, 1), 0x07);
    EXPECT_EQ(s.cells(1, 1, 5), "hello");
    // The copy holds characters and attributes of the whole screen, so the comparison would show a
    // stray change in either. Rectangles with swapped corners are left undrawn, not put in order.
    auto before = s.console.cells();
    fillCells(s.console, 5, 1, 4, 3, 0x11); // x1 > x2
    fillCells(s.console, 1, 3, 4, 2, 0x11); // y1 > y2
    EXPECT_EQ(s.console.cells(), before);
}

TEST(FillCells, LightMagentaOnMonochromeBecomesNine) {
    MemoryDevice device;
    Console mono(device, modeMonochrome);
    fillCells(mono, 1, 1, 1, 1, 13);
    // Cells are stored as character, then attribute, so index 1 is the attribute of the top left
    // cell.
    EXPECT_EQ(mono.cells()[1], 9);
    Scene colour;
    colour.console.setTextMode(mode40x25);
    fillCells(colour.console, 1, 1, 1, 1, 13);
    EXPECT_EQ(colour.attr(1, 1), 13);
}

// An image takes two bytes a cell: 40 x 25 x 2 = 2000 and 80 x 25 x 2 = 4000.
TEST(SaveRows, SizeFollowsTheModeAndRestoreRepeats) {
    Scene s;
    for (auto [mode, size] :
         {std::pair{mode40x25Mono, 2000}, {mode40x25, 2000}, {mode80x25, 4000}}) {
        s.console.setTextMode(mode);
        ScreenImage slot;
        saveRows(s.console, slot, 1, 25);
        EXPECT_EQ(slot.bytes.size(), static_cast<std::size_t>(size)) << int(mode);
    }
    s.console.setTextMode(mode40x25);
    s.console.writeText("saved");
    ScreenImage slot;
    // Saving into a used slot replaces its bytes. If it appended, the size would grow past 2000
    // here.
    for (int i = 0; i < 100; ++i)
        saveRows(s.console, slot, 1, 25);
    EXPECT_EQ(slot.bytes.size(), 2000u);
    auto saved = s.console.cells();
    for (int i = 0; i < 2; ++i) {
        // The mode switch clears the screen, so a match can only come from the restore. The second
        // round shows that restoring does not use up the slot.
        s.console.setTextMode(mode40x25);
        restoreRows(s.console, slot, 1, 25);
        EXPECT_EQ(s.console.cells(), saved);
    }
}

TEST(SetWindow, InvalidRectangleKeepsWindowAndCursor) {
    Scene s;
    s.console.setTextMode(mode40x25);
    s.console.setWindow(3, 3, 10, 10);
    // The cursor is moved off the window's corner first, so that a rejected call that sent it home
    // would be noticed.
    s.console.moveCursor(2, 2);
    // Each rectangle breaks one rule: column 0, column 41 of 40, left edge 5 right of right edge
    // 4, row 26 of 25.
    for (auto [x1, y1, x2, y2] :
         {std::tuple{0, 1, 10, 10}, {1, 1, 41, 10}, {5, 1, 4, 10}, {1, 1, 10, 26}}) {
        s.console.setWindow(x1, y1, x2, y2);
        WindowRect w = s.console.windowBounds();
        EXPECT_EQ(std::tuple(w.x1, w.y1, w.x2, w.y2), std::tuple(3, 3, 10, 10));
        EXPECT_EQ(s.console.cursorColumn(), 2);
    }
    s.console.moveCursor(9, 1); // outside the 8-column window: ignored
    EXPECT_EQ(s.console.cursorColumn(), 2);
}

TEST(SetRegion, SelectsWindowAndPlayAttribute) {
    struct Case {
        std::uint8_t region;
        int x1, y1, x2, y2;
    };
    Scene s;
    s.console.setTextMode(mode40x25);
    for (Case c : {Case{0, 1, 1, 40, 25}, Case{1, 1, 1, 40, 2}, Case{2, 1, 3, 40, 23},
                   Case{3, 1, 24, 40, 25}, Case{4, 10, 24, 25, 24}, Case{5, 30, 13, 36, 13},
                   Case{6, 30, 18, 36, 18}}) {
        // Zeroed before each call, so attrPlay can only have come from setRegion.
        s.console.textAttr = 0;
        setRegion(s.console, c.region, false);
        WindowRect w = s.console.windowBounds();
        EXPECT_EQ(std::tuple(w.x1, w.y1, w.x2, w.y2), std::tuple(c.x1, c.y1, c.x2, c.y2))
            << int(c.region);
        EXPECT_EQ(s.console.textAttr, attrPlay);
    }
    // An unlisted region number changes no window but still honours the clear flag. The cell at
    // column 29, just left of region 6, keeps the mode's 0x07.
    setRegion(s.console, 7, true); // keeps region 6, clears it
    EXPECT_EQ(s.console.windowBounds().y1, 18);
    EXPECT_EQ(s.attr(30, 18), attrPlay);
    EXPECT_EQ(s.attr(29, 18), 0x07);
}

// The cursor's scan lines depend on the adapter class: 6 to 7 in the 40-column monochrome mode,
// classed '?', but starting at 12 on the monochrome adapter, classed 'M'.
TEST(Cursor, ShapesByAdapter) {
    Scene s;
    s.console.setTextMode(mode40x25Mono);
    EXPECT_EQ(classifyAdapter(s.console), '?');
    showCursor(s.console);
    EXPECT_EQ(s.console.cursorStartLine(), 6);
    EXPECT_EQ(s.console.cursorEndLine(), 7);
    s.console.setTextMode(mode40x25);
    EXPECT_EQ(classifyAdapter(s.console), 'C');
    hideCursor(s.console);
    EXPECT_FALSE(s.console.cursorVisible());
    s.console.setTextMode(mode40x25); // a mode switch shows the cursor again
    EXPECT_TRUE(s.console.cursorVisible());
    MemoryDevice device;
    Console mono(device, modeMonochrome);
    EXPECT_EQ(classifyAdapter(mono), 'M');
    showCursor(mono);
    EXPECT_EQ(mono.cursorStartLine(), 12);
}

TEST(SetTextMode, ClearsAndResetsEverything) {
    Scene s;
    s.console.setTextMode(mode40x25);
    // Window, attribute and cursor are all taken away from their defaults, so the checks after the
    // switch can tell a reset from values that never changed.
    s.console.setWindow(2, 2, 5, 5);
    s.console.textAttr = 0x4E;
    s.console.writeText("x");
    s.console.setTextMode(mode80x25);
    EXPECT_EQ(s.console.columns(), 80);
    EXPECT_EQ(s.console.textAttr, 0x07);
    EXPECT_EQ(s.console.windowBounds().x2, 80);
    EXPECT_EQ(s.ch(3, 2), ' ');
    EXPECT_EQ(s.console.cursorColumn(), 1);
}

} // namespace
} // namespace kestomar
