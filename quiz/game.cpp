#include "quiz/game.h"

#include "quiz/shown_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace quiz {

namespace {

constexpr std::int16_t kLastCell = QuizState::kCells - 1;
constexpr std::int16_t kLastPiece = kPrefectureCount - 1;
constexpr std::int16_t kLastCoinSlot = kCoinSlotCount - 1;
// A drop counts when the piece's centre lies over its place's box or off it by less than this
// many twips, on every side.
constexpr std::int32_t kTolerance = 50;
constexpr std::int16_t kCoinLimit = 300; // seconds
constexpr std::int16_t kLongestClock = INT16_MAX;

// A pointer held far outside the window can report positions beyond what a 16-bit twip can
// hold; they are held at the nearest end so the game runs on. Infinities end up there too.
float clampToInteger(float value) {
    return std::clamp(value, static_cast<float>(INT16_MIN), static_cast<float>(INT16_MAX));
}

// To the nearest whole twip, a half to the even neighbour: that is what the default rounding
// mode of nearbyint does.
std::int16_t roundToInteger(float value) {
    return static_cast<std::int16_t>(std::nearbyint(clampToInteger(value)));
}

// dx and dy: how far the place's top-left corner lies right of and below the piece's centre.
bool centreNearItsPlace(std::int32_t dx, std::int32_t dy, const ImageControl& piece) {
    const auto width = static_cast<std::int32_t>(piece.width());
    const auto height = static_cast<std::int32_t>(piece.height());
    return dx < kTolerance && dy < kTolerance && -dx < width + kTolerance &&
           -dy < height + kTolerance;
}

// Takes every piece off the board and makes it clickable again.
void clearBoard(const GameControls& c) {
    for (std::int16_t i = 0; i <= kLastPiece; ++i) {
        c.Image1(i).setShown(false);
        c.Image1(i).setClickable(true);
    }
}

void clearAskedFlags(QuizState& state) {
    for (std::int16_t i = 0; i <= kLastCell; ++i) {
        state.asked[i] = 0;
    }
}

// One space where a sign would go, the whole seconds, then the unit: " 125秒". Built up in place:
// GCC 12 at -O3 (the Windows build) takes a literal joined to a string for an overlapping copy
// (-Wrestrict), wrongly.
std::string timeText(std::int16_t seconds) {
    std::string text = " ";
    text += std::to_string(seconds);
    text += shown_text::kSecondsUnit;
    return text;
}

} // namespace

Game::Game(const GameControls& controls, SoundPlayer& sound, RandomSource& random)
    : c_(controls), sound_(sound), random_(random) {}

void Game::Form_Load() {
    state_.coinSlot = 0;
    state_.placedCount = 0;
    state_.currentPiece = 0;
    for (std::int16_t i = 0; i <= kLastPiece; ++i) {
        c_.Image1(i).setShown(false);
        state_.targetLeft[i] = roundToInteger(c_.Image1(i).left());
        state_.targetTop[i] = roundToInteger(c_.Image1(i).top());
        state_.asked[i] = 0;
    }
    for (std::int16_t i = 0; i <= kLastCoinSlot; ++i) {
        c_.Image2(i).setShown(false);
        c_.Label3(i).setShown(false);
    }
    for (std::int16_t i = 0; i <= kLastPiece; ++i) {
        state_.prefName[i] = kPrefectures[i].name;
    }
}

void Game::Command1_Click() {
    state_.elapsedSeconds = 0;
    state_.coinThreshold = kCoinLimit;
    c_.Timer1->setEnabled(true);
    state_.placedCount = 0;
    clearAskedFlags(state_);
    clearBoard(c_);
    c_.Label1->setCaption("");
    c_.Label2->setCaption("");
    NextQuestion();
}

void Game::NextQuestion() {
    c_.Label2->setCaption(std::to_string(state_.placedCount));
    if (state_.placedCount >= kPrefectureCount) {
        return;
    }
    // Every pass re-seeds from the clock, and the source gives a new state even within one clock
    // tick, so a pass that hits an asked piece is not simply repeated until the clock moves on.
    do {
        random_.reseedFromClock();
        const float r = random_.next();
        state_.currentPiece = static_cast<std::int16_t>(std::floor(r * kPrefectureCount));
    } while (state_.asked[state_.currentPiece] != 0);
    ImageControl& piece = c_.Image1(state_.currentPiece);
    piece.setShown(true);
    piece.setLeft(kStartLeft);
    piece.setTop(kStartTop);
    state_.asked[state_.currentPiece] = 1;
    c_.Label1->setCaption(state_.prefName[state_.currentPiece]);
}

void Game::Form_MouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
    // A move that carries no position at all is not a move.
    if (std::isnan(x) || std::isnan(y)) {
        return;
    }
    x = clampToInteger(x);
    y = clampToInteger(y);
    ImageControl& piece = c_.Image1(state_.currentPiece);
    float w = piece.width();
    const float h = piece.height();
    piece.move(x - w / 2, y - h / 2);
    w = piece.width();
    c_.Label1->move(x + w / 2, y);
    state_.lastX = roundToInteger(x);
    state_.lastY = roundToInteger(y);
}

void Game::Image1_Click(std::int16_t index) {
    state_.currentPiece = index;
    const std::int16_t i = state_.currentPiece;
    ImageControl& piece = c_.Image1(i);
    // Wide enough that a pointer far away is refused instead of wrapping round into a pass.
    const std::int32_t dx = std::int32_t{state_.targetLeft[i]} - state_.lastX;
    const std::int32_t dy = std::int32_t{state_.targetTop[i]} - state_.lastY;
    if (!centreNearItsPlace(dx, dy, piece)) {
        return;
    }
    piece.setTop(state_.targetTop[i]);
    piece.setLeft(state_.targetLeft[i]);
    piece.setClickable(false);
    ++state_.placedCount;
    PlayCorrectSound();
    if (state_.placedCount < kPrefectureCount) {
        NextQuestion();
    } else {
        CompleteGame();
    }
}

void Game::PlayCorrectSound() {
    sound_.playFile(kCorrectSoundFile);
}

void Game::Timer1_Timer() {
    // A game left running for nine hours stops counting rather than wrapping to negative.
    if (state_.elapsedSeconds < kLongestClock) {
        ++state_.elapsedSeconds;
    }
}

void Game::CompleteGame() {
    state_.placedCount = 0;
    clearAskedFlags(state_);
    clearBoard(c_);
    c_.Label1->setCaption("");
    c_.Label2->setCaption("");
    c_.Timer1->setEnabled(false);
    c_.Label1->setCaption(timeText(state_.elapsedSeconds));
    if (state_.elapsedSeconds < state_.coinThreshold) {
        c_.Image2(state_.coinSlot).setShown(true);
        c_.Label3(state_.coinSlot).setShown(true);
        c_.Label3(state_.coinSlot).setCaption(timeText(state_.elapsedSeconds));
        state_.coinSlot = static_cast<std::int16_t>(state_.coinSlot + 1);
        if (state_.coinSlot > kLastCoinSlot) {
            state_.coinSlot = kLastCoinSlot;
        }
    }
    c_.Command1->setCaption(shown_text::kStartCaption);
}

} // namespace quiz
