/*
 * Checks that the clock-seeded random source, reseeded before every draw as the question draw
 * does, still spreads its values over [0, 1) and over every prefecture index. The draws must vary
 * even when the clock does not move between reseeds, and two sources that share a tick must draw
 * differently.
 */
#include "quiz/clock_random_source.h"
#include "quiz/prefecture_table.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <set>
#include <vector>

namespace {

// A hundred draws per prefecture, so every index is expected to be hit.
constexpr int kPasses = 100 * quiz::kPrefectureCount;

struct Draws {
    std::set<float> distinct;
    std::bitset<quiz::kPrefectureCount + 1> indices; // one more, to catch an index of 47
    // Starts at the opposite ends of the range, so the first draw sets both.
    float lowest = 1.0f;
    float highest = 0.0f;
};

// Runs the question draw's passes: a re-seed, then one value mapped onto a prefecture index.
Draws drawPasses(quiz::ClockRandomSource& source) {
    Draws draws;
    for (int pass = 0; pass < kPasses; ++pass) {
        source.reseedFromClock();
        const float r = source.next();
        draws.distinct.insert(r);
        draws.lowest = std::min(draws.lowest, r);
        draws.highest = std::max(draws.highest, r);
        // floor(r × count) is the index a draw maps to; a value of exactly 1.0 would give the
        // count itself and set the extra bit.
        draws.indices.set(static_cast<std::size_t>(std::floor(r * quiz::kPrefectureCount)));
    }
    return draws;
}

// Four reseed-and-draw pairs, which the test compares between two sources.
std::vector<float> firstValues(quiz::ClockRandomSource& source) {
    std::vector<float> values;
    for (int i = 0; i < 4; ++i) {
        source.reseedFromClock();
        values.push_back(source.next());
    }
    return values;
}

void expectVariedDrawsOverEveryIndex(const Draws& draws) {
    EXPECT_GE(draws.lowest, 0.0f);
    EXPECT_LT(draws.highest, 1.0f);
    EXPECT_FALSE(draws.indices.test(quiz::kPrefectureCount));
    EXPECT_EQ(draws.indices.count(), static_cast<std::size_t>(quiz::kPrefectureCount));
    // 24-bit values: among this many, a repeat is rare, a run of repeats impossible.
    EXPECT_GE(draws.distinct.size(), static_cast<std::size_t>(kPasses - 10));
}

TEST(ClockRandomSource, ReseedsWithinOneClockTickStillGiveVariedDrawsOverEveryIndex) {
    // A clock stuck on one value, so any variation in the draws cannot come from the clock.
    quiz::ClockRandomSource frozen([] { return std::uint64_t{123456789}; });
    expectVariedDrawsOverEveryIndex(drawPasses(frozen));
}

TEST(ClockRandomSource, TheRealClockGivesVariedDrawsOverEveryIndex) {
    quiz::ClockRandomSource source;
    expectVariedDrawsOverEveryIndex(drawPasses(source));
}

TEST(ClockRandomSource, TwoSourcesOnTheSameClockTickDrawDifferently) {
    const auto sameTick = [] { return std::uint64_t{42}; };
    quiz::ClockRandomSource first(sameTick);
    quiz::ClockRandomSource second(sameTick);
    // Equal clock readings must not give two sources the same first four values.
    EXPECT_NE(firstValues(first), firstValues(second));
}

} // namespace
