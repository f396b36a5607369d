// Loading passages onto the board: words with their answer groups, marks,
// the column budget, continuation lines, split words and the board limits.
#include "passage_scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::bytes;
using test::PassageScene;

std::string blank(std::string_view s) {
    return " " + std::string(s) + " ";
}

// Reading order: the word "book" with an empty group, a blank, the word
// "good" accepting also its feminine form, and a full stop.
TEST(LoadPassage, BookAndGoodLoadIntoThreeTokens) {
    PassageScene s;
    s.load({bytes({0x2E, 0x5B, 0x84, 0x81, 0x85, 0x88, 0x5D, 0x81, 0x85, 0x88, 0x20, 0x5B, 0x5D,
                   0x98, 0x94, 0x91})});
    const std::string book = bytes({0x98, 0x94, 0x91});
    const std::string good = bytes({0x81, 0x85, 0x88});
    const std::string goodFeminine = bytes({0x84, 0x81, 0x85, 0x88});

    EXPECT_EQ(s.token(1, 1).word, book);
    EXPECT_EQ(s.token(1, 1).answers, blank(book));
    EXPECT_EQ(s.token(1, 1).display, "xxx");
    EXPECT_EQ(s.token(1, 1).column, 38);

    EXPECT_EQ(s.token(1, 2).word, good);
    EXPECT_EQ(s.token(1, 2).answers, blank(good) + goodFeminine + " ");
    EXPECT_EQ(s.token(1, 2).display, "xxx");
    EXPECT_EQ(s.token(1, 2).column, 34);

    EXPECT_EQ(s.token(1, 3).word, "");
    EXPECT_EQ(s.token(1, 3).answers, "");
    EXPECT_EQ(s.token(1, 3).display, ".");
    EXPECT_EQ(s.token(1, 3).column, 33);

    EXPECT_EQ(s.tokensOn(1), 3);
    EXPECT_EQ(s.game.wordsToFind, 2);
    EXPECT_FALSE(s.game.hasCategoryMarks);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

// "And the house" with three empty brace parts: the prefixes "and" and
// "the" split off as letters of their own.
TEST(LoadPassage, AndTheHouseSplitsOffItsTwoPrefixes) {
    PassageScene s;
    s.load({bytes({0x5B, 0x7B, 0x7D, 0x7B, 0x7D, 0x7B, 0x7D, 0x5D, 0x9A, 0x89, 0x81, 0x84, 0x85})});
    const std::string whole = bytes({0x9A, 0x89, 0x81, 0x84, 0x85});
    const std::string theHouse = bytes({0x9A, 0x89, 0x81, 0x84});
    const std::string house = bytes({0x9A, 0x89, 0x81});

    EXPECT_EQ(s.token(1, 1).word, house);
    EXPECT_EQ(s.token(1, 1).answers, blank(whole) + blank(theHouse) + blank(house));
    EXPECT_EQ(s.token(1, 1).display, "xxx");
    EXPECT_EQ(s.token(1, 1).column, 36);

    EXPECT_EQ(s.token(1, 2).word, bytes({0x84}));
    EXPECT_EQ(s.token(1, 2).answers, blank(bytes({0x84})) + blank(whole) + blank(theHouse));
    EXPECT_EQ(s.token(1, 2).display, "x");
    EXPECT_EQ(s.token(1, 2).column, 39);

    EXPECT_EQ(s.token(1, 3).word, bytes({0x85}));
    EXPECT_EQ(s.token(1, 3).answers, blank(bytes({0x85})) + blank(whole));
    EXPECT_EQ(s.token(1, 3).display, "x");
    EXPECT_EQ(s.token(1, 3).column, 40);

    EXPECT_EQ(s.tokensOn(1), 3);
    EXPECT_EQ(s.game.wordsToFind, 3);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

} // namespace
} // namespace kestomar
