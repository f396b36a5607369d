// A game file shown in reading order by the web edition's own layout, as
// kestomar-text show shows it with FriBidi: the workshop opens game files
// with it.
#include "support/read_file.h"
#include "tools/kestomar_text.h"
#include "tools/reading_order.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace kestomar {
namespace {

using test::readFile;

namespace fs = std::filesystem;
using authoring::showReadingOrder;
using authoring::showText;

TEST(ShowReadingOrder, EveryBundledGameFileShowsAsTheToolShowsIt) {
    const fs::path data = fs::path(KESTOMAR_SOURCE_DIR) / "data";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file() || entry.path().string().find("/source/") != std::string::npos)
            continue;
        ++files;
        const std::string bytes = readFile(entry.path());
        EXPECT_EQ(showReadingOrder(bytes), showText(bytes)) << entry.path();
    }
    EXPECT_GT(files, 10);
}

TEST(ShowReadingOrder, LineEndsAndOddBytesAsTheToolHasThem) {
    const std::vector<std::string> files = {
        "",
        "\x80\x81 ab\r\n12.5 \x82]\x83[",             // a last line without its line end
        "\x84\r\r\n\n\x85",                           // CR, CR LF, lone LF
        "\x86\x87\x1A\x88\r\n",                       // 0x1A ends the text
        std::string("\x01\x10 \x1F\x7F\x07\x09\x89"), // pictures and controls
    };
    for (const std::string& bytes : files)
        EXPECT_EQ(showReadingOrder(bytes), showText(bytes)) << bytes;

    std::mt19937 random(15);
    for (int n = 0; n < 300; ++n) {
        std::string bytes;
        const int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i) {
            // mostly Hebrew, digits, blanks, brackets and marks, some of anything
            static const std::string common = "\x80\x85\x8A\x90\x9A 0129[]{}().,-+#$%\"abcXYZ\r\n";
            bytes += random() % 8 == 0 ? static_cast<char>(random() % 256)
                                       : common[random() % common.size()];
        }
        ASSERT_EQ(showReadingOrder(bytes), showText(bytes)) << n;
    }
}

} // namespace
} // namespace kestomar
