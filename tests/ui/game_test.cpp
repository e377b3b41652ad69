/*
 * Tests the quiz game's main window through test::GameWindow: the load, the start button, pointer
 * moves that drag the current piece and its name tag, the placement check a click makes, a whole
 * game, and pointer positions beyond 16 bits of twips. Expected places and names come from the
 * prefecture facts file, read once into kDesigned before any test runs. Helpers list the shown
 * pieces and coins and the asked cells, and Snapshot records what a refused click must leave
 * unchanged. Each test builds its own window, and calls to random().ask() queue the pieces that
 * the following draws give, in order.
 */
#include "tests/ui/game_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <numeric>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test::GameWindow;

constexpr int kPieces = quiz::kPrefectureCount;
constexpr int kCells = quiz::QuizState::kCells;
// The name the recording player logs for an accepted drop; DropTable expects exactly one entry of
// it after one placement.
const std::string kSoundFile = "seikai2.wav";

// Where each piece belongs on the map, read from the data file that the program's table is
// written from, so that the window is checked against the facts and not against its own table.
struct DesignedPiece {
    std::string name;
    // In twips, the same unit as QuizState's targetLeft and targetTop, which the Load test
    // compares against directly.
    std::int16_t left;
    std::int16_t top;
};

// Each line is tab separated: index, name and outline, then left and top read as numbers after the
// third tab. Blank lines and lines starting with '#' are skipped. The index and outline are read
// only to get past them, so the vector's order is the file's line order.
std::vector<DesignedPiece> readDesignedPieces() {
    std::ifstream file(TODOFUKEN_PREFECTURE_FACTS);
    std::vector<DesignedPiece> pieces;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string index, name, outline;
        DesignedPiece piece;
        std::getline(fields, index, '\t');
        std::getline(fields, piece.name, '\t');
        std::getline(fields, outline, '\t');
        // operator>> skips the whitespace between the two numbers, so left and top may be split by
        // a tab or by spaces.
        fields >> piece.left >> piece.top;
        pieces.push_back(piece);
    }
    // A file that cannot be opened gives no lines and ends up here as well. Since kDesigned is
    // built during static initialization, this exception ends the test program before any test
    // runs.
    if (pieces.size() != kPieces)
        throw std::runtime_error("no 47 prefectures in " TODOFUKEN_PREFECTURE_FACTS);
    return pieces;
}

// Indexed by piece number, so the file must list the pieces in the order of the window's Image1
// indices.
const std::vector<DesignedPiece> kDesigned = readDesignedPieces();

// Ascending indices, which is what lets the tests compare the result with literals such as {0,
// 24}.
std::vector<int> shownPieces(ui::Form1& form) {
    std::vector<int> shown;
    for (std::int16_t i = 0; i < kPieces; ++i) {
        if (form.Image1(i).isShown()) {
            shown.push_back(i);
        }
    }
    return shown;
}

// Scans every cell, not just the 47 pieces, so a flag set past the last piece shows up as an extra
// entry.
std::vector<int> askedPieces(const quiz::QuizState& state) {
    std::vector<int> asked;
    for (int i = 0; i < kCells; ++i) {
        if (state.asked[i] != 0) {
            asked.push_back(i);
        }
    }
    return asked;
}

// Also checks that each coin image and its time label are shown together; a mismatch is reported
// as a non-fatal failure, and the image alone decides whether the slot is listed.
std::vector<int> shownCoins(ui::Form1& form) {
    std::vector<int> shown;
    for (std::int16_t i = 0; i < quiz::kCoinSlotCount; ++i) {
        EXPECT_EQ(form.Image2(i).isShown(), form.Label3(i).isShown()) << "slot " << i;
        if (form.Image2(i).isShown()) {
            shown.push_back(i);
        }
    }
    return shown;
}

// A placed piece stays shown but is disabled, which is what lets later clicks and moves pass
// through it.
void expectPlacedAtTarget(ui::Form1& form, int piece) {
    const platform::Image& image = form.Image1(static_cast<std::int16_t>(piece));
    EXPECT_EQ(image.left(), kDesigned[piece].left) << "piece " << piece;
    EXPECT_EQ(image.top(), kDesigned[piece].top) << "piece " << piece;
    EXPECT_TRUE(image.isShown()) << "piece " << piece;
    EXPECT_FALSE(image.isClickable()) << "piece " << piece;
}

// The start spot is 100, 700 twips, and the name tag carries the designed name of the piece that
// is waiting there.
void expectWaitingAtTheStartSpot(ui::Form1& form, int piece) {
    const platform::Image& image = form.Image1(static_cast<std::int16_t>(piece));
    EXPECT_EQ(image.left(), 100.0f);
    EXPECT_EQ(image.top(), 700.0f);
    EXPECT_TRUE(image.isShown());
    EXPECT_TRUE(image.isClickable());
    EXPECT_EQ(form.Label1().caption(), kDesigned[piece].name);
}

// After the last drop every piece is hidden but enabled again, nothing is asked, Label1 holds the
// time and the clock is stopped.
void expectFinished(GameWindow& window, const std::string& timeText) {
    ui::Form1& form = window.form();
    EXPECT_TRUE(shownPieces(form).empty());
    for (std::int16_t i = 0; i < kPieces; ++i) {
        EXPECT_TRUE(form.Image1(i).isClickable()) << "piece " << i;
    }
    EXPECT_TRUE(askedPieces(window.state()).empty());
    EXPECT_EQ(window.state().placedCount, 0);
    EXPECT_EQ(form.Label1().caption(), timeText);
    EXPECT_EQ(form.Label2().caption(), "");
    EXPECT_FALSE(form.Timer1().isEnabled());
    EXPECT_EQ(form.Command1().caption(), "スタート");
}

// What a refused click must leave as it was.
struct Snapshot {
    std::int16_t placedCount;
    std::int16_t currentPiece;
    std::array<std::int16_t, kCells> asked;
    std::string label1;
    std::string label2;
    float pieceLeft;
    float pieceTop;
    bool pieceShown;
    bool pieceEnabled;
    std::size_t plays;

    // The defaulted comparison checks every member, including the play count, so one EXPECT_EQ
    // catches any change at all.
    bool operator==(const Snapshot&) const = default;
};

// Reads the current piece, so it must be taken after a start; a refused click keeps currentPiece,
// so the snapshots before and after refer to the same image.
Snapshot snapshot(GameWindow& window) {
    const platform::Image& piece = window.currentPiece();
    return {window.state().placedCount,
            window.state().currentPiece,
            window.state().asked,
            window.form().Label1().caption(),
            window.form().Label2().caption(),
            piece.left(),
            piece.top(),
            piece.isShown(),
            piece.isClickable(),
            window.plays().size()};
}

// ---- the load

TEST(Load, HidesEveryPieceCoinAndCoinTime) {
    GameWindow window;
    EXPECT_TRUE(shownPieces(window.form()).empty());
    EXPECT_TRUE(shownCoins(window.form()).empty());
}

TEST(Load, TakesEveryPiecesDesignedPlaceAsItsTargetAndFillsTheNames) {
    GameWindow window;
    const quiz::QuizState& state = window.state();
    for (int i = 0; i < kPieces; ++i) {
        EXPECT_EQ(state.targetLeft[i], kDesigned[i].left) << "piece " << i;
        EXPECT_EQ(state.targetTop[i], kDesigned[i].top) << "piece " << i;
        EXPECT_EQ(state.prefName[i], kDesigned[i].name) << "piece " << i;
    }
    // The cells past the last piece stay zero and empty.
    for (int i = kPieces; i < kCells; ++i) {
        EXPECT_EQ(state.targetLeft[i], 0) << "cell " << i;
        EXPECT_EQ(state.targetTop[i], 0) << "cell " << i;
        EXPECT_EQ(state.prefName[i], "") << "cell " << i;
    }
}

TEST(Load, LeavesNothingAskedTheClockStoppedAndTheDesignedCaptions) {
    GameWindow window;
    const quiz::QuizState& state = window.state();
    EXPECT_EQ(state.placedCount, 0);
    EXPECT_EQ(state.currentPiece, 0);
    EXPECT_EQ(state.coinSlot, 0);
    EXPECT_EQ(state.lastX, 0);
    EXPECT_EQ(state.lastY, 0);
    EXPECT_EQ(state.elapsedSeconds, 0);
    EXPECT_TRUE(askedPieces(state).empty());
    EXPECT_FALSE(window.form().Timer1().isEnabled());
    EXPECT_EQ(window.form().Command1().caption(), "問　題");
    EXPECT_EQ(window.form().Label1().caption(), "");
    EXPECT_EQ(window.form().Label2().caption(), "");
    EXPECT_EQ(window.soundPreparations(), 0) << "the sound is left unready until a start";
}

// ---- a start

TEST(Start, ShowsOnePieceAtTheStartSpotWithItsNameAndStartsTheClock) {
    GameWindow window;
    window.random().ask(23);
    window.start();
    const quiz::QuizState& state = window.state();
    EXPECT_EQ(shownPieces(window.form()), std::vector<int>{23});
    expectWaitingAtTheStartSpot(window.form(), 23);
    EXPECT_EQ(window.form().Label2().caption(), "0");
    EXPECT_EQ(state.currentPiece, 23);
    EXPECT_EQ(askedPieces(state), std::vector<int>{23});
    EXPECT_EQ(state.placedCount, 0);
    EXPECT_EQ(state.elapsedSeconds, 0);
    EXPECT_EQ(state.coinThreshold, 300);
    EXPECT_TRUE(window.form().Timer1().isEnabled());
    EXPECT_TRUE(window.plays().empty());
    EXPECT_EQ(window.soundPreparations(), 1);
}

TEST(Start, DuringAGameClearsTheBoardAndTheClockButKeepsCoinsAndTheStartCaption) {
    GameWindow window;
    // The finished game, with seven ticks, fills coin slot 0 with its time and moves coinSlot to
    // 1; the restart below must change neither.
    ASSERT_TRUE(window.playGame(7));
    window.start();
    for (int placed = 0; placed < 3; ++placed) {
        ASSERT_TRUE(window.dropCurrentPiece());
    }
    // Five ticks leave elapsedSeconds at 5 unless the restart sets it back to 0.
    window.tick(5);
    window.random().ask(11);
    window.start();

    ui::Form1& form = window.form();
    EXPECT_EQ(shownPieces(form), std::vector<int>{11});
    for (std::int16_t i = 0; i < kPieces; ++i) {
        EXPECT_TRUE(form.Image1(i).isClickable()) << "piece " << i;
    }
    expectWaitingAtTheStartSpot(form, 11);
    EXPECT_EQ(askedPieces(window.state()), std::vector<int>{11});
    EXPECT_EQ(window.state().placedCount, 0);
    EXPECT_EQ(window.state().elapsedSeconds, 0);
    EXPECT_EQ(form.Label2().caption(), "0");
    EXPECT_TRUE(form.Timer1().isEnabled());
    EXPECT_EQ(shownCoins(form), std::vector<int>{0});
    EXPECT_EQ(form.Label3(0).caption(), " 7秒");
    EXPECT_EQ(window.state().coinSlot, 1);
    EXPECT_EQ(form.Command1().caption(), "スタート");
}

// ---- moves

struct MoveCase {
    std::int16_t piece;
    // Pointer position in twips. left and top are where the piece should land, labelLeft is where
    // the tag should sit, and lastX and lastY are the pointer as the game stores it in 16 bits.
    double x, y; // twips
    float left, top, labelLeft;
    std::int16_t lastX, lastY;
};

// Gives gtest readable parameter values in its failure messages.
std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
    return out << "piece " << c.piece << " to " << c.x << ", " << c.y;
}

class MoveTable : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTable, CentresThePieceOnThePointerAndPutsTheNameTagAtItsRightEdge) {
    const MoveCase& c = GetParam();
    GameWindow window;
    window.random().ask(c.piece);
    window.start();
    window.moveTo(c.x, c.y);
    EXPECT_EQ(window.currentPiece().left(), c.left);
    EXPECT_EQ(window.currentPiece().top(), c.top);
    EXPECT_EQ(window.form().Label1().left(), c.labelLeft);
    EXPECT_EQ(window.form().Label1().top(), static_cast<float>(c.y));
    EXPECT_EQ(window.state().lastX, c.lastX);
    EXPECT_EQ(window.state().lastY, c.lastY);
}

// The expected left is x minus half the piece's width, and labelLeft is left plus the width. Piece
// 0, 990 wide, at x 3000 gives 3000 − 495 = 2505 and 2505 + 990 = 3495. Piece 2 is placed from the
// unrounded 1000.5: 1000.5 − 307.5 = 693. Its stored lastX, however, rounds to 1000.
INSTANTIATE_TEST_SUITE_P(
    Pieces, MoveTable,
    testing::Values(
        // 990 x 705: the odd height leaves the top on a half twip.
        MoveCase{0, 3000, 4000, 2505, 3647.5f, 3495, 3000, 4000},
        // 615 x 735 at half twips: the piece lands whole, the halves go to the even neighbour.
        MoveCase{2, 1000.5, 2001.5, 693, 1634, 1308, 1000, 2002},
        // 1691 twips is 112.7333 px; quarters round to the nearer whole twip.
        MoveCase{3, 1691, 2500.25, 1128.5f, 2117.75f, 2253.5f, 1691, 2500},
        MoveCase{5, 4000.75, 3000.25, 3693.25f, 2692.75f, 4308.25f, 4001, 3000},
        // The big piece runs off the top-left edge.
        MoveCase{40, 2501.5, 1500.5, -41, -52, 5044, 2502, 1500}));

// Before any start currentPiece is 0, so a move still drags Image1(0) even though it is hidden.
TEST(Move, BeforeAnyStartMovesTheHiddenFirstPieceAndTheEmptyNameTag) {
    GameWindow window;
    window.moveTo(3000, 4000);
    EXPECT_FALSE(window.form().Image1(0).isShown());
    EXPECT_EQ(window.form().Image1(0).left(), 2505.0f);
    EXPECT_EQ(window.form().Label1().left(), 3495.0f);
    EXPECT_EQ(window.form().Label1().caption(), "");
    EXPECT_EQ(window.state().lastX, 3000);
}

// How a move gets to the window: sent to the widget under the pointer as Qt would send it, or
// handed to Qt as the window system hands it over, leaving the routing to Qt itself. The points
// below are whole pixels, which both ways deliver exactly.
enum class Delivery { ToTheWidgetUnderThePointer, ThroughTheWindowSystem };

std::ostream& operator<<(std::ostream& out, Delivery how) {
    return out << (how == Delivery::ThroughTheWindowSystem ? "through the window system"
                                                           : "to the widget under the pointer");
}

// Runs each test once for each Delivery; moveTo below chooses the path the move takes.
class Routing : public testing::TestWithParam<Delivery> {
protected:
    void moveTo(double x, double y) {
        if (GetParam() == Delivery::ThroughTheWindowSystem) {
            window.pointer().moveThroughWindowSystem(test::atTwips(x, y));
        } else {
            window.moveTo(x, y);
        }
    }

    // Exact comparisons hold because the points used are whole pixels: the game must record the
    // point and centre the current piece on it.
    void expectReachedTheGame(double x, double y) {
        EXPECT_EQ(window.state().lastX, x);
        EXPECT_EQ(window.state().lastY, y);
        EXPECT_EQ(window.currentPiece().left() + window.currentPiece().width() / 2, x);
        EXPECT_EQ(window.currentPiece().top() + window.currentPiece().height() / 2, y);
    }

    GameWindow window;
};

// One pointer path over the board; each step starts where the one before left piece and tag.
struct RouteStep {
    const char* over;
    double x, y;
    // The control expected under the point before the move, so each step is known to start from
    // that control.
    std::function<QObject&(GameWindow&)> receiver;
};

TEST_P(Routing, MovesReachTheGameWhateverControlLiesUnderThePointer) {
    const std::vector<RouteStep> path = {
        {"the count", 2805, 405, [](GameWindow& w) -> QObject& { return w.form().Label2(); }},
        {"the start button", 600, 300,
         [](GameWindow& w) -> QObject& { return w.form().Command1(); }},
        {"the free map", 3990, 3000, [](GameWindow& w) -> QObject& { return w.form(); }},
        {"the name tag", 4695, 3105, [](GameWindow& w) -> QObject& { return w.form().Label1(); }},
        {"the dragged piece", 4605, 3000,
         [](GameWindow& w) -> QObject& { return w.currentPiece(); }},
    };
    window.random().ask(24);
    window.start();
    for (const RouteStep& step : path) {
        SCOPED_TRACE(step.over);
        // Confirms the point really lies over the named control; without this check, a layout
        // change could quietly make the step test some other widget.
        ASSERT_EQ(&window.under(step.x, step.y), &step.receiver(window));
        moveTo(step.x, step.y);
        expectReachedTheGame(step.x, step.y);
    }
}

TEST_P(Routing, MovesOverAPlacedPiecePassThroughItToTheGame) {
    window.random().ask(24);
    window.start();
    ASSERT_TRUE(window.dropCurrentPiece());
    // Puts the pointer somewhere else first, so the expectations below can only pass if the move
    // over the placed piece reaches the game.
    moveTo(7995, 1995);
    platform::Image& placed = window.form().Image1(24);
    ASSERT_TRUE(placed.geometry().contains(test::atTwips(900, 6000).toPoint()));
    // The point lies inside the placed piece, yet that disabled piece is not what receives it.
    ASSERT_NE(&window.under(900, 6000), &placed);
    moveTo(900, 6000);
    expectReachedTheGame(900, 6000);
}

INSTANTIATE_TEST_SUITE_P(Deliveries, Routing,
                         testing::Values(Delivery::ToTheWidgetUnderThePointer,
                                         Delivery::ThroughTheWindowSystem));

// ---- the placement check

struct DropCase {
    std::int16_t piece;
    // Pointer x is the target's left minus dx, so a positive dx puts the pointer to the left of
    // the target.
    int dx, dy; // target minus pointer, twips
    bool accepted;
};

std::ostream& operator<<(std::ostream& out, const DropCase& c) {
    return out << "piece " << c.piece << " dx " << c.dx << " dy " << c.dy;
}

class DropTable : public testing::TestWithParam<DropCase> {};

TEST_P(DropTable, IsJudgedByHowFarTheLastPointerPositionLiesLeftOfAndAboveTheTarget) {
    const DropCase& c = GetParam();
    GameWindow window;
    window.random().ask(c.piece);
    // Queues piece 0 as the draw after an accepted drop, so the end of the test can expect it
    // waiting at the start spot.
    window.random().ask(0);
    window.start();
    const double x = kDesigned[c.piece].left - c.dx;
    const double y = kDesigned[c.piece].top - c.dy;
    // The judgement uses the position recorded by this move, lastX and lastY, not the click
    // itself. Since the piece is centred on the point, the click lands on the piece, as the next
    // assertion requires.
    window.moveTo(x, y);
    const Snapshot before = snapshot(window);
    ASSERT_EQ(&window.clickAt(x, y), &window.form().Image1(c.piece));
    if (!c.accepted) {
        EXPECT_EQ(snapshot(window), before);
        return;
    }
    expectPlacedAtTarget(window.form(), c.piece);
    EXPECT_EQ(window.state().placedCount, 1);
    EXPECT_EQ(window.plays(), std::vector<std::string>{kSoundFile});
    EXPECT_EQ(window.form().Label2().caption(), "1");
    // The placed piece stays asked beside the new current one, so two flags are set after one
    // placement.
    EXPECT_EQ(askedPieces(window.state()), (std::vector<int>{0, c.piece}));
    EXPECT_EQ(shownPieces(window.form()), (std::vector<int>{0, c.piece}));
    expectWaitingAtTheStartSpot(window.form(), 0);
}

// The rules judge every edge of every piece; here one drop either side of an edge shows the
// window's clicks reaching them.
INSTANTIATE_TEST_SUITE_P(Edges, DropTable,
                         testing::Values(DropCase{24, 49, 0, true}, DropCase{24, 50, 0, false}));

// A click on the waiting piece before any pointer move, or after one to the window's far corner.
struct RefusedClick {
    const char* where;
    bool movedThere;
    double x, y; // twips
};

std::ostream& operator<<(std::ostream& out, const RefusedClick& c) {
    return out << c.where;
}

class RefusedForEveryPiece : public testing::TestWithParam<RefusedClick> {};

// One window is used for all 47 pieces: each start restarts the game, and the queued ask(i) makes
// piece i the one waiting.
TEST_P(RefusedForEveryPiece, LeavesTheGameAsItWas) {
    const RefusedClick& c = GetParam();
    GameWindow window;
    for (std::int16_t i = 0; i < kPieces; ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        window.random().ask(i);
        // A start during a game clears the board, so each round begins from one waiting piece.
        window.start();
        if (c.movedThere)
            window.moveTo(c.x, c.y);
        const Snapshot before = snapshot(window);
        ASSERT_EQ(&window.clickAt(c.x, c.y), &window.form().Image1(i));
        EXPECT_EQ(snapshot(window), before);
    }
    // Across all 47 refused clicks, no sound may have been played.
    EXPECT_TRUE(window.plays().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, RefusedForEveryPiece,
    testing::Values(
        // Near the piece's top-left corner, clear of the name tag that lies over its middle.
        RefusedClick{"with no pointer move yet", false, 130, 730},
        RefusedClick{"in the window's lower right corner", true, 9600, 9120}));

// ---- a whole game and its end

TEST(Game, AsksEveryPrefectureOnceAndEndsAfterTheFortySeventhDrop) {
    // Nothing is queued, so the draws come from the seeded source. The test checks only that the
    // 47 pieces drawn are each piece exactly once.
    GameWindow window(nullptr, 2024);
    window.start();
    std::vector<int> order;
    for (int placed = 1; placed <= kPieces; ++placed) {
        const int piece = window.state().currentPiece;
        order.push_back(piece);
        ASSERT_TRUE(window.dropCurrentPiece()) << "drop " << placed;
        EXPECT_EQ(window.plays().size(), static_cast<std::size_t>(placed));
        // The 47th drop clears the board, so the per-drop placement checks skip it.
        if (placed < kPieces) {
            expectPlacedAtTarget(window.form(), piece);
            EXPECT_EQ(window.state().placedCount, placed);
            EXPECT_EQ(window.form().Label2().caption(), std::to_string(placed));
        }
    }
    std::vector<int> everyPiece(kPieces);
    std::iota(everyPiece.begin(), everyPiece.end(), 0);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, everyPiece);
    // No ticks happened during the game, so the time shown and the coin both read zero seconds.
    expectFinished(window, " 0秒");
    EXPECT_EQ(shownCoins(window.form()), std::vector<int>{0});
    EXPECT_EQ(window.form().Label3(0).caption(), " 0秒");
}

// ---- a pointer beyond what 16 bits of twips hold

struct FarCase {
    double x, y; // twips
    std::int16_t lastX, lastY;
};

std::ostream& operator<<(std::ostream& out, const FarCase& c) {
    return out << "pointer at " << c.x << ", " << c.y;
}

class FarPointer : public testing::TestWithParam<FarCase> {};

// The stored position is clamped to −32768..32767, and the piece is centred on the clamped value
// rather than on the pointer. For example, 32767.5 gives 32767, not 32768, and 1.0e9 gives 32767.
TEST_P(FarPointer, IsHeldAtTheEdgeOfTheRangeAndJudgedThere) {
    const FarCase& c = GetParam();
    GameWindow window;
    window.random().ask(24);
    window.start();
    window.moveTo(c.x, c.y);
    platform::Image& piece = window.form().Image1(24);
    EXPECT_EQ(window.state().lastX, c.lastX);
    EXPECT_EQ(window.state().lastY, c.lastY);
    EXPECT_EQ(piece.left() + piece.width() / 2, c.lastX);
    EXPECT_EQ(piece.top() + piece.height() / 2, c.lastY);
    // Clicks the piece itself wherever it now lies, so the judgement rests only on the clamped
    // lastX and lastY.
    window.pointer().click(piece);
    // The drop is refused: the piece stays enabled and nothing is counted as placed.
    EXPECT_EQ(window.state().placedCount, 0);
    EXPECT_TRUE(piece.isClickable());
}

// Piece 24 belongs at 375, 5235: a pointer held at either end of the range lies far off it, and
// no difference wraps round into a pass.
INSTANTIATE_TEST_SUITE_P(
    Limits, FarPointer,
    testing::Values(FarCase{40000, 5235, 32767, 5235}, FarCase{-40000, 5235, -32768, 5235},
                    FarCase{375, 40000, 375, 32767}, FarCase{375, -40000, 375, -32768},
                    FarCase{32767.5, 5235, 32767, 5235}, FarCase{-32768.5, 5235, -32768, 5235},
                    FarCase{1.0e9, -1.0e9, 32767, -32768}));

} // namespace
