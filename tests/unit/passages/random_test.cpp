// The game's random numbers: the same for one seed in every build (the
// terminal's and the page's standard libraries differ), and within range.
#include "support/scene.h"

#include <gtest/gtest.h>

#include <set>

namespace kestomar {
namespace {

using test::Scene;

// The draws of a seed follow from the generator's own numbers, which the
// language fixes, and from nothing a library chooses.
TEST(Random, ASeedGivesTheGeneratorsNumbersModuloN) {
    Scene s;
    s.game.rng.seed(4242);
    std::mt19937 reference(4242);
    for (std::uint32_t n : {2U, 3U, 10U, 37U, 340U, 1000U}) {
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(s.game.random(n), reference() % n) << "n " << n;
    }
}

TEST(Random, StaysInRangeAndReachesEveryValue) {
    Scene s;
    s.game.rng.seed(7);
    EXPECT_EQ(s.game.random(0), 0U);
    EXPECT_EQ(s.game.random(1), 0U);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        std::uint32_t x = s.game.random(13);
        ASSERT_LT(x, 13U);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 13U);
    // A range near the generator's own, where half the draws are redrawn.
    for (int i = 0; i < 200; ++i)
        ASSERT_LT(s.game.random(0x80000001U), 0x80000001U);
}

} // namespace
} // namespace kestomar
