// The screen files: the top part in the caller's window in magenta, the part
// after the "^^" line below the title screen's frame in black, and the
// eclipse-mode editions.
#include "console/screen_model.h"
#include "passages/screen_file.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::Scene;
using test::TempDir;

// Attribute bytes of PC text mode: the high four bits are the background, the low four the
// foreground. 0x75 is 5, magenta, on 7, light grey; 0x70 is 0, black, on the same grey.
constexpr std::uint8_t magentaOnGrey = 0x75;
constexpr std::uint8_t blackOnGrey = 0x70;

// The title screen's inner window, columns 4 to 37 of rows 9 to 19, on the
// light grey play background; the screen files in a temporary folder.
struct ScreenFileScene : Scene {
    // The folder lives as long as the scene, so the files a test writes are still there whenever
    // show runs.
    TempDir dir;
    ScreenFileScene() {
        console.setTextMode(mode40x25);
        setRegion(console, regionScreen, true);
        console.setWindow(4, 9, 37, 19);
        game.folders.screenFileDir = dir.path().string();
    }
    // Folders and eclipse mode are read at the call, so a test may still change them after
    // building the scene.
    void show(int number) { showScreenFile(game.console, game.folders, game.eclipseMode, number); }
};

TEST(ScreenFile, LinesGoToTheCallersWindowInMagenta) {
    ScreenFileScene s;
    s.dir.write("scr2", "one\r\ntwo\r\n\r\nfour\r\n");
    s.show(2);
    // cells takes the row first and then the first and last column, whereas attr takes the column
    // first and then the row.
    EXPECT_EQ(s.cells(9, 4, 7), "one ");
    EXPECT_EQ(s.cells(10, 4, 7), "two ");
    EXPECT_EQ(s.cells(11, 4, 7), "    ");
    EXPECT_EQ(s.cells(12, 4, 7), "four");
    EXPECT_EQ(s.attr(4, 9), magentaOnGrey);
    EXPECT_EQ(s.attr(7, 12), magentaOnGrey);
    EXPECT_EQ(s.cells(9, 1, 3), "   "); // nothing left of the window
    // Without a dividing line the caller's window is left as it was.
    WindowRect w = s.console.windowBounds();
    EXPECT_EQ(w.x1, 4);
    EXPECT_EQ(w.y1, 9);
    EXPECT_EQ(w.x2, 37);
    EXPECT_EQ(w.y2, 19);
}

TEST(ScreenFile, TheDividingLineSendsTheRestBelowTheFrame) {
    ScreenFileScene s;
    // The first line containing "^^" anywhere divides the file, whatever text stands around the
    // marks.
    s.dir.write("scr1", "top\r\nmore ^^ here\r\nbottom\r\nx^^y\r\nthird\r\n");
    s.show(1);
    EXPECT_EQ(s.cells(9, 4, 7), "top ");
    EXPECT_EQ(s.cells(10, 4, 16), std::string(13, ' ')); // the dividing line is not shown
    EXPECT_EQ(s.cells(23, 4, 10), "bottom ");
    EXPECT_EQ(s.attr(4, 23), blackOnGrey);
    // a later "^^" is an ordinary line: its two marks cancel each other
    EXPECT_EQ(s.cells(24, 4, 6), "xy ");
    EXPECT_EQ(s.cells(25, 4, 8), "third");
    // The lower window stays set after the call instead of the caller's. Its three rows, 23 to 25,
    // hold exactly the three lines, and the line end after "third" must not scroll "bottom" away.
    WindowRect w = s.console.windowBounds();
    EXPECT_EQ(w.x1, 4);
    EXPECT_EQ(w.y1, 23);
    EXPECT_EQ(w.x2, 36);
    EXPECT_EQ(w.y2, 25);
}

TEST(ScreenFile, ColourMarksSwitchFromTheBaseColourOfEachPart) {
    ScreenFileScene s;
    // Each "$" switches the colour and takes no cell, so eight characters fill the six columns 4
    // to 9.
    s.dir.write("scr4", "ab$cd$ef\r\n^^\r\nab$cd$ef\r\n");
    s.show(4);
    EXPECT_EQ(s.cells(9, 4, 9), "abcdef");
    // The top part's base colour is already magenta, so the switch makes no visible difference
    // there.
    for (int x = 4; x <= 9; ++x)
        EXPECT_EQ(s.attr(x, 9), magentaOnGrey) << x;
    EXPECT_EQ(s.cells(23, 4, 9), "abcdef");
    // Below the line the base is black: "ab" is black, the first mark turns "cd" magenta, and the
    // second brings "ef" back to black.
    const std::uint8_t bottom[] = {blackOnGrey,   blackOnGrey, magentaOnGrey,
                                   magentaOnGrey, blackOnGrey, blackOnGrey};
    for (int x = 4; x <= 9; ++x)
        EXPECT_EQ(s.attr(x, 23), bottom[x - 4]) << x;
}

TEST(ScreenFile, DividerFirstOrEmptyFile) {
    ScreenFileScene s;
    s.dir.write("scr5", "^^\r\nonly below\r\n");
    s.show(5);
    EXPECT_EQ(s.cells(9, 4, 14), std::string(11, ' '));
    EXPECT_EQ(s.cells(23, 4, 13), "only below");

    // A second scene is needed because the first show has already moved its scene's window to the
    // bottom rows.
    ScreenFileScene empty;
    empty.dir.write("scr6", "");
    empty.show(6);
    for (int r = 1; r <= 25; ++r)
        EXPECT_EQ(empty.row(r), std::string(40, ' ')) << r;
    EXPECT_EQ(empty.console.windowBounds().y1, 9);
}

TEST(ScreenFile, EclipseModePrefersItsOwnEdition) {
    struct Case {
        const char* what;
        bool eclipse;
        bool eclipseFile;
        const char* shown;
    };
    // "normal" is padded to the seven cells of "eclipse", since the same seven columns are
    // compared in every case.
    const Case cases[] = {
        {"eclipse mode with both files", true, true, "eclipse"},
        {"eclipse mode without its edition", true, false, "normal "},
        {"normal mode never reads the edition", false, true, "normal "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenFileScene s;
        s.game.eclipseMode = c.eclipse;
        s.dir.write("scr2", "normal\r\n");
        if (c.eclipseFile) s.dir.write("scr2.e", "eclipse\r\n");
        s.show(2);
        EXPECT_EQ(s.cells(9, 4, 10), c.shown);
    }
}

TEST(ScreenFile, TheWorkingDirectoryComesBeforeTheInstalledDataFolder) {
    // Which folder holds which files; the text shown names the file.
    struct Case {
        const char* what;
        bool eclipse;
        std::vector<const char*> here;      // in the working directory
        std::vector<const char*> installed; // in the data folder
        const char* shown;
    };
    // The folder is decided before the edition: a plain file in the working directory is taken
    // even when the data folder has the eclipse one. Expected texts are padded to fourteen cells,
    // columns 4 to 17.
    const Case cases[] = {
        {"both folders have it", false, {"scr2"}, {"scr2"}, "here scr2     "},
        {"only the data folder has it", false, {}, {"scr2"}, "installed scr2"},
        {"eclipse mode, its edition installed", true, {}, {"scr2", "scr2.e"}, "installed scr2"},
        {"eclipse mode, the plain file here wins over an installed edition",
         true,
         {"scr2"},
         {"scr2.e"},
         "here scr2     "},
        {"eclipse mode, the edition here", true, {"scr2.e"}, {"scr2", "scr2.e"}, "here scr2.e   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenFileScene s;
        // A new data folder for each case, so that no file of an earlier case can be found.
        TempDir installed;
        s.game.folders.dataDir = installed.path().string();
        s.game.eclipseMode = c.eclipse;
        for (const char* name : c.here)
            s.dir.write(name, std::string("here ") + name + "\r\n");
        for (const char* name : c.installed)
            installed.write(name, std::string("installed ") + name + "\r\n");
        s.show(2);
        EXPECT_EQ(s.cells(9, 4, 17), c.shown);
    }
}

TEST(ScreenFile, AFileInNeitherFolderIsReportedUnderTheWorkingDirectorysName) {
    ScreenFileScene s;
    TempDir installed;
    // The data folder is set and holds a file, but of another number, so the search for number 3
    // fails in both places.
    installed.write("scr1", "installed\r\n");
    s.game.folders.dataDir = installed.path().string();
    std::optional<ProgramExit> exit = test::exitOf([&] { s.show(3); });
    // Stops the test here if nothing was reported, as the lines below dereference the optional.
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->code, 2);
    EXPECT_NE(plainText(*exit).find(s.dir.path().string() + "/scr3"), std::string::npos)
        << plainText(*exit);
}

TEST(ScreenFile, LinesAreCutTo255Characters) {
    // The plain scene keeps the full 80 column screen, so the long line wraps at column 80 and not
    // at the edge of the title window.
    Scene s;
    TempDir dir;
    s.console.setTextMode(mode80x25);
    s.game.folders.screenFileDir = dir.path().string();
    dir.write("scr1", std::string(300, 'a') + "\r\n");
    showScreenFile(s.game.console, s.game.folders, s.game.eclipseMode, 1);
    // 255 characters wrap over three full rows and 15 cells of the fourth
    EXPECT_EQ(s.row(3), std::string(80, 'a'));
    // The blank sixteenth cell shows that the remaining 45 of the 300 characters were dropped.
    EXPECT_EQ(s.cells(4, 1, 16), std::string(15, 'a') + " ");
}

TEST(ScreenFile, AMissingFileIsARuntimeError) {
    // In eclipse mode a missing edition alone falls back to the plain file; the error comes only
    // when that is missing too.
    for (bool eclipse : {false, true}) {
        SCOPED_TRACE(eclipse ? "eclipse mode" : "normal mode");
        ScreenFileScene s;
        s.game.eclipseMode = eclipse;
        std::optional<ProgramExit> exit = test::exitOf([&] { s.show(3); });
        ASSERT_TRUE(exit.has_value());
        // The exit code is the same number as the runtime error in the message.
        EXPECT_EQ(exit->code, 2);
        EXPECT_TRUE(plainText(*exit).starts_with("Runtime error 2 at ")) << plainText(*exit);
        EXPECT_NE(plainText(*exit).find("scr3"), std::string::npos);
    }
}

} // namespace
} // namespace kestomar
