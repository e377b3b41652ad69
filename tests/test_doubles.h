#pragma once

#include "quiz/prefecture_table.h"
#include "quiz/random_source.h"
#include "quiz/sound_player.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace test {

// Writes down every sound the game asks for and hands it on to a real player when given one.
class RecordingSoundPlayer : public quiz::SoundPlayer {
public:
    explicit RecordingSoundPlayer(std::unique_ptr<quiz::SoundPlayer> inner = nullptr)
        : inner_(std::move(inner)) {}

    void playFile(const std::string& fileName) override {
        plays.push_back(fileName);
        if (inner_) {
            inner_->playFile(fileName);
        }
    }

    void prepare() override {
        ++preparations;
        if (inner_) {
            inner_->prepare();
        }
    }

    std::vector<std::string> plays;
    int preparations = 0;

private:
    std::unique_ptr<quiz::SoundPlayer> inner_;
};

// Draws the pieces it is told to, or the values, in order, and after that pieces from a seeded
// generator, so a test picks the questions it needs and a long run stays the same from one run
// to the next.
class ScriptedRandomSource : public quiz::RandomSource {
public:
    explicit ScriptedRandomSource(std::uint32_t seed) : generator_(seed) {}

    // The middle of the piece's stretch of [0, 1), well clear of rounding at either end.
    void ask(std::int16_t piece) { give(middleOf(piece)); }
    // A value of [0, 1) as the clock's source would draw it.
    void give(float value) { script_.push_back(value); }

    // The order is fixed by the seed given at construction; the clock plays no part.
    void reseedFromClock() override {}
    float next() override {
        if (script_.empty())
            return middleOf(pieces_(generator_));
        const float value = script_.front();
        script_.pop_front();
        return value;
    }

private:
    static float middleOf(int piece) {
        return (static_cast<float>(piece) + 0.5f) / quiz::kPrefectureCount;
    }

    std::deque<float> script_;
    std::mt19937 generator_;
    std::uniform_int_distribution<int> pieces_{0, quiz::kPrefectureCount - 1};
};

} // namespace test
