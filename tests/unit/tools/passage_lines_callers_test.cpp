// The tools that tell an author which lines the game leaves out: the file
// recognition ("file lines 22 to 24 left out") and the source check's
// warning, against the loader, which reads or ignores those lines.
#include "passages/loader.h"
#include "tools/file_recognition.h"
#include "tools/source_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace kestomar {
namespace {

std::string fileOf(const std::vector<std::string>& lines) {
    std::string file;
    for (const std::string& line : lines)
        (file += line) += "\r\n";
    return file;
}

struct LeftOutCase {
    const char* name;
    std::vector<std::string> lines; // ASCII game lines, the title first
    int first;                      // the first and last file line left out; 0: none
    int last;
};

std::vector<std::string> board(int lines) {
    return std::vector<std::string>(static_cast<std::size_t>(lines), "[]1");
}

std::vector<LeftOutCase> cases() {
    auto with = [](std::vector<std::string> lines, std::initializer_list<std::string> more) {
        lines.insert(lines.begin(), "T");
        lines.insert(lines.end(), more);
        return lines;
    };
    return {
        {"twenty lines fit", with(board(20), {"^^^", "closing"}), 0, 0},
        {"two lines past the board, a blank one between", with(board(20), {"[]2", "", "[]3"}), 22,
         24},
        {"a line that would carry the 20th on", with(board(20), {"[]2@", "^^^", "[]9"}), 22, 22},
        {"the rest of the 20th line's group is read", with(board(19), {"a]1", "[b@", "[]3"}), 23,
         23},
        {"a carried line inside the board", with(board(19), {"[]2@", "[]3", "^^^"}), 0, 0},
    };
}

TEST(PassageLinesCallers, RecognitionAndWarningNameTheLinesTheLoaderLeavesOut) {
    for (const LeftOutCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::string file = fileOf(c.lines);
        const authoring::RecognisedFile recognised = authoring::recognisePassageFile(file);
        EXPECT_EQ(recognised.firstLeftOut, c.first);
        EXPECT_EQ(recognised.lastLeftOut, c.last);

        const std::vector<authoring::SourceNote> notes =
            authoring::passageWarnings(file, {}, nullptr);
        auto unread = std::find_if(notes.begin(), notes.end(), [](const authoring::SourceNote& n) {
            return n.kind == authoring::warnUnreadLines;
        });
        if (c.first == 0) {
            EXPECT_EQ(unread, notes.end());
            continue;
        }
        ASSERT_NE(unread, notes.end());
        EXPECT_EQ(unread->line, c.first);

        // The loader passes over the lines left out: a line it would refuse
        // there changes nothing.
        for (int n = c.first; n <= c.last; ++n) {
            std::vector<std::string> lines = c.lines;
            lines[static_cast<std::size_t>(n - 1)] = "[]";
            const PassageLoad load = loadPassage(fileOf(lines));
            EXPECT_TRUE(std::holds_alternative<LoadedPassage>(load)) << "file line " << n;
        }
        // and the line before them it reads.
        std::vector<std::string> lines = c.lines;
        lines[static_cast<std::size_t>(c.first - 2)] = "[]";
        EXPECT_TRUE(std::holds_alternative<PassageError>(loadPassage(fileOf(lines))));
    }
}

} // namespace
} // namespace kestomar
