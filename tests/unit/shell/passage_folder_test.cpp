// The game in a passage folder someone else filled: the scan reads of each
// file only what the menu keeps of its first line, a chosen passage is read
// no further than the loader can use, a break ends the program during the
// scan, and a file that cannot be read is still the run-time error.
#include "console/memory_device.h"
#include "game/game_files.h"
#include "passages/catalog.h"
#include "shell/program.h"
#include "support/scene.h"

#include "tests/support/bytes_read.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace kestomar {
namespace {

namespace fs = std::filesystem;
using test::Scene;
using test::TempDir;

using test::bytesRead;

// A file of size bytes that starts with start and holds nothing but a hole
// after it: it takes no room on the disk, and reading it gives NUL bytes.
void writeSparse(const fs::path& path, const std::string& start, std::uintmax_t size) {
    std::ofstream(path, std::ios::binary) << start;
    fs::resize_file(path, size);
}

constexpr std::uintmax_t fourGigabytes = std::uintmax_t{4} << 30;

TEST(HugePassageFiles, CostTheScanAndTheLoadNoMoreThanTheGameUses) {
    if (!bytesRead()) GTEST_SKIP() << "this kernel does not count the bytes a process reads";
    struct Case {
        const char* what;
        std::string start; // the file's bytes before its hole
        bool refused;      // with the passage error report: NUL bytes are marks, too many
    };
    const std::string passage = test::cp862Lines({"הרוש", "[]בוט []רפס"});
    const Case cases[] = {
        {"nothing but a hole: a title line of 4 GB of NUL bytes", "", false},
        {"a passage, then a hole", passage, true},
        {"a long title, then a hole", std::string(300, 't') + "\r\n" + passage.substr(6), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Five such files: the menu lists them all, the player picks the
        // first.
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
            writeSparse(dir.path() / name, c.start, fourGigabytes);
        Scene scene;
        scene.game.catalog.passageDir = ShortText<255>(dir.path().string());

        const long long beforeScan = *bytesRead();
        scanPassageDirectory(scene.game.catalog);
        const long long scanned = *bytesRead() - beforeScan;
        EXPECT_EQ(scene.game.catalog.passageCount, 5);
        // Each file's first titleReadLimit bytes, a little for the folder
        // listing and for /proc/self/io itself.
        EXPECT_LE(scanned, 5 * static_cast<long long>(titleReadLimit) + 8192);

        // The menu shows the last 37 of the title's first 255 characters.
        const std::string kept = c.start.substr(0, std::min<std::size_t>(c.start.find('\r'), 255));
        EXPECT_TRUE(scene.game.catalog.title(1).str().ends_with(
            kept.substr(kept.size() - std::min<std::size_t>(kept.size(), 37))));

        const long long beforeLoad = *bytesRead();
        const auto ended = test::exitOf([&] { loadChosenPassage(scene.game); });
        const long long loaded = *bytesRead() - beforeLoad;
        EXPECT_EQ(ended.has_value(), c.refused);
        if (ended) {
            EXPECT_EQ(ended->code, 0);
            EXPECT_EQ(ended->finalText.at(0).text, "mistake in file ");
        }
        EXPECT_LE(loaded, static_cast<long long>(passageReadLimit) + 8192);
    }
}

TEST(HugePassageFiles, AFileTheGameCannotReadIsStillTheRunTimeError) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        int errorNumber;
        std::string_view operation;
    };
    std::vector<Case> cases = {
        // Reading a process's memory from address 0 fails, whoever reads it.
        {"a link to a file whose every read fails",
         [](const fs::path& at) { fs::create_symlink("/proc/self/mem", at); }, EIO, "read"},
    };
    if (::geteuid() != 0)
        cases.push_back({"a file its reader may not open",
                         [](const fs::path& at) {
                             std::ofstream(at) << "title\r\n";
                             fs::permissions(at, fs::perms::none);
                         },
                         EACCES, "open"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("a.txt", test::cp862Lines({"בוט", "[]בוט"}));
        c.make(dir.path() / "b.txt");
        Scene scene;
        scene.game.catalog.passageDir = ShortText<255>(dir.path().string());
        const auto ended = test::exitOf([&] { scanPassageDirectory(scene.game.catalog); });
        ASSERT_TRUE(ended) << "the scan went past the file";
        EXPECT_EQ(ended->code, c.errorNumber);
        std::string said;
        for (const FinalTextPiece& piece : ended->finalText)
            said += piece.text;
        EXPECT_EQ(said, "Runtime error " + std::to_string(c.errorNumber) + " at " +
                            std::string(c.operation) + " " + (dir.path() / "b.txt").string() +
                            ".\r\n");
    }
}

// The in-memory device with a break arriving while the program works: the
// third time the program looks for one, it finds it and ends as the
// terminal ends it on SIGINT.
struct BreakDuringWork : MemoryDevice {
    int looks = 0;
    int breakAtLook = 3;
    void actOnBreaks() override {
        if (++looks == breakAtLook) throw ProgramExit(128 + SIGINT);
    }
};

// Hands the program a device that stays with the test.
struct Lent : Device {
    explicit Lent(BreakDuringWork& d) : real(d) {}
    BreakDuringWork& real;
    void present(const ScreenView& view) override { real.present(view); }
    bool keyWaiting() override { return real.keyWaiting(); }
    std::uint8_t nextKeyByte() override { return real.nextKeyByte(); }
    void sleepMs(std::uint16_t ms) override { real.sleepMs(ms); }
    void actOnBreaks() override { real.actOnBreaks(); }
    void soundOn(std::uint16_t hz) override { real.soundOn(hz); }
    void soundOff() override { real.soundOff(); }
    void bell() override { real.bell(); }
    std::uint32_t clockSeed() override { return real.clockSeed(); }
    void finish(const ProgramExit& exit) override { real.finish(exit); }
};

TEST(PassageScan, ABreakEndsTheProgramBeforeTheNextFileIsRead) {
    TempDir dir;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "e.txt"})
        dir.write(name, test::cp862Lines({"בוט", "[]בוט"}));
    // The fourth file cannot be read: reaching it would end the program
    // with the run-time error instead.
    fs::create_symlink("/proc/self/mem", dir.path() / "d.txt");
    BreakDuringWork device;
    std::ostringstream out, err;
    RunSettings settings;
    settings.screenFileDir = std::string(KESTOMAR_SOURCE_DIR) + "/data/";
    const int code = runProgram(
        {"-D" + dir.path().string()},
        [&]() -> std::unique_ptr<Device> { return std::make_unique<Lent>(device); }, out, err,
        settings);
    EXPECT_EQ(code, 128 + SIGINT) << out.str() << err.str();
    EXPECT_EQ(device.looks, 3);
    EXPECT_EQ(device.presents(), 0) << "the break came before the first screen";
}

} // namespace
} // namespace kestomar
