// kestomar-text and files past its limits: every command refuses a file over
// the file limit by its name, with the limit and its figure, and reads no
// more of it than the limit and one byte; a regular file is measured, not
// read.
#include "support/scene.h"
#include "support/tool_run.h"
#include "tools/limits.h"

#include "tests/support/bytes_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace kestomar {
namespace {

namespace fs = std::filesystem;
using test::runTool;
using test::TempDir;
using test::ToolRun;

using test::bytesRead;

TEST(ToolLimits, TheFileLimitIsToldWithItsFigure) {
    EXPECT_EQ(authoring::limitText(authoring::fileLimit), "the file limit of 1,048,576 bytes");
    EXPECT_EQ(authoring::limitText(authoring::buildFileLimit),
              "the build's file limit of 1,000 files");
}

TEST(ToolLimits, AFileOverTheLimitIsRefusedByNameBeforeItIsRead) {
    if (!bytesRead()) GTEST_SKIP() << "this kernel does not count the bytes a process reads";
    const std::size_t limit = authoring::fileLimit.figure;
    struct File {
        const char* what;
        std::uintmax_t size; // a sparse file of this size; 0: the device below
        const char* device = nullptr;
        long long mayRead = 0; // bytes the tool may read of it
    };
    const File files[] = {
        {"one byte over the limit", limit + 1, nullptr, 0},
        {"a sparse file of 4 GB", std::uintmax_t{4} << 30, nullptr, 0},
        {"a device without end", 0, "/dev/zero", static_cast<long long>(limit) + 1},
    };
    for (const File& f : files) {
        TempDir dir;
        fs::path big = dir.path() / "src" / "big.txt";
        fs::create_directories(big.parent_path());
        if (f.device != nullptr) {
            fs::create_symlink(f.device, big);
        } else {
            std::ofstream(big).put('x');
            fs::resize_file(big, f.size);
        }
        // A file named on the command line is read through a link as named;
        // build leaves links out, so it gets the device through its name.
        const bool buildable = f.device == nullptr;
        struct Command {
            std::vector<std::string> args;
            fs::path shownName;
        };
        std::vector<Command> commands = {
            {{"show", big.string()}, big},
            {{"check", big.string()}, big},
            {{"convert", big.string(), (dir.path() / "out" / "big.txt").string()}, big},
        };
        if (buildable)
            commands.push_back(
                {{"build", big.parent_path().string(), (dir.path() / "out").string()}, big});
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(f.what) + ": " + command.args[0] + " " + command.args[1]);
            const long long before = *bytesRead();
            const ToolRun ran = runTool(command.args);
            const long long read = *bytesRead() - before;
            EXPECT_EQ(ran.code, 1);
            const std::string said = ran.out + ran.err;
            EXPECT_NE(said.find(command.shownName.string() +
                                ": it holds more than the file limit of 1,048,576 bytes"),
                      std::string::npos)
                << said;
            // A little for /proc/self/io itself and the folder listing.
            EXPECT_LE(read, f.mayRead + 16'384);
            EXPECT_FALSE(fs::exists(dir.path() / "out" / "big.txt"));
        }
    }
}

} // namespace
} // namespace kestomar
