#pragma once

namespace quiz {

// The question draw's random generator.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds from the clock so that every call leaves a different state, even within one tick.
    virtual void reseedFromClock() = 0;
    // The next value, uniform in [0, 1).
    virtual float next() = 0;
};

} // namespace quiz
