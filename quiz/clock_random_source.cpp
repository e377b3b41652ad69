#include "quiz/clock_random_source.h"

#include <chrono>
#include <random>
#include <utility>

namespace quiz {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;
constexpr int kFloatBits = 24;                          // the mantissa of a float, sign aside
constexpr float kFloatStep = 1.0f / (1u << kFloatBits); // 2^-24, exact

// Scrambles a 64-bit value so that inputs a single bit apart give unrelated outputs.
std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t randomDeviceSalt() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

} // namespace

ClockRandomSource::ClockRandomSource(Clock clock)
    : clock_(std::move(clock)), salt_(randomDeviceSalt()) {}

std::uint64_t ClockRandomSource::highResolutionTicks() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(ticks);
}

void ClockRandomSource::reseedFromClock() {
    ++reseedCount_;
    state_ = mix64(clock_() ^ mix64(salt_ + reseedCount_ * kGoldenGamma));
}

float ClockRandomSource::next() {
    state_ += kGoldenGamma;
    // The top 24 bits as a multiple of 2^-24 fit a float exactly, so the largest value is
    // 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(mix64(state_) >> (64 - kFloatBits)) * kFloatStep;
}

} // namespace quiz
