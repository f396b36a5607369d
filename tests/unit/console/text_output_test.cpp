// Coloured and marked-up writes, padding, frames and timed waits.
#include "console/screen_model.h"
#include "console/text_output.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::Scene;

// A scene in the 40-column play mode.
struct FortyColumns : Scene {
    // The base Scene is complete before this body runs, so the console is ready for the mode
    // switch, which also clears the screen.
    FortyColumns() { console.setTextMode(mode40x25); }
};

// A mark switches to its colour and the same mark switches back to the base colour. The background
// 7 comes from the region's attribute, so base 0 gives 0x70, "*" gives 0x7F and "$" gives 0x75.
// Twelve characters less four marks fill eight cells.
TEST(WriteMarked, MarksSwitchColoursAndAreNeverShown) {
    Scene s;
    s.console.setTextMode(mode40x25);
    setRegion(s.console, regionScreen, true);
    writeMarked(s.console, 1, 1, cp862("*Esc*-$תאצל$"), 0);
    EXPECT_EQ(s.cells(1, 1, 9), "Esc-תאצל ");
    for (int x = 1; x <= 3; ++x)
        EXPECT_EQ(s.attr(x, 1), 0x7F) << x;
    EXPECT_EQ(s.attr(4, 1), 0x70);
    for (int x = 5; x <= 8; ++x)
        EXPECT_EQ(s.attr(x, 1), 0x75) << x;
    EXPECT_EQ(s.attr(9, 1), 0x70); // eight cells only
}

// With base colour 5, "$" switches to the colour already in use, so "cd" looks like its
// neighbours. The "*" pair still works: only "f" gets 0x7F and "g" returns to 0x75.
TEST(WriteMarked, MarkOfTheBaseColourChangesNothing) {
    Scene s;
    s.console.setTextMode(mode40x25);
    setRegion(s.console, regionScreen, true);
    writeMarked(s.console, 1, 1, "ab$cd$e*f*g", 5);
    EXPECT_EQ(s.cells(1, 1, 7), "abcdefg");
    const std::uint8_t expected[] = {0x75, 0x75, 0x75, 0x75, 0x75, 0x7F, 0x75};
    for (int x = 1; x <= 7; ++x)
        EXPECT_EQ(s.attr(x, 1), expected[x - 1]) << x;
}

// With nothing to write, the call must not even move the cursor to the given position.
TEST(WriteMarked, EmptyTextLeavesTheCursor) {
    FortyColumns s;
    s.console.moveCursor(7, 3);
    writeMarked(s.console, 1, 1, "", 4);
    EXPECT_EQ(s.console.cursorColumn(), 7);
    EXPECT_EQ(s.console.cursorRow(), 3);
}

TEST(PadText, TrimsAndRightAligns) {
    struct Case {
        std::string_view text;
        int width;
        std::string_view expected;
    };
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    // A positive width gives one leading blank plus that many columns: "abc" at 5 becomes six
    // characters. Longer text loses its start, so the thirty characters keep their last twenty.
    // Trailing blanks go first. Width 0 cuts nothing and turns empty text into one blank; width -1
    // strips both ends and adds no blank.
    const Case cases[] = {
        {"abc", 5, "   abc"},
        {thirty, 20, " klmnopqrstuvwxyz0123"},
        {"abc", 20, "                  abc"},
        {"abc  ", 3, " abc"},
        {"    ", -1, ""},
        {" x ", -1, "x"},
        {"  ab  ", 0, "  ab"},
        {"", 0, " "},
    };
    for (const Case& c : cases) {
        ShortText<255> text(c.text);
        padText(text, c.width);
        EXPECT_EQ(text.view(), c.expected) << '"' << c.text << "\" width " << c.width;
    }
}

// Of the 53 characters the last 37 stay, 34 times "a" and then "bcd", behind one blank. That makes
// 38, with "bcd" at index 35.
TEST(PadText, TitleWidthGivesThirtyEightCharacters) {
    const std::string firstLine = std::string(50, 'a') + "bcd";
    ShortText<255> title(firstLine);
    padText(title, 37);
    EXPECT_EQ(title.length(), 38u);
    EXPECT_EQ(title.first(), ' ');
    EXPECT_EQ(title.view().substr(35), "bcd");
}

// The frame becomes the current window, and its bottom right corner is that window's last cell,
// where an ordinary write would wrap and scroll the frame.
TEST(DrawFrame, FillsTheWindowWithoutScrolling) {
    FortyColumns s;
    s.console.writeText("keep");
    drawFrame(s.console, 10, 10, 31, 15, 0x1E);
    WindowRect w = s.console.windowBounds();
    EXPECT_EQ(std::tuple(w.x1, w.y1, w.x2, w.y2), std::tuple(10, 10, 31, 15));
    EXPECT_EQ(s.ch(10, 10), 0xC9);
    EXPECT_EQ(s.ch(31, 10), 0xBB);
    EXPECT_EQ(s.ch(10, 15), 0xC8);
    EXPECT_EQ(s.ch(31, 15), 0xBC);
    for (int x = 11; x <= 30; ++x) {
        EXPECT_EQ(s.ch(x, 10), 0xCD);
        EXPECT_EQ(s.ch(x, 15), 0xCD);
    }
    for (int y = 11; y <= 14; ++y) {
        EXPECT_EQ(s.ch(10, y), 0xBA);
        EXPECT_EQ(s.ch(31, y), 0xBA);
        for (int x = 11; x <= 30; ++x) {
            EXPECT_EQ(s.ch(x, y), ' ');
            EXPECT_EQ(s.attr(x, y), 0x1E);
        }
    }
    EXPECT_EQ(s.attr(31, 15), 0x1E);
    EXPECT_EQ(s.cells(1, 1, 4), "keep"); // nothing scrolled
    EXPECT_EQ(s.ch(9, 10), ' ');
}

// The window call rejects the rectangle and keeps the old window, so the frame follows that one:
// its corner lands at column 40, row 24, and row 25 stays untouched.
TEST(DrawFrame, InvalidRectangleUsesThePreviousWindow) {
    FortyColumns s;
    s.console.setWindow(1, 1, 40, 24);
    drawFrame(s.console, 0, 0, 41, 25, 0x0A);
    EXPECT_EQ(s.ch(1, 1), 0xC9);
    EXPECT_EQ(s.ch(40, 24), 0xBC);
    EXPECT_EQ(s.ch(1, 25), ' ');
    EXPECT_EQ(s.attr(1, 25), 0x07);
}

TEST(Tone, SoundsForItsWholeDuration) {
    Scene s;
    tone(s.console, 262, 400);
    tone(s.console, 18, 100); // too low to sound, still takes its time
    ASSERT_EQ(s.device.tones().size(), 1u);
    EXPECT_EQ(s.device.tones()[0].hz, 262);
    EXPECT_EQ(s.device.tones()[0].durationMs, 400u);
    // Both calls advance the clock, 400 + 100, though only the first one reached the speaker.
    EXPECT_EQ(s.device.nowMs(), 500u);
    EXPECT_FALSE(s.device.soundIsOn());
}

TEST(WaitKeyOrTimeout, RunsItsFullTimeWithoutAKey) {
    Scene s;
    waitKeyOrTimeout(s.console, 10);
    // One unit of the argument lasts 900 ms, so 10 units take 9000.
    EXPECT_EQ(s.device.nowMs(), 9000u);
}

TEST(WaitKeyOrTimeout, KeyEndsItAtTheNextStepAndIsDiscarded) {
    Scene s;
    // Keys are looked for every 50 ms, so the one at 2010 is noticed at 2050. It is consumed
    // there, and the next read gets "b".
    s.device.keyAt(2010, 'a').keyAt(5000, 'b');
    waitKeyOrTimeout(s.console, 10);
    EXPECT_EQ(s.device.nowMs(), 2050u);
    EXPECT_EQ(s.console.readKey(), 'b');
}

// Had the waiting keys counted, the wait would have ended at time 0. Only "z", which arrives at
// 1000, ends it. An extended key is two bytes, and leaving its scan code behind would end the wait
// early or show up in keysLeft.
TEST(WaitKeyOrTimeout, DiscardsKeysTypedBeforeAndBothBytesOfAnExtendedKey) {
    Scene s;
    s.device.type("xy").extended(scanF1).keyAt(1000, 'z');
    waitKeyOrTimeout(s.console, 3);
    EXPECT_EQ(s.device.nowMs(), 1000u); // timing starts after the old keys are gone
    EXPECT_EQ(s.device.keysLeft(), 0u);
}

} // namespace
} // namespace kestomar
