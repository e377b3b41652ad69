#pragma once

#include "quiz/random_source.h"

#include <cstdint>

namespace quiz {

// The question draw's generator. Every re-seed mixes the clock with a count of the re-seeds so
// far and a value drawn once per process, so two re-seeds within one clock tick still differ and
// two runs of the program started in the same tick differ too.
class ClockRandomSource : public RandomSource {
public:
    ClockRandomSource();

    void reseedFromClock() override;
    float next() override;

private:
    std::uint64_t processSalt_;
    std::uint64_t reseedCount_ = 0;
    std::uint64_t state_ = 0;
};

} // namespace quiz
