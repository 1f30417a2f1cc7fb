/*
 * Compares the game's random numbers with those of lrand48, drawn in turn from the same seed, and
 * tries the upper end of the range.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace peach {
namespace {

TEST(Random, FollowsTheCLibrarysGeneratorWithoutSharingItsState) {
    constexpr std::int64_t kSeed = 1'715'774'400'000;
    seedRandom(kSeed);
    srand48(kSeed);
    for (int round = 0; round < 100; ++round) {
        EXPECT_EQ(randomNumber(), lrand48());
        EXPECT_EQ(randomBelow(39), lrand48() % 39);
        EXPECT_EQ(randomUnit(), static_cast<float>(lrand48()) * 0x1p-31f);
    }
}

TEST(Random, TheLargestDrawsStayBelowTheBound) {
    constexpr int kSeed = 34469077;
    seedRandom(kSeed);
    // As a float this draw rounds up to 2^31, so plain scaling would give 100 itself.
    ASSERT_EQ(static_cast<float>(randomNumber()), 0x1p31f);

    seedRandom(kSeed);
    EXPECT_EQ(randomScaled(100), 99);
}

}  // namespace
}  // namespace peach
