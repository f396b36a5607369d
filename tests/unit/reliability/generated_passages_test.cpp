// Thousands of random valid passages through the game's loader: each must
// load without a report, into exactly the board its generator laid out.
#include "game/game_files.h"
#include "support/board_invariants.h"
#include "support/passage_generator.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::ExpectedToken;
using test::GeneratedPassage;

// Loads one passage into a fresh game; the text of its report if it had one.
std::optional<std::string> loadInto(test::Scene& scene, const test::TempDir& dir,
                                    const std::string& bytes) {
    // Every passage overwrites the same passage.txt, so the listing and the load must both finish
    // before the next call writes again.
    dir.write("passage.txt", bytes);
    Catalog& catalog = scene.game.catalog;
    listOnePassage(catalog, dir.dir(), "passage.txt", bytes);
    // The loader reports a bad passage by ending the program; exitOf turns that end into a value,
    // and an empty one means the load returned normally.
    std::optional<ProgramExit> exit = test::exitOf([&] { loadChosenPassage(scene.game); });
    if (exit) return utf8FromCp862(plainText(*exit), true);
    return std::nullopt;
}

// Both overloads build the same wording in the same order, so a loaded and an expected token can
// be compared by eye in a failure.
std::string describe(const BoardToken& t) {
    return "column " + std::to_string(t.column) + " word \"" + utf8FromCp862(t.word.view()) +
           "\" mask or flag \"" + t.maskOrFlag.str() + "\" " +
           (t.hidden() ? "hidden" : "not hidden");
}

std::string describe(const ExpectedToken& t) {
    return "column " + std::to_string(t.column) + " word \"" + utf8FromCp862(t.word) +
           "\" mask or flag \"" + t.maskOrFlag + "\" " + (t.hidden ? "hidden" : "not hidden");
}

TEST(GeneratedPassages, LoadIntoTheBoardTheirGeneratorLaidOut) {
    test::TempDir dir;
    // The seed is fixed, so the passage number in a failure message points to the same passage on
    // the next run.
    test::PassageGenerator generator(20261222);
    int splitLetters = 0, quoteTokens = 0, continued = 0, marked = 0;
    for (int n = 0; n < 3000; ++n) {
        const GeneratedPassage passage = generator.next();
        // A new scene for each passage keeps tokens of the previous board from passing for loaded
        // ones.
        test::Scene scene;
        const std::optional<std::string> report = loadInto(scene, dir, passage.bytes);
        // The streamed text is evaluated only when the assertion fails, so *report is read only
        // when it holds a value.
        ASSERT_FALSE(report) << "passage " << n << " was refused:\n" << *report;
        ASSERT_TRUE(test::boardInvariantsHold(scene.game)) << "passage " << n;
        for (int line = 1; line <= boardLines; ++line) {
            const std::vector<ExpectedToken> none;
            const auto& expected = static_cast<std::size_t>(line) <= passage.lines.size()
                                       ? passage.lines[static_cast<std::size_t>(line - 1)]
                                       : none;
            for (int slot = 1; slot <= lineSlots; ++slot) {
                const BoardToken& got = scene.game.board.token(line, slot);
                // An empty maskOrFlag marks an unused slot; its other fields are not compared.
                if (static_cast<std::size_t>(slot) > expected.size()) {
                    ASSERT_TRUE(got.maskOrFlag.empty())
                        << "passage " << n << " line " << line << " slot " << slot
                        << " should be empty: " << describe(got);
                    continue;
                }
                const ExpectedToken& want = expected[static_cast<std::size_t>(slot - 1)];
                const bool same = got.column == want.column && got.word == want.word &&
                                  got.maskOrFlag == want.maskOrFlag && got.hidden() == want.hidden;
                ASSERT_TRUE(same) << "passage " << n << " line " << line << " slot " << slot
                                  << "\n  loaded   " << describe(got) << "\n  expected "
                                  << describe(want);
                if (want.maskOrFlag == "\"") ++quoteTokens;
                // Slot 1 has no token before it, and slot - 2 would wrap to a huge index; slot 2
                // looks back at expected[0].
                if (slot > 1 && want.hidden && want.word.size() == 1 &&
                    expected[static_cast<std::size_t>(slot - 2)].column < want.column)
                    ++splitLetters;
            }
        }
        ASSERT_EQ(scene.game.wordsToFind, passage.wordsToFind) << "passage " << n;
        ASSERT_EQ(scene.game.hasCategoryMarks, passage.hasCategoryMarks) << "passage " << n;
        // Counts a passage once, however many of its lines end in @.
        if (passage.bytes.find("@\r\n") != std::string::npos) ++continued;
        if (passage.hasCategoryMarks) ++marked;
    }
    // The generator must have reached the forms it exists for.
    EXPECT_GT(splitLetters, 100);
    EXPECT_GT(quoteTokens, 50);
    // This counter and the next count passages, not tokens: more than 100 of the 3000.
    EXPECT_GT(continued, 100);
    EXPECT_GT(marked, 100);
}

} // namespace
} // namespace kestomar
