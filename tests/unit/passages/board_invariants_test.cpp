// The board check the loader tests rely on must notice a board out of
// order: each corruption of a well-loaded board is caught.
#include "passage_scene.h"

#include <functional>
#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::PassageScene;

TEST(BoardInvariants, EachCorruptionOfALoadedBoardIsCaught) {
    struct Case {
        const char* what;
        std::function<void(Game&)> corrupt;
    };
    auto at = [](Game& g, int line, int slot) -> BoardToken& { return g.board.token(line, slot); };
    const Case cases[] = {
        {"a gap between used slots", [&](Game& g) { at(g, 1, 2).maskOrFlag.clear(); }},
        {"a word past column 40", [&](Game& g) { at(g, 1, 1).column = 40; }},
        {"a token at column 0", [&](Game& g) { at(g, 1, 3).column = 0; }},
        {"two words on the same columns", [&](Game& g) { at(g, 1, 2).column = 38; }},
        {"a word right of the one read before it", [&](Game& g) { at(g, 1, 2).column = 20; }},
        {"a mark with answers", [&](Game& g) { at(g, 1, 3).answers = " x "; }},
        {"a word without answers", [&](Game& g) { at(g, 1, 1).answers.clear(); }},
        {"a run of x of the wrong length", [&](Game& g) { at(g, 1, 1).maskOrFlag = "xxx"; }},
        {"a mark shown as a blank", [&](Game& g) { at(g, 1, 3).maskOrFlag = " "; }},
        {"a first letter already bought", [&](Game& g) { at(g, 2, 2).firstLetterShown = 1; }},
        {"something after the last token", [&](Game& g) { at(g, 1, 9).column = 5; }},
        {"a split-off letter left of its stem", [&](Game& g) { at(g, 2, 2).column = 30; }},
        {"wordsToFind one too many", [&](Game& g) { ++g.wordsToFind; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PassageScene s;
        // line 1: words at 39..40 and 36..37 (after a blank), a full stop at 34;
        // line 2: a split word with its quote mark
        s.load({". [a]21 []12", cp862("[{}{}]תיב\"ו")});
        ASSERT_TRUE(test::boardInvariantsHold(s.game));
        c.corrupt(s.game);
        EXPECT_FALSE(test::boardInvariantsHold(s.game));
    }
}

} // namespace
} // namespace kestomar
