#include "tests/ui/game_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int kPieces = quiz::kPrefectureCount;
constexpr int kEvents = 20000;

// Drives the real window with random pointer moves (anywhere, far outside too), clicks on the
// places of random pieces (going to whatever lies under the point, as a real click would),
// drops around the edge of the placement check, starts and clock ticks, and checks the game's
// invariants after every event.
class RandomEvents : public testing::TestWithParam<std::uint32_t> {
protected:
    RandomEvents() : window_(nullptr, GetParam()), generator_(GetParam()) {}

    // Returns what was done, for the failure message.
    std::string step() {
        const int roll = std::uniform_int_distribution<int>(0, 999)(generator_);
        std::ostringstream done;
        if (roll < 1) {
            window_.start();
            playing_ = true;
            done << "start";
        } else if (roll < 100) {
            if (window_.form().Timer1().isEnabled()) {
                window_.tick(1);
            }
            done << "tick";
        } else if (roll < 400) {
            const QPointF at = pointNearTheTarget();
            done << "drop " << window_.state().currentPiece << " at " << at.x() << ", " << at.y();
            window_.pointer().moveTo(at);
            clickAndJudge(at);
        } else if (roll < 600) {
            const QPointF at = pointOnRandomPiece();
            done << "click at " << at.x() << ", " << at.y();
            clickAndJudge(at);
        } else {
            const QPointF at = randomPoint();
            done << "move to " << at.x() << ", " << at.y();
            window_.pointer().moveTo(at);
        }
        return done.str();
    }

    testing::AssertionResult invariantsHold() {
        const quiz::QuizState& state = window_.state();
        std::ostringstream broken;
        if (window_.form().Timer1().isEnabled() != playing_) {
            broken << "clock running " << !playing_ << "; ";
        }
        if (state.placedCount < 0 || state.placedCount >= kPieces) {
            broken << "placedCount " << state.placedCount << "; ";
        }
        if (state.coinSlot < 0 || state.coinSlot >= quiz::kCoinSlotCount) {
            broken << "coinSlot " << state.coinSlot << "; ";
        }
        if (state.elapsedSeconds < 0) {
            broken << "elapsedSeconds " << state.elapsedSeconds << "; ";
        }
        int flags = 0;
        for (int i = 0; i < quiz::QuizState::kCells; ++i) {
            flags += state.asked[i] != 0;
            if (state.asked[i] != 0 && (i >= kPieces || !playing_)) {
                broken << "piece " << i << " asked; ";
            }
        }
        if (playing_ && flags != state.placedCount + 1) {
            broken << flags << " asked with " << state.placedCount << " placed; ";
        }
        for (std::int16_t i = 0; i < kPieces; ++i) {
            checkPiece(i, broken);
        }
        broken << misjudged_.str();
        misjudged_.str("");
        const std::string failures = broken.str();
        if (failures.empty()) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << failures;
    }

    int finishes() const { return finishes_; }

private:
    // A placed piece sits on its target, disabled; the current one is shown and enabled; the
    // rest are hidden.
    void checkPiece(std::int16_t i, std::ostringstream& broken) {
        const quiz::QuizState& state = window_.state();
        const platform::Image& piece = window_.form().Image1(i);
        const bool current = playing_ && i == state.currentPiece;
        const bool placed = playing_ && !current && state.asked[i] != 0;
        if (piece.isShown() != (current || placed)) {
            broken << "piece " << i << " shown " << piece.isShown() << "; ";
        }
        if (piece.isClickable() != !placed) {
            broken << "piece " << i << " enabled " << piece.isClickable() << "; ";
        }
        if (placed && (piece.left() != state.targetLeft[i] || piece.top() != state.targetTop[i])) {
            broken << "placed piece " << i << " at " << piece.left() << ", " << piece.top() << "; ";
        }
    }

    // Clicks where told and checks the judgement: only a click that reaches the current piece
    // while the last pointer position lies over the piece's place, or less than 50 twips off it
    // on any side, places it. The 47th placement is the only way out of a game.
    void clickAndJudge(QPointF at) {
        const quiz::QuizState& state = window_.state();
        const std::int16_t i = state.currentPiece;
        const platform::Image& piece = window_.form().Image1(i);
        const bool onCurrentPiece = playing_ && &window_.pointer().under(at) == &piece;
        const bool shouldPass = onCurrentPiece && state.lastX > state.targetLeft[i] - 50 &&
                                state.lastX < state.targetLeft[i] + piece.width() + 50 &&
                                state.lastY > state.targetTop[i] - 50 &&
                                state.lastY < state.targetTop[i] + piece.height() + 50;
        const bool lastDrop = state.placedCount == kPieces - 1;
        const std::size_t playsBefore = window_.plays().size();
        QObject& receiver = window_.pointer().clickAt(at);
        const bool passed = window_.plays().size() > playsBefore;
        if (passed != shouldPass) {
            misjudged_ << "piece " << i << " placed " << passed << "; ";
        }
        // A piece dragged under the start button leaves the button in front of it.
        if (&receiver == &window_.form().Command1()) {
            playing_ = true;
        } else if (passed && lastDrop) {
            playing_ = false;
            ++finishes_;
        }
    }

    // Around the edges of the placement check: up to 150 twips either side of a line 50 twips
    // outside the current piece's place, on its near or its far side, across and down.
    QPointF pointNearTheTarget() {
        const quiz::QuizState& state = window_.state();
        const std::int16_t i = state.currentPiece;
        const platform::Image& piece = window_.form().Image1(i);
        return test::atTwips(nearAnEdge(state.targetLeft[i], piece.width()),
                             nearAnEdge(state.targetTop[i], piece.height()));
    }

    double nearAnEdge(double start, double size) {
        const double offset = std::uniform_real_distribution<double>(-200, 100)(generator_);
        const bool farSide = std::bernoulli_distribution(0.5)(generator_);
        return farSide ? start + size - offset : start + offset;
    }

    // Mostly over the client area, sometimes far beyond what 16 bits of twips hold.
    QPointF randomPoint() {
        const bool far = std::uniform_int_distribution<int>(0, 9)(generator_) == 0;
        std::uniform_real_distribution<double> x(far ? -5000 : -20, far ? 5000 : 664);
        std::uniform_real_distribution<double> y(far ? -5000 : -20, far ? 5000 : 632);
        return {x(generator_), y(generator_)};
    }

    QPointF pointOnRandomPiece() {
        const auto i = static_cast<std::int16_t>(
            std::uniform_int_distribution<int>(0, kPieces - 1)(generator_));
        const QRectF box = window_.form().Image1(i).geometry();
        std::uniform_real_distribution<double> x(box.left(), box.right());
        std::uniform_real_distribution<double> y(box.top(), box.bottom());
        return {x(generator_), y(generator_)};
    }

    test::GameWindow window_;
    std::mt19937 generator_;
    bool playing_ = false;
    int finishes_ = 0;
    std::ostringstream misjudged_;
};

TEST_P(RandomEvents, KeepTheBoardAndTheStateConsistentAfterEveryEvent) {
    ASSERT_TRUE(invariantsHold()) << "after the load";
    for (int n = 1; n <= kEvents; ++n) {
        const std::string done = step();
        ASSERT_TRUE(invariantsHold()) << "seed " << GetParam() << ", event " << n << ": " << done;
    }
    // Otherwise the run never saw the end of a game and proved less than it seems.
    EXPECT_GT(finishes(), 0) << "seed " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, testing::Values(1u, 20240601u, 777u));

} // namespace
