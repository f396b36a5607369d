// The program under bad input and a bad environment: passage folders that
// hold no passage, passage files that vanish or turn into folders, missing
// screen files, odd bytes in a passage, huge files, escape sequences in
// titles, file names and passage lines, and an endless -D argument. Each
// case ends the way the game means to end it, or plays on, and nothing raw
// reaches the terminal.
#include "fuzz/harness_common.h"
#include "game/report.h"
#include "passages/catalog.h"
#include "game/game_files.h"
#include "shell/program.h"
#include "support/board_invariants.h"
#include "support/scene.h"
#include "tools/kestomar_text.h"

#include "tests/support/bytes_read.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestomar {
namespace {

namespace fs = std::filesystem;

const std::string dataDir = std::string(KESTOMAR_SOURCE_DIR) + "/data/";

std::string farewellUtf8() {
    return utf8FromCp862(cp862("תוארתהלו םולש"));
}

// An in-memory device that looks at every screen it is shown: no cell may
// reach the terminal as a control character, and it notes whether a given
// byte was ever on the screen.
struct GlyphWatchingDevice : MemoryDevice {
    std::uint8_t lookFor = 0;
    bool seen = false;
    std::string controlCell; // where a cell would have been a control

    void present(const ScreenView& view) override {
        for (int row = 1; row <= screenRows; ++row) {
            for (int column = 1; column <= view.columns; ++column) {
                const std::size_t at =
                    (static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(view.columns) +
                     static_cast<std::size_t>(column - 1)) *
                    2;
                const std::uint8_t c = view.cells[at];
                if (lookFor != 0 && c == lookFor) seen = true;
                if (controlCell.empty() && fuzzing::isTerminalControl(glyphOf(c)))
                    controlCell = "column " + std::to_string(column) + ", row " +
                                  std::to_string(row) + " byte " + std::to_string(c);
            }
        }
        MemoryDevice::present(view);
    }
};

// Keys a minute apart, so that none is swallowed by a wait of the game
// (the longest lasts 18 seconds).
struct Keys {
    MemoryDevice& device;
    std::uint32_t at = 0;
    Keys& type(std::string_view text) {
        for (char c : text)
            device.keyAt(at += 60'000, static_cast<std::uint8_t>(c));
        return *this;
    }
    Keys& extended(std::uint8_t scan) {
        device.extendedAt(at += 60'000, scan);
        return *this;
    }
};

struct Outcome {
    int code = -1;
    std::string out;
};

// Hands the program a device that stays with the test: the program owns and
// ends what it is given, so it gets this stand-in.
struct BorrowedDevice : Device {
    BorrowedDevice(Device& d, std::ostream& finalText) : real(d), finalTextOut(finalText) {}
    Device& real;
    std::ostream& finalTextOut;
    void present(const ScreenView& view) override { real.present(view); }
    void showFrame(const ScreenView& view) override { real.showFrame(view); }
    bool keyWaiting() override { return real.keyWaiting(); }
    std::uint8_t nextKeyByte() override { return real.nextKeyByte(); }
    void sleepMs(std::uint16_t ms) override { real.sleepMs(ms); }
    void soundOn(std::uint16_t hz) override { real.soundOn(hz); }
    void soundOff() override { real.soundOff(); }
    void bell() override { real.bell(); }
    std::uint32_t clockSeed() override { return real.clockSeed(); }
    // The final text printed as the terminal does, without colours.
    void finish(const ProgramExit& exit) override {
        real.finish(exit);
        writeFinalText(exit, finalTextOut, false);
    }
};

// Runs the whole program on a device of the test's own.
Outcome runOn(Device& device, const std::vector<std::string>& args,
              const std::string& screenFileDir = dataDir) {
    std::ostringstream out, err;
    RunSettings settings;
    settings.screenFileDir = screenFileDir;
    Outcome run;
    run.code = runProgram(
        args,
        [&]() -> std::unique_ptr<Device> { return std::make_unique<BorrowedDevice>(device, out); },
        out, err, settings);
    run.out = out.str() + err.str();
    return run;
}

Outcome runOn(const std::vector<std::string>& args, const std::string& screenFileDir = dataDir) {
    MemoryDevice device;
    return runOn(device, args, screenFileDir);
}

// The final text carries no control character but its line ends.
bool plainOutput(std::string_view text) {
    while (!text.empty()) {
        const char32_t ch = takeUtf8(text);
        if (ch != U'\n' && fuzzing::isTerminalControl(ch)) return false;
    }
    return true;
}

// --- passage folders without passages ---------------------------------------

// In a child process with an alarm, so that a named pipe opened for reading
// would fail the test instead of hanging it.
int exitCodeInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

TEST(PassageFolder, WithoutPassageFilesEndsThroughTheGoodbye) {
    test::TempDir dir;
    const fs::path empty = dir.path() / "empty";
    fs::create_directory(empty);
    const fs::path odd = dir.path() / "odd";
    fs::create_directories(odd / "folder.txt"); // a folder named like a passage
    fs::create_symlink(dir.path() / "nowhere.txt", odd / "link.txt"); // a link to nowhere
    ASSERT_EQ(::mkfifo((odd / "pipe.txt").c_str(), 0644), 0);         // a named pipe: never opened
    dir.write("odd/.hidden.txt", test::cp862Lines({"hidden", "[]בוט"}));
    const fs::path file = dir.write("plain.txt", test::cp862Lines({"a file, not a folder"}));

    struct Case {
        std::string what;
        std::string folder;
    };
    const Case cases[] = {
        {"a folder that does not exist", (dir.path() / "missing").string()},
        {"an empty folder", empty.string()},
        {"a file given as the folder (root can read any folder, so this stands for an "
         "unreadable one)",
         file.string()},
        {"only a folder, a link to nowhere, a named pipe and a hidden file", odd.string()},
    };
    for (const Case& c : cases) {
        const int code = exitCodeInChild([&] {
            Outcome run = runOn({"-D" + c.folder});
            const bool goodbye = run.out.find(farewellUtf8()) != std::string::npos;
            return run.code == 0 && goodbye ? 0 : 99;
        });
        EXPECT_EQ(code, 0) << c.what << (code == 1000 + SIGALRM ? ": hung" : "");
    }
}

TEST(PassageFolder, AnEndlessDirectoryArgumentIsCutAndEndsThroughTheGoodbye) {
    std::string accented;
    for (int i = 0; i < 3000; ++i)
        accented += "\xC3\xA9";
    std::string escapes;
    for (int i = 0; i < 300; ++i)
        escapes += "\x1b]0;title\x07\x1b[2J";
    for (const std::string& tail : {std::string(5000, 'a'), accented, escapes}) {
        Outcome run = runOn({"-D" + tail});
        EXPECT_EQ(run.code, 0);
        EXPECT_NE(run.out.find(farewellUtf8()), std::string::npos);
        EXPECT_TRUE(plainOutput(run.out)) << run.out;
    }
}

TEST(PassageFolder, OfMoreThanAHundredPassagesListsTheFirstHundredByName) {
    test::TempDir dir;
    for (int n = 1000; n < 1150; ++n)
        dir.write("p" + std::to_string(n) + ".txt", "title " + std::to_string(n) + "\r\n");
    test::Scene scene;
    scene.game.catalog.passageDir = ShortText<255>(dir.path().string());
    scanPassageDirectory(scene.game.catalog);
    EXPECT_EQ(scene.game.catalog.passageCount, catalogCapacity);
    EXPECT_EQ(scene.game.catalog.fileName(1), "p1000.txt");
    EXPECT_EQ(scene.game.catalog.fileName(catalogCapacity), "p1099.txt");
}

// --- passage files that fail between the catalog and the game --------------

struct OnePassage {
    test::TempDir dir;
    test::Scene scene;
    fs::path file;

    OnePassage() {
        file = dir.write("story.txt", test::cp862Lines({"story", "[]בוט []רפס", "^^^", "the end"}));
        scene.game.catalog.passageDir = ShortText<255>(dir.path().string());
        scanPassageDirectory(scene.game.catalog);
        scene.game.catalog.selectedPassage = 1;
    }
};

TEST(PassageFile, ThatFailsAfterTheCatalogEndsWithTheRuntimeError) {
    struct Case {
        std::string what;
        std::function<void(OnePassage&)> fault;
        bool loadFirst; // the fault strikes between the load and the report
        int code;
    };
    const Case cases[] = {
        {"removed before the load", [](OnePassage& p) { fs::remove(p.file); }, false, ENOENT},
        {"replaced by a folder before the load (a read error)",
         [](OnePassage& p) {
             fs::remove(p.file);
             fs::create_directory(p.file);
         },
         false, EISDIR},
        {"removed before the report reads its trailer", [](OnePassage& p) { fs::remove(p.file); },
         true, ENOENT},
    };
    for (const Case& c : cases) {
        OnePassage p;
        if (c.loadFirst) {
            loadChosenPassage(p.scene.game);
            p.scene.device.keyAt(60'000, 'x'); // the key that leaves the final board
        }
        c.fault(p);
        const std::optional<ProgramExit> exit = test::exitOf([&] {
            if (c.loadFirst) {
                showEndReport(p.scene.game);
            } else {
                loadChosenPassage(p.scene.game);
            }
        });
        ASSERT_TRUE(exit) << c.what;
        EXPECT_EQ(exit->code, c.code) << c.what;
        EXPECT_TRUE(
            plainText(*exit).starts_with("Runtime error " + std::to_string(c.code) + " at "))
            << c.what << ": " << plainText(*exit);
    }
}

TEST(PassageFile, ReplacedByANamedPipeIsReadAsEmptyWithoutWaitingForAWriter) {
    const int code = exitCodeInChild([] {
        OnePassage p;
        fs::remove(p.file);
        if (::mkfifo(p.file.c_str(), 0644) != 0) return 98;
        const std::optional<ProgramExit> exit = test::exitOf([&] { loadChosenPassage(p.scene.game); });
        return !exit && p.scene.game.wordsToFind == 0 ? 0 : 99;
    });
    EXPECT_EQ(code, 0) << (code == 1000 + SIGALRM ? "the load waited for a writer" : "");
}

TEST(ScreenFiles, MissingEndTheProgramWithRuntimeError2) {
    test::TempDir noScreens;
    for (bool eclipse : {false, true}) {
        std::vector<std::string> args = {"-D" + dataDir + "TEXT"};
        if (eclipse) args.push_back("-E");
        Outcome run = runOn(args, noScreens.dir());
        EXPECT_EQ(run.code, 2) << run.out;
        EXPECT_TRUE(run.out.starts_with("Runtime error 2 at ")) << run.out;
    }
}

// --- odd bytes in a passage ---------------------------------------------------

// A passage file as the only one of a fresh game, loaded.
struct LoadedBytes {
    test::TempDir dir;
    test::Scene scene;
    std::optional<ProgramExit> exit;

    explicit LoadedBytes(const std::string& bytes) {
        dir.write("odd.txt", bytes);
        scene.game.catalog.passageDir = ShortText<255>(dir.path().string());
        scanPassageDirectory(scene.game.catalog);
        exit = test::exitOf([&] { loadChosenPassage(scene.game); });
    }
    [[nodiscard]] const BoardToken& token(int line, int slot) const {
        return scene.game.board.token(line, slot);
    }
};

TEST(PassageBytes, OddBytesLoadOrAreReportedButNeverCorruptTheBoard) {
    const std::string title = "odd\r\n";
    const std::string good = cp862("[]בוט");
    const std::string other = cp862("[]רחא");
    std::string wideGroup = "[";
    for (int i = 0; i < 75; ++i)
        wideGroup += '\x80';
    wideGroup += "]" + cp862("בוט");
    ASSERT_EQ(wideGroup.size(), 80u);

    struct Case {
        std::string what;
        std::string bytes;
        int words;               // -1: refused with the passage error report
        std::string lineTwoWord; // the word of board line 2, when it has one
    };
    const Case cases[] = {
        {"a NUL byte, a mark like any other", title + std::string(1, '\0') + " " + good + "\r\n", 1,
         ""},
        {"0x1A ends the text between two lines", title + good + "\r\n\x1A" + other + "\r\n", 1, ""},
        {"0x1A ends the text inside a line", title + good + other + "\x1A tail\r\n" + other, 2, ""},
        {"a line of 100,000 characters keeps its first 80, and the next line is read whole",
         title + wideGroup + std::string(100'000, 'q') + "\r\n" + other + "\r\n", 2, cp862("רחא")},
        {"lines ended by LF alone", title + good + "\n" + other + "\n", 2, cp862("רחא")},
        {"lines ended by CR alone", title + good + "\r" + other + "\r", 2, cp862("רחא")},
        {"a passage saved in UTF-8 instead of the game's code page",
         title + "[]\xD7\x98\xD7\x95\xD7\x91\r\n", -1, ""},
        {"a binary file", title + std::string("\x7f\x45\x4c\x46\x02\x01\x01\0\0\0\x1b[2J", 14), -1,
         ""},
    };
    for (const Case& c : cases) {
        LoadedBytes loaded(c.bytes);
        if (c.words < 0) {
            ASSERT_TRUE(loaded.exit) << c.what;
            EXPECT_EQ(loaded.exit->code, 0) << c.what;
            EXPECT_TRUE(plainText(*loaded.exit).starts_with("mistake in file ")) << c.what;
            EXPECT_EQ(fuzzing::checkFinalText(*loaded.exit), "") << c.what;
            continue;
        }
        ASSERT_FALSE(loaded.exit) << c.what << ": " << plainText(*loaded.exit);
        EXPECT_TRUE(test::boardInvariantsHold(loaded.scene.game)) << c.what;
        EXPECT_EQ(loaded.scene.game.wordsToFind, c.words) << c.what;
        if (!c.lineTwoWord.empty()) {
            EXPECT_EQ(loaded.token(2, 1).word.str(), c.lineTwoWord) << c.what;
        }
    }
}

// --- huge files ---------------------------------------------------------------

using test::bytesRead;

TEST(PassageBytes, AHugeFileIsReadOnlyAsFarAsTheGameNeeds) {
    if (!bytesRead()) GTEST_SKIP() << "this kernel does not count the bytes a process reads";
    test::TempDir dir;
    const std::string line = cp862("[]בוט") + "\r\n";
    std::string bytes = std::string(100'000, 't') + "\r\n"; // a title line of 100,000 characters
    bytes.reserve(3'000'000 * line.size() + bytes.size());
    for (int i = 0; i < 3'000'000; ++i)
        bytes += line;
    dir.write("huge.txt", bytes);
    test::Scene scene;
    scene.game.catalog.passageDir = ShortText<255>(dir.path().string());

    const long long beforeScan = *bytesRead();
    scanPassageDirectory(scene.game.catalog);
    const long long afterScan = *bytesRead();
    loadChosenPassage(scene.game);
    const long long afterLoad = *bytesRead();

    // The file holds over 20 MB; the catalog needs its first line and the
    // loader 21 lines, each a few buffers of 64 KB at most.
    EXPECT_GT(bytes.size(), 20'000'000u);
    EXPECT_LT(afterScan - beforeScan, 400'000);
    EXPECT_LT(afterLoad - afterScan, 400'000);
    EXPECT_EQ(scene.game.wordsToFind, 20);
}

// --- escape sequences ---------------------------------------------------------

TEST(EscapeSequences, InATitleAreDrawnAsGlyphsOnEveryScreen) {
    test::TempDir dir;
    const std::string title = "\x1b[2J\x1b]0;owned\x07 \x9b"
                              "31m" +
                              cp862("רופיס");
    dir.write("story.txt", title + "\r\n" + cp862("[]בוט []רפס") + "\r\n");
    GlyphWatchingDevice watch;
    watch.lookFor = 0x1B;
    // The instructions, the menu's Enter, no preview, one player, the name,
    // then Esc and F10 on the game screen.
    Keys(watch).type("x\rk1t\r\x1b").extended(scanF10);
    Outcome run = runOn(watch, {"-D" + dir.path().string()});
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(farewellUtf8()), std::string::npos);
    EXPECT_TRUE(watch.seen) << "the title never reached the screen";
    EXPECT_EQ(watch.controlCell, "");
    EXPECT_EQ(watch.keysLeft(), 0u);
}

TEST(EscapeSequences, InAFileNameAndABrokenLineReachTheReportAsGlyphs) {
    test::TempDir dir;
    const std::string name = "\x1b[31m\x1b]2;x\x07.txt";
    dir.write(name, "broken\r\n" + cp862("\x1b[2J.בוט") + "\r\n");
    GlyphWatchingDevice watch;
    Keys(watch).type("x\rk");
    Outcome run = runOn(watch, {"-D" + dir.path().string()});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.out.starts_with("mistake in file ")) << run.out;
    EXPECT_TRUE(plainOutput(run.out)) << run.out;
    EXPECT_EQ(watch.controlCell, "");
}

// --- the author's text --------------------------------------------------------

// A character written in more bytes than it needs is malformed UTF-8:
// kestomar-text must name it, not slip a line end or a NUL into the game's
// file under another name. Found by fuzzing the conversion.
TEST(AuthorText, OverlongFormsAreReportedAndNeverBecomeControlBytes) {
    const std::string cases[] = {
        "\xC0\x8A",     // LF in two bytes
        "\xE0\x80\x8A", // LF in three
        "a\xC0\x8D"
        "b",                // CR in two, inside a line
        "\xC0\x80",         // NUL in two
        "\xF0\x80\x80\xDB", // "[" in four
        "\xED\xA0\x80",     // a surrogate
    };
    for (const std::string& text : cases) {
        std::vector<authoring::Unconvertible> bad;
        const std::string converted = authoring::convertText(text, bad);
        EXPECT_FALSE(bad.empty()) << fuzzing::Finding(text);
        EXPECT_EQ(converted.find('\0'), std::string::npos);
        EXPECT_EQ(converted.find('['), std::string::npos);
        EXPECT_EQ(converted.substr(0, converted.size() - 2).find_first_of("\r\n"),
                  std::string::npos);
    }
}

} // namespace
} // namespace kestomar
