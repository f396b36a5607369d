// The authors' guide, docs/authoring.md, cannot go stale: every example it
// shows is the file in docs/examples/ byte for byte, every answer of
// kestomar-text it shows is what the tool says of those files today, and
// every message of the loader has its section.
#include "passages/loader.h"
#include "support/read_file.h"
#include "tools/kestomar_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace kestomar {
namespace {

using test::readFile;

namespace fs = std::filesystem;

const fs::path sourceRoot = KESTOMAR_SOURCE_DIR;

// A fenced block of the guide: its kind ("text", "console"), the line
// before it that is not empty, and its lines.
struct Block {
    std::string kind;
    std::string caption;
    std::vector<std::string> lines;
};

std::vector<Block> blocksOf(const std::string& markdown) {
    std::vector<Block> blocks;
    std::istringstream in(markdown);
    std::string line, lastText;
    while (std::getline(in, line)) {
        if (!line.starts_with("```")) {
            if (!line.empty()) lastText = line;
            continue;
        }
        Block block{line.substr(3), lastText, {}};
        while (std::getline(in, line) && !line.starts_with("```"))
            block.lines.push_back(line);
        blocks.push_back(block);
        lastText.clear();
    }
    return blocks;
}

std::string joined(const std::vector<std::string>& lines, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

// Runs with the working directory at the top of the tree, where the
// guide's commands are typed.
struct AtSourceRoot {
    fs::path before = fs::current_path();
    AtSourceRoot() { fs::current_path(sourceRoot); }
    AtSourceRoot(const AtSourceRoot&) = delete;
    AtSourceRoot& operator=(const AtSourceRoot&) = delete;
    ~AtSourceRoot() { fs::current_path(before); }
};

struct Guide {
    std::vector<Block> blocks = blocksOf(readFile(sourceRoot / "docs" / "authoring.md"));
};

TEST(Guide, EveryExampleShownIsTheFileInTheTree) {
    Guide guide;
    int shown = 0;
    for (const Block& block : guide.blocks) {
        std::size_t link = block.caption.find("](examples/");
        if (block.kind != "text" || link == std::string::npos) continue;
        std::string name = block.caption.substr(link + 2, block.caption.find(')', link) - link - 2);
        SCOPED_TRACE(name);
        EXPECT_EQ(joined(block.lines, 0), readFile(sourceRoot / "docs" / name));
        ++shown;
    }
    EXPECT_GE(shown, 5);
}

TEST(Guide, EveryGameFileOfTheExamplesIsItsSourceConverted) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / "docs" / "examples")) {
        if (entry.path().extension() != ".game") continue;
        fs::path source = entry.path();
        source.replace_extension(".txt");
        std::vector<authoring::Unconvertible> bad;
        EXPECT_EQ(readFile(entry.path()), authoring::convertText(readFile(source), bad))
            << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(Guide, EveryAnswerOfTheToolIsWhatItSaysToday) {
    Guide guide;
    AtSourceRoot here;
    int checked = 0;
    for (const Block& block : guide.blocks) {
        if (block.kind != "console" || block.lines.empty()) continue;
        const std::string& command = block.lines.front();
        SCOPED_TRACE(command);
        ASSERT_TRUE(command.starts_with("$ kestomar-text check "));
        std::vector<std::string> args;
        std::istringstream words(command.substr(2));
        for (std::string word; words >> word;)
            args.push_back(word);
        args.erase(args.begin()); // the program's name
        std::ostringstream out, err;
        authoring::runKestomarText(args, out, err);
        EXPECT_EQ(out.str(), joined(block.lines, 1));
        EXPECT_EQ(err.str(), "");
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

TEST(Guide, EveryFileOfTheExamplesIsCheckedInTheGuide) {
    Guide guide;
    std::set<std::string> named;
    for (const Block& block : guide.blocks) {
        if (block.kind != "console" || block.lines.empty()) continue;
        std::istringstream words(block.lines.front());
        for (std::string word; words >> word;)
            named.insert(word);
    }
    const fs::path examples = sourceRoot / "docs" / "examples";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(examples)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), sourceRoot).string();
        EXPECT_TRUE(named.contains(name)) << name << " is not checked in the guide";
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(Guide, EveryMessageOfTheLoaderHasItsSectionAndAnExampleThatRaisesIt) {
    const std::string markdown = readFile(sourceRoot / "docs" / "authoring.md");
    for (std::string_view message :
         {wordTooWide, markTooWide, groupMissing, groupWithoutWord, duplicateBracket,
          missingBracket, tooManyItems, tooManyParts}) {
        std::string name(message);
        name.erase(0, name.find_first_not_of(' '));
        SCOPED_TRACE(name);
        EXPECT_NE(markdown.find("### `" + name + "`\n"), std::string::npos);
        // the tool's line for a source refused with it
        const bool raised = markdown.find(": " + name + "\n") != std::string::npos ||
                            markdown.find(": " + name + ", in word ") != std::string::npos;
        EXPECT_TRUE(raised) << "no example in the guide is refused with it";
    }
}

} // namespace
} // namespace kestomar
