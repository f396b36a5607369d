// The intro's frames and tune, and the title screen in both editions.
#include "front_fixtures.h"
#include "screens/intro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kestomar {
namespace {

using test::Scene;

constexpr std::string_view normalWord = "ינולרמת";
constexpr std::string_view eclipseWord = "פוד-לגרמצ";

constexpr std::uint8_t frameTopLeft = 0xC9, frameTopRight = 0xBB, frameBottomLeft = 0xC8,
                       frameBottomRight = 0xBC, frameHorizontal = 0xCD;

struct PlayScreen : Scene {
    explicit PlayScreen(bool eclipse = false) {
        console.setTextMode(mode40x25);
        game.eclipseMode = eclipse;
    }
};

// The title word's letters in reading order, as CP862 bytes.
std::string readingOrder(std::string_view word) {
    std::string bytes = cp862(word);
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

struct Copy {
    int column;
    std::uint8_t attribute;
};

void expectCopies(const Scene& s, int row, std::string_view word,
                  std::initializer_list<Copy> copies) {
    const int n = static_cast<int>(cp862(word).size());
    for (const Copy& copy : copies) {
        EXPECT_EQ(s.cells(row, copy.column, copy.column + n - 1), word)
            << "row " << row << " column " << copy.column;
        for (int c = copy.column; c < copy.column + n; ++c)
            EXPECT_EQ(s.attr(c, row), copy.attribute) << "row " << row << " column " << c;
    }
}

struct ColumnRun {
    int firstRow, lastRow;
    std::uint8_t attribute;
};

// Column col holds the word in reading order from row firstLetterRow on,
// the letter of row r being reading letter (r - firstLetterRow) mod n.
void expectLetterColumn(const Scene& s, int col, int firstLetterRow, std::string_view word,
                        std::initializer_list<ColumnRun> runs) {
    const std::string letters = readingOrder(word);
    for (const ColumnRun& run : runs) {
        for (int r = run.firstRow; r <= run.lastRow; ++r) {
            const auto at = static_cast<std::size_t>(r - firstLetterRow) % letters.size();
            EXPECT_EQ(s.ch(col, r), static_cast<std::uint8_t>(letters[at]))
                << "column " << col << " row " << r;
            EXPECT_EQ(s.attr(col, r), run.attribute) << "column " << col << " row " << r;
        }
    }
}

void expectFrame(const Scene& s, int x1, int y1, int x2, int y2, std::uint8_t attribute) {
    const struct {
        int x, y;
        std::uint8_t ch;
    } corners[] = {{x1, y1, frameTopLeft},
                   {x2, y1, frameTopRight},
                   {x1, y2, frameBottomLeft},
                   {x2, y2, frameBottomRight}};
    for (const auto& corner : corners) {
        EXPECT_EQ(s.ch(corner.x, corner.y), corner.ch) << corner.x << "," << corner.y;
        EXPECT_EQ(s.attr(corner.x, corner.y), attribute) << corner.x << "," << corner.y;
    }
}

TEST(TitleScreen, NormalModeWordCopiesAndCorners) {
    PlayScreen s;
    showTitleScreen(s.game);

    expectFrame(s, 1, 1, 40, 22, 0x7F);
    expectFrame(s, 3, 3, 38, 6, 0x7F);
    expectFrame(s, 3, 8, 38, 20, 0x7F);
    for (int row : {2, 7})
        expectCopies(s, row, normalWord,
                     {{4, 0x79}, {11, 0x7A}, {18, 0x7B}, {25, 0x7C}, {32, 0x7D}});
    expectCopies(s, 21, normalWord, {{3, 0x79}, {10, 0x7A}, {17, 0x7B}, {24, 0x7C}, {31, 0x7D}});

    expectLetterColumn(s, 39, 2, normalWord, {{2, 8, 0x79}, {9, 15, 0x7A}, {16, 21, 0x7B}});
    // Column 2 is column 39 moved up a row; its first letter went to column 3.
    expectLetterColumn(s, 2, 1, normalWord, {{2, 7, 0x7D}, {8, 14, 0x7C}, {15, 20, 0x7B}});
    const std::string letters = readingOrder(normalWord);
    EXPECT_EQ(s.ch(3, 2), static_cast<std::uint8_t>(letters.front())); // first in reading order
    EXPECT_EQ(s.attr(3, 2), 0x7D);
    for (int col : {2, 38}) {
        EXPECT_EQ(s.ch(col, 21), static_cast<std::uint8_t>(letters.back())) << col;
        EXPECT_EQ(s.attr(col, 21), 0x7B) << col;
    }

    // The word spelled out in the small frame, every fourth column, black.
    const std::string stored = cp862(normalWord);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s.ch(8 + 4 * i, 4), static_cast<std::uint8_t>(stored[i])) << i;
        EXPECT_EQ(s.attr(8 + 4 * i, 4), 0x70) << i;
    }
    EXPECT_EQ(s.ch(7, 4), ' ');
}

TEST(TitleScreen, EclipseModeMirrorsTheColumnsAndHasNoCorners) {
    PlayScreen s(true);
    showTitleScreen(s.game);

    for (int row : {2, 7, 21})
        expectCopies(s, row, eclipseWord, {{3, 0x79}, {12, 0x7A}, {21, 0x7B}, {30, 0x7C}});
    expectLetterColumn(s, 39, 2, eclipseWord, {{2, 10, 0x79}, {11, 19, 0x7A}, {20, 21, 0x7B}});
    expectLetterColumn(s, 2, 2, eclipseWord, {{2, 10, 0x7D}, {11, 19, 0x7C}, {20, 21, 0x7B}});
    // Column 3 of row 2 is the first copy's first stored letter, not a corner.
    EXPECT_EQ(s.ch(3, 2), static_cast<std::uint8_t>(cp862(eclipseWord).front()));
    EXPECT_EQ(s.attr(3, 2), 0x79);

    const std::string stored = cp862(eclipseWord);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(s.ch(4 + 4 * i, 4), static_cast<std::uint8_t>(stored[i])) << i;
}

TEST(TitleScreen, LetterColumnsLeaveTheOuterFrameWhole) {
    for (bool eclipse : {false, true}) {
        PlayScreen s(eclipse);
        showTitleScreen(s.game);
        EXPECT_EQ(s.ch(1, 22), frameBottomLeft) << eclipse;
        EXPECT_EQ(s.ch(40, 22), frameBottomRight) << eclipse;
        for (int c = 2; c <= 39; ++c) {
            EXPECT_EQ(s.ch(c, 22), frameHorizontal) << eclipse << " column " << c;
            EXPECT_EQ(s.attr(c, 22), 0x7F) << eclipse << " column " << c;
        }
        // Below the outer frame only the light grey background.
        for (int r = 23; r <= 25; ++r)
            EXPECT_EQ(s.row(r), std::string(40, ' ')) << eclipse << " row " << r;
        EXPECT_EQ(s.attr(20, 24), 0x77);
    }
}

TEST(TitleScreen, LeavesTheWindowInsideTheLargeFrame) {
    PlayScreen s;
    showTitleScreen(s.game);
    WindowRect w = s.console.windowBounds();
    EXPECT_EQ(w.x1, 4);
    EXPECT_EQ(w.y1, 9);
    EXPECT_EQ(w.x2, 37);
    EXPECT_EQ(w.y2, 19);
    EXPECT_EQ(s.console.textAttr & 0x70, 0x70);
    EXPECT_EQ(s.game.patternText, cp862(normalWord));
}

TEST(TitleScreen, DependsOnlyOnTheMode) {
    PlayScreen s;
    showTitleScreen(s.game);
    const auto first = s.console.cells();
    // Whatever stood on the screen before is gone.
    setRegion(s.console, regionScreen, true);
    writeAt(s.console, 1, 22, "left over from the game", 4);
    s.console.setWindow(10, 10, 20, 12);
    showTitleScreen(s.game);
    EXPECT_TRUE(s.console.cells() == first);
}

TEST(Intro, SixNestedFramesOverABlackScreen) {
    test::ScreenFiles files;
    PlayScreen s;
    files.use(s.game);
    showIntro(s.game);

    // Columns 1..40, rows 1..24 in light green; then inward one cell at a
    // time in light cyan, light red, light magenta, yellow and white.
    expectFrame(s, 1, 1, 40, 24, 10);
    expectFrame(s, 2, 2, 39, 23, 11);
    expectFrame(s, 3, 3, 38, 22, 12);
    expectFrame(s, 4, 4, 37, 21, 13);
    expectFrame(s, 5, 5, 36, 20, 14);
    expectFrame(s, 6, 6, 35, 19, 15);
    EXPECT_EQ(s.ch(20, 19), frameHorizontal);
    EXPECT_EQ(s.attr(7, 7) & 0x70, 0x00); // black inside
    for (int c = 1; c <= 40; ++c)
        EXPECT_EQ(s.attr(c, 25), 0x00) << "row 25 column " << c;

    // Screen file 3 inside the frames, magenta on black.
    EXPECT_EQ(s.cells(8, 8, 15), "screen 3");
    EXPECT_EQ(s.attr(8, 8), 0x05);
    WindowRect w = s.console.windowBounds();
    EXPECT_EQ(w.x1, 8);
    EXPECT_EQ(w.y1, 8);
    EXPECT_EQ(w.x2, 33);
    EXPECT_EQ(w.y2, 18);
}

TEST(Intro, OpeningAndClosingTunes) {
    test::ScreenFiles files;
    PlayScreen s;
    files.use(s.game);
    showIntro(s.game);
    const struct {
        std::uint16_t hz;
        std::uint32_t ms;
    } expected[] = {{262, 400}, {330, 800}, {262, 200}, {330, 200},
                    {392, 400}, {349, 200}, {330, 200}, {262, 400}};
    const auto& tones = s.device.tones();
    ASSERT_EQ(tones.size(), std::size(expected));
    std::uint32_t at = 0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        EXPECT_EQ(tones[i].hz, expected[i].hz) << i;
        EXPECT_EQ(tones[i].durationMs, expected[i].ms) << i;
        EXPECT_EQ(tones[i].startMs, at) << "tone " << i << " follows the one before at once";
        at += expected[i].ms;
    }
    EXPECT_FALSE(s.device.soundIsOn());
}

// Notes the top-left cell of every frame of the intro as it was shown.
struct FrameWatchingDevice : MemoryDevice {
    struct Corner {
        std::uint8_t ch, attr;
    };
    std::vector<std::vector<Corner>> shown; // per frame, the cells (c, c) for c = 1..11
    void showFrame(const ScreenView& view) override {
        MemoryDevice::showFrame(view);
        std::vector<Corner> diagonal;
        for (int c = 1; c <= 11; ++c) {
            const auto at = (static_cast<std::size_t>(c - 1) * view.columns + (c - 1)) * 2;
            diagonal.push_back({view.cells[at], view.cells[at + 1]});
        }
        shown.push_back(diagonal);
    }
};

TEST(Intro, EveryFrameOfTheBurstIsShownAsItIsDrawn) {
    test::ScreenFiles files;
    test::SceneOn<FrameWatchingDevice> s;
    s.console.setTextMode(mode40x25);
    files.use(s.game);
    showIntro(s.game);

    // Inward in colours 0 to 10, outward in 10 to 0, inward in 9 to 15. Frame
    // i has its top-left corner at (i, i); frame 0 is drawn along the window
    // in force, whose corner is (1, 1).
    struct Step {
        int i;
        std::uint8_t attr;
    };
    std::vector<Step> steps;
    for (int i = 0; i <= 10; ++i)
        steps.push_back({i, static_cast<std::uint8_t>(i)});
    for (int i = 10; i >= 0; --i)
        steps.push_back({i, static_cast<std::uint8_t>(i)});
    for (int i = 0; i <= 6; ++i)
        steps.push_back({i, static_cast<std::uint8_t>(i + 9)});

    ASSERT_EQ(s.device.shown.size(), steps.size());
    EXPECT_EQ(s.device.framesShown(), static_cast<int>(steps.size()));
    for (std::size_t f = 0; f < steps.size(); ++f) {
        const int corner = std::max(steps[f].i, 1);
        const auto& cell = s.device.shown[f][static_cast<std::size_t>(corner - 1)];
        EXPECT_EQ(cell.ch, frameTopLeft) << "frame " << f;
        EXPECT_EQ(cell.attr, steps[f].attr) << "frame " << f;
        // The frame inside it is not drawn yet: cleared to black.
        if (corner < 11) {
            const auto& inside = s.device.shown[f][static_cast<std::size_t>(corner)];
            EXPECT_EQ(inside.ch, ' ') << "frame " << f;
            EXPECT_EQ(inside.attr & 0x70, 0) << "frame " << f;
        }
    }
    // In memory the frames take no time: the tune's notes follow at once.
    EXPECT_EQ(s.device.tones().at(2).startMs, 400u + 800u);
}

// A device that paces the frames as every device does unless it has a way
// of its own: the in-memory device's is skipped on purpose.
struct PacedDevice : MemoryDevice {
    void showFrame(const ScreenView& view) override {
        Device::showFrame(view); // NOLINT(bugprone-parent-virtual-call)
    }
};

TEST(Intro, PacedFramesAddLessThanAFewTenthsOfASecond) {
    test::ScreenFiles files;
    test::SceneOn<PacedDevice> s;
    s.console.setTextMode(mode40x25);
    files.use(s.game);
    showIntro(s.game);

    // Between the opening tune and the closing one: the frames alone.
    const auto& tones = s.device.tones();
    ASSERT_EQ(tones.size(), 8u);
    const std::uint32_t added = tones[2].startMs - (tones[1].startMs + tones[1].durationMs);
    EXPECT_GE(added, 29u * 10u) << "each of the 29 frames stays at least 10 ms";
    EXPECT_LT(added, 600u);
}

} // namespace
} // namespace kestomar
