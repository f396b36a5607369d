// Every input the fuzz targets were ever seeded with or went wrong on,
// replayed through the same harness in the ordinary test builds: the kept
// crashes of fuzz/regressions/, the seeds of fuzz/seeds/ and the bundled
// passages, screen files and their sources.
#include "fuzz/convert_harness.h"
#include "fuzz/key_decoder_harness.h"
#include "fuzz/loader_harness.h"
#include "fuzz/play_harness.h"
#include "fuzz/screen_file_harness.h"
#include "support/read_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>

namespace kestomar {
namespace {

using test::readFile;

namespace fs = std::filesystem;
using Harness = std::function<fuzzing::Finding(const std::uint8_t*, std::size_t)>;

const fs::path sourceDir = KESTOMAR_SOURCE_DIR;

// Runs every regular file of the folders through the harness; returns how
// many there were.
int replay(const Harness& harness, const std::vector<fs::path>& folders) {
    int inputs = 0;
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string bytes = readFile(entry.path());
            const fuzzing::Finding finding =
                harness(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            EXPECT_TRUE(finding.empty()) << entry.path() << ": " << finding;
            ++inputs;
        }
    }
    return inputs;
}

std::vector<fs::path> keptInputs(const std::string& target) {
    return {sourceDir / "fuzz/regressions" / target, sourceDir / "fuzz/seeds" / target};
}

TEST(FuzzReplay, PassageLoader) {
    std::vector<fs::path> folders = keptInputs("loader");
    folders.push_back(sourceDir / "data/TEXT");
    EXPECT_GT(replay(fuzzing::loadPassageBytes, folders), 10);
}

TEST(FuzzReplay, ScreenFiles) {
    const int kept = replay(fuzzing::showScreenFileBytes, keptInputs("screen_file"));
    int bundled = 0;
    for (int n = 1; n <= 6; ++n) {
        for (const char* suffix : {"", ".e"}) {
            const fs::path file = sourceDir / ("data/scr" + std::to_string(n) + suffix);
            if (!fs::exists(file)) continue;
            const std::string bytes = readFile(file);
            EXPECT_EQ(fuzzing::showScreenFileBytes(
                          reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                      "")
                << file;
            ++bundled;
        }
    }
    EXPECT_GT(kept, 3);
    EXPECT_GE(bundled, 6);
}

TEST(FuzzReplay, KeyDecoder) {
    EXPECT_GT(replay(fuzzing::decodeKeyBytes, keptInputs("key_decoder")), 3);
}

TEST(FuzzReplay, Convert) {
    std::vector<fs::path> folders = keptInputs("convert");
    folders.push_back(sourceDir / "data/source");
    folders.push_back(sourceDir / "data/source/TEXT");
    EXPECT_GT(replay(fuzzing::convertBytes, folders), 3);
}

TEST(FuzzReplay, Sessions) {
    EXPECT_GE(replay(fuzzing::playKeys, keptInputs("play")), 5);
}

} // namespace
} // namespace kestomar
