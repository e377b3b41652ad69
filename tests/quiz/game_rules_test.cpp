#include "quiz/game.h"
#include "tests/quiz/fake_controls.h"
#include "tests/test_doubles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using test::FakeBoard;

constexpr std::int16_t kPieces = quiz::kPrefectureCount;

// Lets a test look at the board at the moment a sound starts.
class WatchingPlayer : public quiz::SoundPlayer {
public:
    void playFile(const std::string&) override { onPlay(); }
    std::function<void()> onPlay = [] {};
};

// The rules over plain controls.
class Rules : public testing::Test {
protected:
    Rules() : game(board.controls, sound, random) { game.Form_Load(); }

    // Asks the given piece and drops it where the pointer last was.
    bool dropAt(std::int16_t piece, float x, float y) {
        random.ask(piece);
        game.Command1_Click();
        game.Form_MouseMove(0, 0, x, y);
        game.Image1_Click(piece);
        const test::FakeImage& dropped = board.pieces[piece];
        return dropped.left() == quiz::kPrefectures[piece].left &&
               dropped.top() == quiz::kPrefectures[piece].top && !dropped.isClickable();
    }

    // A whole game: every piece dropped on its place, the clock ticking the given number of
    // times after the first drop.
    void playGame(int ticks) {
        game.Command1_Click();
        for (int placed = 0; placed < kPieces; ++placed) {
            const std::int16_t current = game.state().currentPiece;
            const quiz::PrefectureRow& p = quiz::kPrefectures[current];
            game.Form_MouseMove(0, 0, p.left + p.width / 2.0f, p.top + p.height / 2.0f);
            game.Image1_Click(current);
            for (int tick = 0; placed == 0 && tick < ticks; ++tick)
                game.Timer1_Timer();
        }
    }

    FakeBoard board;
    WatchingPlayer sound;
    test::ScriptedRandomSource random{7};
    quiz::Game game;
};

// For every piece, just inside and just outside each side of its place's box widened by 50
// twips, with the other coordinate at the middle of the box; then at its corners and far off.
TEST_F(Rules, ADropCountsExactlyWhenThePointerLiesWithinFiftyTwipsOfThePlacesBox) {
    for (std::int16_t i = 0; i < kPieces; ++i) {
        const quiz::PrefectureRow& p = quiz::kPrefectures[i];
        const float midX = p.left + p.width / 2.0f;
        const float midY = p.top + p.height / 2.0f;
        struct Point {
            float x, y;
            bool counts;
        };
        const Point points[] = {
            {p.left - 49.0f, midY, true},
            {p.left - 50.0f, midY, false},
            {p.left + p.width + 49.0f, midY, true},
            {p.left + p.width + 50.0f, midY, false},
            {midX, p.top - 49.0f, true},
            {midX, p.top - 50.0f, false},
            {midX, p.top + p.height + 49.0f, true},
            {midX, p.top + p.height + 50.0f, false},
            // Just inside two sides at once, at either corner.
            {p.left - 49.0f, p.top - 49.0f, true},
            {p.left + p.width + 49.0f, p.top + p.height + 49.0f, true},
            // Far off, where a narrow difference would wrap round.
            {p.left + p.width + 5000.0f, midY, false},
            {midX, p.top + p.height + 5000.0f, false},
        };
        for (const Point& at : points) {
            SCOPED_TRACE(testing::Message() << "piece " << i << " at " << at.x << ", " << at.y);
            EXPECT_EQ(dropAt(i, at.x, at.y), at.counts);
        }
    }
}

// The draw maps [0, 1) onto the pieces in 47 equal stretches: its very ends onto the first and
// the last piece, the middle onto the piece whose stretch holds it.
TEST_F(Rules, ADrawnValueAsksThePieceOfItsStretch) {
    const float justBelowOne = std::nextafter(1.0f, 0.0f); // the largest value the clock draws
    const struct {
        float value;
        std::int16_t piece;
    } draws[] = {{0.0f, 0}, {justBelowOne, kPieces - 1}, {0.5f, 23}};
    for (const auto& draw : draws) {
        SCOPED_TRACE(testing::Message() << "value " << draw.value);
        random.give(draw.value);
        game.Command1_Click();
        EXPECT_EQ(game.state().currentPiece, draw.piece);
        EXPECT_TRUE(board.pieces[draw.piece].isShown());
    }
}

TEST_F(Rules, TheLastDropSoundsWhileItsPieceIsStillOnTheBoardAndThenEndsTheGame) {
    int sounds = 0;
    int placedPiecesShownAtLastSound = 0;
    sound.onPlay = [&] {
        ++sounds;
        placedPiecesShownAtLastSound = 0;
        for (const test::FakeImage& piece : board.pieces)
            placedPiecesShownAtLastSound += piece.isShown() && !piece.isClickable();
    };
    playGame(0);
    EXPECT_EQ(sounds, kPieces);
    EXPECT_EQ(placedPiecesShownAtLastSound, kPieces) << "the board is cleared after the sound";

    // The board is cleared, the tag blanked and then given the time, the count blanked.
    for (const test::FakeImage& piece : board.pieces) {
        EXPECT_FALSE(piece.isShown());
        EXPECT_TRUE(piece.isClickable());
    }
    const std::vector<std::string> lastTags(board.label1.captions.end() - 2,
                                            board.label1.captions.end());
    EXPECT_EQ(lastTags, (std::vector<std::string>{"", " 0秒"}));
    EXPECT_EQ(board.label2.caption(), "");
    EXPECT_FALSE(board.timer1.isEnabled());
    EXPECT_TRUE(board.coins[0].isShown());
    EXPECT_EQ(board.times[0].caption(), " 0秒");
    EXPECT_EQ(board.command1.caption(), "スタート");
}

struct FinishCase {
    int ticks;
    const char* timeText;
    bool earnsCoin;
};

std::ostream& operator<<(std::ostream& out, const FinishCase& c) {
    return out << c.ticks << " ticks";
}

class FinishTable : public Rules, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTable, ShowsTheTimeAndEarnsACoinBelowThreeHundredSeconds) {
    const FinishCase& c = GetParam();
    playGame(c.ticks);
    EXPECT_EQ(board.label1.caption(), c.timeText);
    EXPECT_EQ(board.coins[0].isShown(), c.earnsCoin);
    EXPECT_EQ(board.times[0].caption(), c.earnsCoin ? c.timeText : "");
    EXPECT_EQ(game.state().coinSlot, c.earnsCoin ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Times, FinishTable,
                         testing::Values(FinishCase{0, " 0秒", true},
                                         FinishCase{299, " 299秒", true},
                                         FinishCase{300, " 300秒", false},
                                         // The clock stops at the top of its range.
                                         FinishCase{40000, " 32767秒", false}));

TEST_F(Rules, TheFifteenthFastFinishFillsTheLastSlotAndEveryLaterOneRewritesIt) {
    for (int ticks = 1; ticks <= 16; ++ticks)
        playGame(ticks);
    for (std::int16_t slot = 0; slot < quiz::kCoinSlotCount; ++slot) {
        EXPECT_TRUE(board.coins[slot].isShown()) << "slot " << slot;
        const int ticks = slot < 14 ? slot + 1 : 16;
        EXPECT_EQ(board.times[slot].caption(), " " + std::to_string(ticks) + "秒")
            << "slot " << slot;
    }
    EXPECT_EQ(game.state().coinSlot, 14);
}

} // namespace
