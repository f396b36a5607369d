// The authors' guides, docs/authoring.md in English and docs/authoring.he.md
// in Hebrew, cannot go stale: every example each shows is the file in
// docs/examples/ byte for byte, every answer of kestomar-text it shows is
// what the tool says of those files today, every message of the loader has
// its section, and the two guides show the same examples in the same
// sections.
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

// A heading of the guide and the fenced blocks under it. The game's own
// words in a heading (a message of the loader, in backticks) are the same
// in every language; the other headings are the guide's own words.
struct Section {
    std::size_t level = 0;
    std::string gameWords;
    std::vector<Block> blocks;
};

std::vector<Section> sectionsOf(const std::string& markdown) {
    std::vector<Section> sections(1); // what comes before the first heading
    std::istringstream in(markdown);
    std::string line, lastText;
    while (std::getline(in, line)) {
        if (line.starts_with("#")) {
            Section section;
            section.level = line.find_first_not_of('#');
            std::string heading = line.substr(section.level + 1);
            if (heading.starts_with("`")) section.gameWords = heading;
            sections.push_back(section);
        }
        if (!line.starts_with("```")) {
            if (!line.empty()) lastText = line;
            continue;
        }
        Block block{line.substr(3), lastText, {}};
        while (std::getline(in, line) && !line.starts_with("```"))
            block.lines.push_back(line);
        sections.back().blocks.push_back(block);
        lastText.clear();
    }
    return sections;
}

std::vector<Block> blocksOf(const std::string& markdown) {
    std::vector<Block> blocks;
    for (const Section& section : sectionsOf(markdown))
        blocks.insert(blocks.end(), section.blocks.begin(), section.blocks.end());
    return blocks;
}

// The example file a block's caption links to ("examples/first.txt"), or
// nothing.
std::string exampleOf(const Block& block) {
    std::size_t link = block.caption.find("](examples/");
    if (link == std::string::npos) return "";
    return block.caption.substr(link + 2, block.caption.find(')', link) - link - 2);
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

// One guide in one language, under docs/.
struct GuideFile {
    const char* language;
    const char* name;
    const char* other; // the guide in the other language
};

void PrintTo(const GuideFile& file, std::ostream* out) {
    *out << file.name;
}

const GuideFile guideFiles[] = {{"English", "authoring.md", "authoring.he.md"},
                                {"Hebrew", "authoring.he.md", "authoring.md"}};

struct Guide {
    explicit Guide(const GuideFile& file)
        : markdown(readFile(sourceRoot / "docs" / file.name)), blocks(blocksOf(markdown)) {}
    std::string markdown;
    std::vector<Block> blocks;
};

class EachGuide : public testing::TestWithParam<GuideFile> {
  protected:
    Guide guide{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Guide, EachGuide, testing::ValuesIn(guideFiles),
                         [](const testing::TestParamInfo<GuideFile>& info) {
                             return std::string(info.param.language);
                         });

TEST_P(EachGuide, EveryExampleShownIsTheFileInTheTree) {
    int shown = 0;
    for (const Block& block : guide.blocks) {
        std::string name = exampleOf(block);
        if (block.kind != "text" || name.empty()) continue;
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

TEST_P(EachGuide, EveryAnswerOfTheToolIsWhatItSaysToday) {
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

TEST_P(EachGuide, EveryFileOfTheExamplesIsCheckedInTheGuide) {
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

TEST_P(EachGuide, EveryMessageOfTheLoaderHasItsSectionAndAnExampleThatRaisesIt) {
    const std::string& markdown = guide.markdown;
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

TEST_P(EachGuide, LinksToTheGuideInTheOtherLanguage) {
    EXPECT_NE(guide.markdown.find(std::string("](") + GetParam().other + ")"), std::string::npos);
}

// A reader of either guide meets the same examples and the same answers of
// the tool in the same places: the outline of headings, the loader's
// messages that head sections, and every block under each heading.
TEST(Guide, TheTwoGuidesShowTheSameExamplesInTheSameSections) {
    const std::vector<Section> english = sectionsOf(readFile(sourceRoot / "docs" / "authoring.md"));
    const std::vector<Section> hebrew =
        sectionsOf(readFile(sourceRoot / "docs" / "authoring.he.md"));
    ASSERT_EQ(english.size(), hebrew.size()) << "the guides have different numbers of sections";
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE("section " + std::to_string(i) + " " + english[i].gameWords);
        EXPECT_EQ(english[i].level, hebrew[i].level);
        EXPECT_EQ(english[i].gameWords, hebrew[i].gameWords);
        ASSERT_EQ(english[i].blocks.size(), hebrew[i].blocks.size());
        for (std::size_t b = 0; b < english[i].blocks.size(); ++b) {
            EXPECT_EQ(english[i].blocks[b].kind, hebrew[i].blocks[b].kind);
            EXPECT_EQ(exampleOf(english[i].blocks[b]), exampleOf(hebrew[i].blocks[b]));
            EXPECT_EQ(english[i].blocks[b].lines, hebrew[i].blocks[b].lines);
        }
    }
}

} // namespace
} // namespace kestomar
