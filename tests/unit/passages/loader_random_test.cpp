// Passages of random bytes, weighted towards the characters the format
// gives a role: every one either loads with the board in order or ends with
// the passage error report, and nothing is written outside the board.
#include "passage_scene.h"
#include "passages/catalog.h"

#include <gtest/gtest.h>

#include <random>

namespace kestomar {
namespace {

using test::PassageScene;

std::string randomPassage(std::mt19937& rng) {
    static const std::string roles = "[[]]{}{}@@\"\"  ^^~=.,a0123456789";
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::string file;
    int lines = pick(26);
    for (int l = 0; l < lines; ++l) {
        int length = pick(95);
        for (int i = 0; i < length; ++i) {
            int kind = pick(10);
            if (kind < 4)
                file += roles[static_cast<std::size_t>(pick(static_cast<int>(roles.size())))];
            else if (kind < 9)
                file += static_cast<char>(0x80 + pick(27)); // a Hebrew letter
            else
                file += static_cast<char>(pick(256));
        }
        file += pick(4) == 0 ? "\n" : "\r\n";
    }
    return file;
}

// Lines made of items as an author writes them (words with groups, split
// words, marks, quote marks, continuations), now and then a byte out of
// place, so that many of them load.
std::string itemPassage(std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto letters = [&](int n) {
        std::string w;
        for (int i = 0; i < n; ++i)
            w += static_cast<char>(0x80 + pick(27));
        return w;
    };
    static const char* groups[] = {"",         "~",      "{}{}",       "a b{x }{y }", "{}",
                                   "{}{}{}{}", "c{=d }", "{}{ } {}{}", "&e"};
    std::string file = "title\r\n";
    int lines = pick(24);
    for (int l = 0; l < lines; ++l) {
        std::string line;
        int items = pick(6);
        for (int i = 0; i < items; ++i) {
            std::string item;
            switch (pick(6)) {
            case 0:
                item = ".";
                break;
            case 1:
                item = std::string("[") + groups[2 + pick(2)] + "]" + letters(1 + pick(4)) + "\"" +
                       letters(1);
                break;
            default:
                item = std::string("[") + groups[pick(9)] + "]" + std::string(pick(2), ' ') +
                       letters(4 + pick(4));
            }
            line = item + std::string(pick(3), ' ') + line;
        }
        if (pick(6) == 0) line += "@";
        if (pick(8) == 0 && !line.empty())
            line[static_cast<std::size_t>(pick(static_cast<int>(line.size())))] =
                "[]{}\"@ "[pick(7)];
        file += line + "\r\n";
    }
    return file;
}

TEST(LoadPassage, RandomPassagesLoadInOrderOrAreReported) {
    std::mt19937 rng(20261222);
    int loaded = 0, reported = 0;
    for (int round = 0; round < 3000; ++round) {
        PassageScene s;
        std::string file = round % 2 == 0 ? randomPassage(rng) : itemPassage(rng);
        s.writeRaw(file);
        std::optional<ProgramExit> exit = test::exitOf([&] { loadChosenPassage(s.game); });
        if (!exit) {
            ++loaded;
            ASSERT_TRUE(test::boardInvariantsHold(s.game)) << "round " << round;
            continue;
        }
        ++reported;
        ASSERT_EQ(exit->code, 0) << "round " << round;
        ASSERT_TRUE(plainText(*exit).starts_with("mistake in file story.txt in line "))
            << "round " << round;
    }
    // Both outcomes occur, so the check above has looked at both.
    EXPECT_GT(loaded, 500);
    EXPECT_GT(reported, 100);
}

// The passages that come with the game: listed by the catalog, each loads
// with the board in order and something to find.
TEST(LoadPassage, ThePassagesOfTheGameLoadInOrder) {
    test::Scene s;
    const std::string passages = std::string(KESTOMAR_SOURCE_DIR) + "/data/TEXT";
    s.game.catalog.passageDir.assign(passages);
    scanPassageDirectory(s.game.catalog);
    ASSERT_GT(s.game.catalog.passageCount, 0);
    for (int n = 1; n <= s.game.catalog.passageCount; ++n) {
        SCOPED_TRACE(s.game.catalog.fileName(n));
        s.game.catalog.selectedPassage = static_cast<std::uint8_t>(n);
        std::optional<ProgramExit> exit = test::exitOf([&] { loadChosenPassage(s.game); });
        ASSERT_FALSE(exit.has_value()) << plainText(*exit);
        EXPECT_TRUE(test::boardInvariantsHold(s.game));
        EXPECT_GT(s.game.wordsToFind, 0);
    }
}

} // namespace
} // namespace kestomar
