#pragma once

#include "quiz/random_source.h"

#include <cstdint>
#include <functional>

namespace quiz {

// The question draw's generator. Every re-seed mixes the clock with a count of the re-seeds so
// far and a value drawn once per source, so two re-seeds within one clock tick still differ and
// two runs of the program started in the same tick differ too.
class ClockRandomSource : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    // The clock can be replaced so that a test can hold it still.
    explicit ClockRandomSource(Clock clock = highResolutionTicks);

    void reseedFromClock() override;
    float next() override;

    static std::uint64_t highResolutionTicks();

private:
    Clock clock_;
    std::uint64_t salt_;
    std::uint64_t reseedCount_ = 0;
    std::uint64_t state_ = 0;
};

} // namespace quiz
