// The command line, the goodbye screen and the one door every ending
// passes through.
#include "console/program_exit.h"
#include "game/goodbye.h"
#include "shell/program.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

namespace kestomar {
namespace {

using test::Scene;

TEST(Arguments, Table) {
    struct Case {
        std::vector<std::string> args;
        bool legal;
        bool eclipse;
        std::string dir;
        std::string printed;
    };
    const std::string usage(usageLine);
    const std::string illegal(illegalParameter);
    const Case cases[] = {
        {{}, true, false, "TEXT", ""},
        {{"-Dstories"}, true, false, "stories", ""},
        {{"/dstories"}, true, false, "stories", ""},
        {{"-D"}, false, false, "TEXT", illegal},
        {{"/d"}, false, false, "TEXT", illegal},
        {{"-Dstories", "-D"}, false, false, "TEXT", illegal},
        {{"-Dfirst", "-Dsecond"}, true, false, "second", ""},
        {{"-H", "-E"}, true, true, "TEXT", usage},
        {{"-Help"}, true, false, "TEXT", usage},
        {{"-Exyz"}, true, true, "TEXT", ""},
        {{"-H", "-X"}, false, false, "TEXT", usage + illegal},
        {{"-E", "-X"}, false, true, "TEXT", illegal},
        {{"E"}, false, false, "TEXT", illegal},
        {{"-A"}, false, false, "TEXT", illegal},
        {{"-"}, false, false, "TEXT", illegal},
        {{"/"}, false, false, "TEXT", illegal},
        {{"-X", "-H"}, false, false, "TEXT", illegal}, // the first illegal argument ends it
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        Arguments a = parseArguments(c.args, out);
        std::string label = c.args.empty() ? "(none)" : c.args.front() + " ...";
        EXPECT_EQ(a.legal, c.legal) << label;
        if (c.legal) {
            EXPECT_EQ(a.eclipseMode, c.eclipse) << label;
            EXPECT_EQ(a.dirArgument.view(), c.dir) << label;
        }
        EXPECT_EQ(out.str(), c.printed) << label;
    }
}

// The usage line offers only what the parser takes: each "[-X..." it names
// is a legal argument.
TEST(Arguments, EveryOptionOfTheUsageLineIsTaken) {
    const std::string usage(usageLine);
    int offered = 0;
    for (std::size_t at = usage.find("[-"); at != std::string::npos;
         at = usage.find("[-", at + 1)) {
        // An option with a value (-Ddirname) is given one.
        std::string option = usage.substr(at + 1, 2);
        if (usage.compare(at + 3, 7, "dirname") == 0) option += "dirname";
        std::ostringstream out;
        EXPECT_TRUE(parseArguments({option}, out).legal) << option;
        ++offered;
    }
    EXPECT_EQ(offered, 2);
}

TEST(Arguments, LongArgumentIsExaminedAsItsFirstEighty) {
    std::ostringstream out;
    Arguments a = parseArguments({"-D" + std::string(100, 'd')}, out);
    EXPECT_EQ(a.dirArgument.length(), 78u);
}

TEST(RunProgram, IllegalArgumentNeverOpensTheTerminal) {
    std::ostringstream out, err;
    bool opened = false;
    int code = runProgram(
        {"-H", "-A"},
        [&]() -> std::unique_ptr<Device> {
            opened = true;
            return std::make_unique<MemoryDevice>();
        },
        out, err);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(opened);
    EXPECT_EQ(out.str(), std::string(usageLine) + std::string(illegalParameter));
}

TEST(RunProgram, HelpAndVersionAreAnsweredWithZeroWithoutTheTerminal) {
    struct Case {
        std::vector<std::string> args;
        std::string printed;
    };
    RunSettings settings;
    settings.version = "9.8.7";
    const Case cases[] = {
        {{"--version"}, "kestomar 9.8.7\n"},
        {{"-E", "--help"}, helpText()},
        {{"--help", "-A"}, helpText()},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        bool opened = false;
        int code = runProgram(
            c.args,
            [&]() -> std::unique_ptr<Device> {
                opened = true;
                return std::make_unique<MemoryDevice>();
            },
            out, err, settings);
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(opened);
        EXPECT_EQ(out.str(), c.printed);
        EXPECT_EQ(err.str(), "");
    }
    EXPECT_TRUE(helpText().starts_with("Usage: kestomar [-Ddir] [-E] [-H]\n"));
    // Every line within a terminal of 80 columns.
    std::istringstream lines(helpText());
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
}

TEST(RunProgram, NoTerminalIsReportedOnStandardError) {
    std::ostringstream out, err;
    int code = runProgram(
        {},
        []() -> std::unique_ptr<Device> {
            throw ProgramExit(1, {{0x07, "no terminal\r\n"}});
        },
        out, err);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err.str(), "no terminal\n");
    EXPECT_EQ(out.str(), "");
}

TEST(Goodbye, TwoLinesOnAnEightyColumnScreen) {
    Scene s;
    s.console.setTextMode(mode40x25);
    auto exit = test::exitOf([&] { showGoodbye(s.game); });
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->code, 0);
    EXPECT_EQ(s.console.columns(), 80);
    EXPECT_EQ(s.cells(1, 1, 26), "             י נ ו ל ר מ ת");
    EXPECT_EQ(s.cells(2, 1, 26), std::string(26, ' '));
    EXPECT_EQ(s.cells(3, 1, 26), "             תוארתהלו םולש");
    EXPECT_EQ(s.attr(14, 1), 0x8C);
    EXPECT_EQ(s.attr(14, 3), 0x0D);
    // The same lines, in their colours, stay in the shell after the end.
    std::ostringstream plain, coloured;
    writeFinalText(*exit, plain, false);
    EXPECT_EQ(plain.str(), "             י נ ו ל ר מ ת\n\n             תוארתהלו םולש\n");
    writeFinalText(*exit, coloured, true);
    EXPECT_NE(coloured.str().find("\x1b[0;91;40;5m"), std::string::npos); // blinking light red
    EXPECT_NE(coloured.str().find("\x1b[0;95;40m"), std::string::npos);   // light magenta
    EXPECT_EQ(coloured.str().substr(coloured.str().size() - 4), "\x1b[0m");
}

TEST(FinalText, ControlBytesNeverReachTheTerminalRaw) {
    ProgramExit exit(0, {{0x07, std::string("a\x1b[2Jb\x07\r\n")}});
    std::ostringstream out;
    writeFinalText(exit, out, false);
    EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
    EXPECT_EQ(out.str().find('\x07'), std::string::npos);
    EXPECT_EQ(out.str(), "a\u2190[2Jb\u2022\n");
}

TEST(StartUp, NothingToPlayEndsWithTheGoodbyeScreenBeforeTheIntro) {
    test::TempDir dir;
    for (const std::string& passages : {dir.path().string(), dir.path().string() + "/missing"}) {
        SCOPED_TRACE(passages);
        Scene s;
        auto exit = test::exitOf([&] { startUp(s.game, ShortText<80>(passages)); });
        ASSERT_TRUE(exit);
        EXPECT_EQ(exit->code, 0);
        EXPECT_EQ(plainText(*exit).find("Runtime error"), std::string::npos);
        EXPECT_EQ(s.console.columns(), 80);
        EXPECT_EQ(s.cells(3, 1, 26), "             תוארתהלו םולש");
        EXPECT_TRUE(s.device.tones().empty()); // the intro's tune never started
    }
}

TEST(FinalText, AFileNameIsPrintedAsTheFileSystemHoldsItItsControlsMadeVisible) {
    // A Hebrew name in UTF-8 with a control in it: the name's bytes as they
    // are, the control as a visible mark, the pieces around it as CP862.
    const struct {
        const char* what;
        std::string name, shown;
    } rows[] = {
        {"escape", "\u05E1\x1b.txt", "\u05E1\u2190.txt"},
        {"bell and delete",
         "a\x07"
         "b\x7f.txt",
         "a\u2022b\u2302.txt"},
        {"C1 control sequence introducer", "a\u009b31m.txt", "a\uFFFD31m.txt"},
        {"C1 operating system command", "\u009d52;c;UFdORUQ=\u009c.txt",
         "\uFFFD52;c;UFdORUQ=\uFFFD.txt"},
        {"right-to-left override", "good\u202Egnp.txt", "good\uFFFDgnp.txt"},
        {"direction isolates and marks", "\u2067a\u2069\u200F\u061C.txt",
         "\uFFFDa\uFFFD\uFFFD\uFFFD.txt"},
        {"a byte that is not UTF-8", "a\x9b.txt", "a\uFFFD.txt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ProgramExit exit(
            0, {{0x07, "file "}, {0x07, row.name, true}, {0x07, cp862(" \u05D0") + "\r\n"}});
        std::ostringstream out;
        writeFinalText(exit, out, false);
        EXPECT_EQ(out.str(), "file " + row.shown + " \u05D0\n");
    }
}

// A device that notes in the program's output when the program's end is
// handed to it, prints the final text there as the terminal would, and
// keeps every end it was handed.
class RecordingDevice : public MemoryDevice {
  public:
    explicit RecordingDevice(std::ostream& out, std::vector<ProgramExit>* ends = nullptr)
        : out_(out), ends_(ends) {}
    void finish(const ProgramExit& exit) override {
        out_ << "[finished]";
        writeFinalText(exit, out_, false);
        if (ends_ != nullptr) ends_->push_back(exit);
    }

  private:
    std::ostream& out_;
    std::vector<ProgramExit>* ends_;
};

TEST(RunProgram, TheEndIsHandedToTheDeviceOnceWithItsFinalText) {
    test::TempDir empty;
    std::ostringstream out, err;
    std::vector<ProgramExit> ends;
    int code = runProgram(
        {"-D" + empty.path().string()},
        [&] { return std::make_unique<RecordingDevice>(out, &ends); }, out, err);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].code, 0);
    ASSERT_EQ(ends[0].finalText.size(), 2u);
    EXPECT_EQ(ends[0].finalText[0].attribute, 0x8C);
    EXPECT_EQ(ends[0].finalText[1].text, cp862("             תוארתהלו םולש") + "\r\n");
    // Nothing but what the device printed reached the stream.
    EXPECT_EQ(out.str().rfind("[finished]", 0), 0u) << out.str();
    EXPECT_TRUE(out.str().ends_with("תוארתהלו םולש\n")) << out.str();
    EXPECT_EQ(err.str(), "");
}

// The device hears how the program ended before it shows the final text:
// the final text, naming the passage file when that file was refused.
TEST(RunProgram, TheDeviceIsToldOfTheFinalTextAndTheRefusedFile) {
    const struct {
        const char* what;
        std::string passage; // the folder's one passage file, or none
        std::string fileName;
    } cases[] = {
        {"Esc at the menu: the goodbye", "[]1\r\n^^^\r\n", ""},
        {"a passage with a group without its word", "[]\r\n", "bad.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        for (int n = 1; n <= 6; ++n)
            dir.write("scr" + std::to_string(n), "screen\r\n");
        dir.write("TEXT/bad.txt", "title\r\n" + c.passage);
        RunSettings settings;
        settings.screenFileDir = dir.dir();
        std::ostringstream out, err;
        std::optional<ScreenDescription> atTheEnd;
        bool menuWaited = false;
        struct EndingDevice : MemoryDevice {
            std::optional<ScreenDescription>* atTheEnd = nullptr;
            bool* menuWaited = nullptr;
            void finish(const ProgramExit& exit) override {
                *atTheEnd = lastShown(); // told before the final text
                *menuWaited = waitedForKeyOn(ScreenKind::menu);
                MemoryDevice::finish(exit);
            }
        };
        runProgram(
            {"-D" + (dir.path() / "TEXT").string()},
            [&] {
                auto made = std::make_unique<EndingDevice>();
                made->atTheEnd = &atTheEnd;
                made->menuWaited = &menuWaited;
                // The intro, the instructions, then Enter at the menu and
                // no preview, or Esc.
                made->keyAt(100000, ' ').keyAt(200000, ' ');
                if (c.fileName.empty()) {
                    made->keyAt(300000, keyEscape);
                } else {
                    made->keyAt(300000, keyEnter).keyAt(400000, 'k');
                }
                return made;
            },
            out, err, settings);
        ASSERT_TRUE(atTheEnd.has_value());
        EXPECT_EQ(screenKindName(atTheEnd->screen), "finalText");
        EXPECT_EQ(atTheEnd->fileName, c.fileName);
        EXPECT_TRUE(menuWaited);
    }
}

TEST(RunProgram, AfterTheUsageLineTheFinalTextStartsOnALineOfItsOwn) {
    test::TempDir empty;
    const std::string usage(usageLine);
    const std::string dir = "-D" + empty.path().string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string startsWith;
    };
    const Case cases[] = {
        {"the usage line, then the goodbye", {"-H", dir}, usage + "[finished]\n   "},
        {"without it no line end", {dir}, "[finished]   "},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        runProgram(
            c.args, [&] { return std::make_unique<RecordingDevice>(out); }, out, err);
        EXPECT_TRUE(out.str().starts_with(c.startsWith)) << c.name << ": " << out.str();
    }
    // A terminal that cannot be opened: the usage line is ended on standard
    // output, where it stands, before the message on standard error.
    std::ostringstream out, err;
    int code = runProgram(
        {"-H"},
        []() -> std::unique_ptr<Device> {
            throw ProgramExit(1, {{0x07, "no terminal\r\n"}});
        },
        out, err);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(), usage + "\n");
    EXPECT_EQ(err.str(), "no terminal\n");
}

TEST(RunProgram, BreakKeyEndsWithCaretC) {
    test::TempDir dir;
    dir.write("TEXT/one.txt", test::cp862Lines({"title", "^^^"}));
    std::ostringstream out, err;
    struct BreakingDevice : RecordingDevice {
        using RecordingDevice::RecordingDevice;
        std::uint8_t nextKeyByte() override { throw ProgramExit(255, {{0x07, "^C\r\n"}}); }
        void sleepMs(std::uint16_t) override { throw ProgramExit(255, {{0x07, "^C\r\n"}}); }
    };
    int code = runProgram(
        {"-D" + (dir.path() / "TEXT").string()},
        [&] { return std::make_unique<BreakingDevice>(out); }, out, err);
    EXPECT_EQ(code, 255);
    EXPECT_EQ(out.str(), "[finished]^C\n");
}

// A whole run from a working directory that has no data of its own: the
// screen files and the passages come from the installed data folder,
// unless -D names a folder, which is then taken as given.
TEST(RunProgram, AnInstalledGameTakesItsDataFromTheDataFolder) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool played;        // keys were read: the instructions, Esc at the menu
        const char* listed; // the passage folder the catalog lists, under the data folder
    };
    const Case cases[] = {
        {"no -D: the data folder's passages", {}, true, "/TEXT/"},
        // nothing to list: the goodbye screen comes before the intro
        {"-DTEXT: the working directory's folder, which it does not have",
         {"-DTEXT"},
         false,
         nullptr},
    };
    // Notes what the catalog holds each time the game reads a key.
    struct WatchingDevice : MemoryDevice {
        std::function<void()> onKey;
        std::uint8_t nextKeyByte() override {
            onKey();
            return MemoryDevice::nextKeyByte();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir work, data;
        for (int n = 1; n <= 6; ++n)
            data.write("scr" + std::to_string(n), "screen\r\n");
        data.write("TEXT/one.txt", test::cp862Lines({"one", "[]1", "^^^"}));
        Game* game = nullptr;
        int keysRead = 0;
        std::string listed;
        RunSettings settings;
        settings.dataDir = data.path().string();
        settings.watchGame = [&](Game& g) { game = &g; };
        std::ostringstream out, err;
        test::InFolder inWork(work.path());
        int code = runProgram(
            c.args,
            [&] {
                auto device = std::make_unique<WatchingDevice>();
                device->printFinalTextTo(out);
                device->onKey = [&] {
                    ++keysRead;
                    if (game->catalog.passageCount == 1) listed = game->catalog.passageDir.str();
                };
                // after the intro's wait, far apart so that Esc is read alone
                device->keyAt(100000, ' ').keyAt(200000, 0x1B);
                return device;
            },
            out, err, settings);
        EXPECT_EQ(code, 0) << out.str();
        EXPECT_NE(out.str().find("םולש"), std::string::npos) << out.str(); // the goodbye
        EXPECT_EQ(keysRead > 0, c.played);
        EXPECT_EQ(listed, c.listed ? data.path().string() + c.listed : std::string());
    }
}

} // namespace
} // namespace kestomar
