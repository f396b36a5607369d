// Files held in memory (the web edition's) answer as the C library's do:
// the same files in memory and in a folder on disk are looked at, listed,
// scanned into the catalog and read to their byte limit alike, a missing
// file ends the program with the same report, and a bundle is taken whole
// or not at all.
#include "passages/catalog.h"
#include "passages/memory_files.h"
#include "passages/text_file.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kestomar {
namespace {

using test::Scene;
using test::TempDir;

// The game reads the memory's files while it lives, the edition's after.
struct ReadingFrom {
    Files* before;
    explicit ReadingFrom(Files& files) : before(readFilesFrom(&files)) {}
    ReadingFrom(const ReadingFrom&) = delete;
    ReadingFrom& operator=(const ReadingFrom&) = delete;
    ~ReadingFrom() { readFilesFrom(before); }
};

// One set of files, both in memory and under a temporary folder; a path is
// given below the folder, and the memory holds it at the same path.
struct BothFiles {
    TempDir dir;
    MemoryFiles memory;
    explicit BothFiles(const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files) {
            dir.write(name, bytes);
            memory.add(at(name), bytes);
        }
    }
    [[nodiscard]] std::string at(const std::string& name) const { return dir.dir() + name; }
};

std::vector<std::string> sortedListing(Files& files, const std::string& folder) {
    std::vector<std::string> shown;
    auto listing = files.list(folder);
    if (!listing) return {"cannot be listed"};
    for (const FolderEntry& entry : *listing)
        shown.push_back(entry.name + (entry.kind == FileKind::folder ? "/" : ""));
    std::sort(shown.begin(), shown.end());
    return shown;
}

const std::map<std::string, std::string> passageFolder = {
    {"TEXT/b.txt", "second\r\n[]1\r\n"},
    {"TEXT/a.txt", "first\r\n"},
    {"TEXT/.hidden", "hidden\r\n"},
    {"TEXT/inner/c.txt", "in a folder below\r\n"},
    {"TEXT/inner/deeper/d.txt", "further below\r\n"},
    {"TEXTS/e.txt", "a folder whose name starts as the other's\r\n"},
    {"scr1", "a screen file\r\n"},
};

TEST(MemoryFiles, PathsAreFilesFoldersOrNothingAsOnDisk) {
    BothFiles both(passageFolder);
    const struct {
        std::string path;
        FileKind kind;
    } cases[] = {
        {"TEXT", FileKind::folder},
        {"TEXT/", FileKind::folder},
        {"TEXT/inner", FileKind::folder},
        {"TEXT/inner/deeper/", FileKind::folder},
        {"TEXT/a.txt", FileKind::file},
        {"TEXT//a.txt", FileKind::file},
        {"TEXT/inner/deeper/d.txt", FileKind::file},
        {"scr1", FileKind::file},
        {"TEX", FileKind::missing},          // the start of a folder's name
        {"TEXT/a", FileKind::missing},       // the start of a file's name
        {"TEXT/a.txt/x", FileKind::missing}, // below a file
        {"scr2", FileKind::missing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(both.memory.kind(both.at(c.path)), c.kind) << c.path;
        EXPECT_EQ(editionFiles().kind(both.at(c.path)), c.kind) << c.path;
    }
}

TEST(MemoryFiles, AFolderListsEachFileAndFolderInItOnce) {
    BothFiles both(passageFolder);
    for (const char* folder : {"", "TEXT", "TEXT/", "TEXT/inner", "TEXT/inner/deeper"}) {
        EXPECT_EQ(sortedListing(both.memory, both.at(folder)),
                  sortedListing(editionFiles(), both.at(folder)))
            << folder;
    }
    EXPECT_EQ(sortedListing(both.memory, both.at("TEXT")),
              (std::vector<std::string>{".hidden", "a.txt", "b.txt", "inner/"}));
    for (const char* notAFolder : {"TEXT/a.txt", "TEX", "none"}) {
        EXPECT_EQ(sortedListing(both.memory, both.at(notAFolder)),
                  std::vector<std::string>{"cannot be listed"})
            << notAFolder;
    }
    EXPECT_FALSE(both.memory.list(""));
}

TEST(MemoryFiles, TheCatalogOfAFolderInMemoryIsTheCatalogOfItOnDisk) {
    BothFiles both(passageFolder);
    auto scanned = [&](Files& files) {
        ReadingFrom reading(files);
        Scene s;
        s.game.catalog.passageDir = ShortText<255>(both.at("TEXT"));
        scanPassageDirectory(s.game.catalog);
        std::vector<std::string> catalog;
        for (int n = 1; n <= s.game.catalog.passageCount; ++n)
            catalog.push_back(s.game.catalog.fileName(n) + " " + s.game.catalog.title(n).str());
        return catalog;
    };
    const std::vector<std::string> fromMemory = scanned(both.memory);
    EXPECT_EQ(fromMemory, scanned(editionFiles()));
    ASSERT_EQ(fromMemory.size(), 2U);
    EXPECT_TRUE(fromMemory[0].starts_with("a.txt ")) << fromMemory[0];
    EXPECT_TRUE(fromMemory[1].ends_with(" second")) << fromMemory[1];
}

// Every line a TextFile reads of the file, at most limit bytes of it.
std::vector<std::string> linesRead(Files& files, const std::string& path, std::size_t limit) {
    ReadingFrom reading(files);
    TextFile file(path, limit);
    std::vector<std::string> lines;
    while (!file.atEnd())
        lines.push_back(file.readLine(255));
    file.close();
    return lines;
}

TEST(MemoryFiles, AFileIsReadToItsByteLimitAsOnDisk) {
    // Longer than the reader's buffer, so that it is read in more than one piece.
    std::string longFile(70000, 'x');
    longFile += "\r\nlast\r\n";
    BothFiles both({{"long", longFile},
                    {"ends", "one\r\ntwo\x1A"
                             "after the end\r\n"},
                    {"empty", ""}});
    const struct {
        std::string name;
        std::size_t limit;
        std::vector<std::string> lines;
    } cases[] = {
        {"long", static_cast<std::size_t>(-1), {std::string(255, 'x'), "last"}},
        {"long", 70002, {std::string(255, 'x')}},
        {"long", 70004, {std::string(255, 'x'), "la"}},
        {"ends", 6, {"one", "t"}},
        {"ends", 100, {"one", "two"}},
        {"empty", 100, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linesRead(both.memory, both.at(c.name), c.limit), c.lines)
            << c.name << " " << c.limit;
        EXPECT_EQ(linesRead(editionFiles(), both.at(c.name), c.limit), c.lines)
            << c.name << " " << c.limit;
    }
}

// A folder opens, and ends the program at its first read.
TEST(MemoryFiles, AMissingFileOrAFolderEndsTheProgramAsOnDisk) {
    BothFiles both(std::map<std::string, std::string>{{"TEXT/a.txt", "first\r\n"}});
    for (const std::string missing : {"TEXT/b.txt", "TEXT", "none/a.txt"}) {
        auto ended = [&](Files& files) {
            ReadingFrom reading(files);
            return test::exitOf([&] { TextFile(both.at(missing)).atEnd(); });
        };
        const auto inMemory = ended(both.memory);
        ASSERT_TRUE(inMemory) << missing;
        const auto onDisk = ended(editionFiles());
        ASSERT_TRUE(onDisk) << missing;
        EXPECT_EQ(plainText(*inMemory), plainText(*onDisk));
        EXPECT_EQ(inMemory->code, onDisk->code);
    }
}

TEST(MemoryFiles, AFileAddedAgainReplacesTheOneBefore) {
    MemoryFiles memory;
    memory.add("/own/1/a.txt", "first");
    memory.add("/own/1//a.txt", "second");
    ASSERT_NE(memory.find("/own/1/a.txt"), nullptr);
    EXPECT_EQ(*memory.find("/own/1/a.txt"), "second");
    EXPECT_EQ(sortedListing(memory, "/own/1"), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(sortedListing(memory, "/"), std::vector<std::string>{"own/"});
    EXPECT_EQ(memory.find("/own/1/b.txt"), nullptr);
}

TEST(MemoryFiles, ABundleIsTakenWholeOrNotAtAll) {
    const std::string heading(bundleHeading);
    const std::string good =
        heading + "5 scr1\nfirst" + "0 TEXT/empty\n" + "8 TEXT/a b\nx\ny\n10 \n";
    MemoryFiles memory;
    ASSERT_TRUE(memory.addBundle(good));
    EXPECT_EQ(*memory.find("scr1"), "first");
    EXPECT_EQ(*memory.find("TEXT/empty"), "");
    EXPECT_EQ(*memory.find("TEXT/a b"), "x\ny\n10 \n"); // its bytes are never read as a heading
    EXPECT_EQ(sortedListing(memory, "TEXT"), (std::vector<std::string>{"a b", "empty"}));

    for (const std::string& bad : {
             std::string("kestomar file\n5 scr1\nfirst"), // another heading
             heading + "5 scr1\nfirs",                    // ends inside a file
             heading + "5 scr1\nfirst5 scr2",             // ends inside a file's line
             heading + "5 scr1\nfirst" + "x scr2\n",      // no length
             heading + "5scr2\nfirst",                    // no blank after the length
             heading + "5 \nfirst",                       // no path
             heading + "-1 scr2\n",                       // no length
         }) {
        MemoryFiles refused;
        EXPECT_FALSE(refused.addBundle(bad)) << bad;
        EXPECT_EQ(refused.find("scr1"), nullptr) << bad;
    }
}

} // namespace
} // namespace kestomar
