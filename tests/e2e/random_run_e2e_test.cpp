#include "platform/placement.h"
#include "platform/sanitizer_build.h"
#include "quiz/game.h"
#include "quiz/prefecture_table.h"
#include "tests/support/board.h"
#include "tests/support/game_play.h"
#include "tests/support/main_window_session.h"
#include "tests/support/piece_finder.h"
#include "tests/support/screen.h"
#include "tests/support/tone.h"
#include "ui/form1_layout.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sndfile.h>

// The real program driven for two minutes by random pointer moves and clicks, over the title
// window and the main window: starts, drops right and wrong, map switches, moves far off the
// window, while the sound file is swapped underneath. Every click's outcome is foreseen from the
// rules, so the run keeps track of the game, finishes games and checks the screen against it.
namespace e2e {
namespace {

namespace layout = ui::form1_layout;
using platform::pixelRect;
using Clock = std::chrono::steady_clock;

constexpr auto kRunTime = 120s;
constexpr auto kExitTimeout = 10s;
constexpr int kPieces = quiz::kPrefectureCount;
constexpr float kTolerance = 50; // twips
constexpr QRect kScreen(0, 0, 1024, 768);
// Memory must not grow by more than this from the end of the first game to the end of the run;
// it grows by about 0.5 MB. Every drop reads and plays the sound file, a two-second tone of
// 176 kB: keeping one copy for each of the hundred or more drops after the first game would
// break it several times over.
constexpr long kRssGrowthKb = 4 * 1024;

std::uint32_t chooseSeed() {
    if (const char* given = std::getenv("TODOFUKEN_RANDOM_RUN_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

long residentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Keeps a picture that failed a check in the working folder, and says where.
std::string keep(const QImage& seen) {
    static int count = 0;
    const QString name =
        QDir::current().absoluteFilePath(QStringLiteral("random_run_seen_%1.png").arg(++count));
    seen.save(name);
    return "; seen: " + name.toStdString();
}

// What a click at a point of the client area lands on, the dragged piece being centred on it.
enum class Target { Unsure, StartButton, OtherControl, Piece, Nothing };

class RandomRun {
public:
    explicit RandomRun(std::uint32_t seed)
        : random_(seed), session_(std::nullopt, [this] { playWithTheTitle(); }), game_(session_) {
        sizes_.push_back(residentKb(session_.run().processId()));
    }

    void play() {
        const auto end = session_.run().startedAt() + kRunTime;
        // A long tone, a file cut off in its header, another tone in another format.
        const QByteArray sounds[] = {toneWav(600, 2.0, SF_FORMAT_WAV | SF_FORMAT_PCM_16),
                                     QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16),
                                     toneWav(900, 2.0, SF_FORMAT_WAV | SF_FORMAT_FLOAT)};
        int soundsPut = 0;
        while (Clock::now() < end && !testing::Test::HasFatalFailure()) {
            // The sound file is put there before any drop, and replaced after a quarter and after
            // half of the run.
            const auto share = (Clock::now() - session_.run().startedAt()) * 4 / kRunTime;
            if (soundsPut < 3 && share >= soundsPut) {
                ASSERT_TRUE(
                    session_.run().putFile(QStringLiteral("seikai2.wav"), sounds[soundsPut++]));
            }
            if (!playing_ && chance(50))
                click(centreOf(layout::kCommand1));
            const int burst = between(5, 25);
            for (int i = 0; i < burst && !testing::Test::HasFatalFailure(); ++i)
                randomEvent();
            if (testing::Test::HasFatalFailure())
                return;
            expectAnswer();
            sizes_.push_back(residentKb(session_.run().processId()));
        }
    }

    void close() {
        ASSERT_TRUE(closeWindow(session_.window()));
        ASSERT_TRUE(session_.run().waitForExit(kExitTimeout)) << "the program ended";
        EXPECT_FALSE(session_.run().crashed());
        EXPECT_EQ(session_.run().exitCode(), 0);
    }

    int gamesFinished() const { return gamesFinished_; }
    int drops() const { return drops_; }

    // Resident sizes in kB: at the first picture of the main window, then after every burst.
    const std::vector<long>& sizes() const { return sizes_; }
    // The index into sizes() of the first one taken after the first game was finished.
    std::optional<std::size_t> afterFirstGame() const { return afterFirstGame_; }

private:
    bool chance(int percent) { return between(0, 99) < percent; }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    QPoint pointIn(const QRect& area) {
        return {between(area.left(), area.right()), between(area.top(), area.bottom())};
    }
    QRect client() const { return QRect(QPoint(0, 0), pixelRect(layout::kClientArea).size()); }

    // Clicks and moves over the title window, and far off it, until the main window comes. The
    // title window lies over the map of the main window, away from its buttons, so a click meant
    // for the title that meets the main window does nothing there.
    void playWithTheTitle() {
        if (chance(20)) {
            movePointer(pointIn(kScreen));
            return;
        }
        movePointer(pointIn(kTitleClient));
        if (chance(50))
            clickLeft();
    }

    // A restart comes seldom enough that most games are finished first.
    void randomEvent() {
        const int roll = between(0, 999);
        if (roll < 250) {
            session_.moveTo(pointIn(client()));
        } else if (roll < 300) {
            movePointer(pointIn(kScreen)); // as often outside the window as over it
        } else if (roll < 350) {
            const QPoint far = pointIn(kScreen);
            movePointer(far);
            if (!pixelRect(layout::kClientArea).contains(far))
                clickLeft(); // on the bare desktop
        } else if (roll < 500) {
            click(pointIn(client()));
        } else if (roll < 550) {
            click(centreOf(chance(50) ? layout::kCommand2 : layout::kCommand3));
        } else if (roll < 553) {
            click(centreOf(layout::kCommand1));
        } else if (roll < 650) {
            // Around the place of the current piece, within and beyond the tolerance.
            click(targetCentre() + QPoint(between(-40, 40), between(-40, 40)));
        } else {
            click(targetCentre());
        }
    }

    QPoint targetCentre() const { return e2e::targetCentre(current_); }

    // Controls that lie over the pieces and take a click themselves.
    std::vector<std::pair<QRect, Target>> controlsOnTop() const {
        std::vector<std::pair<QRect, Target>> controls = {
            {pixelRect(layout::kCommand1), Target::StartButton},
            {pixelRect(layout::kCommand2), Target::OtherControl},
            {pixelRect(layout::kCommand3), Target::OtherControl},
            {pixelRect(layout::kLabel2), Target::OtherControl}};
        for (int slot = 0; slot < std::min(coins_, quiz::kCoinSlotCount); ++slot) {
            controls.push_back({pixelRect(layout::kCoinSlots[slot].coin), Target::OtherControl});
            controls.push_back({pixelRect(layout::kCoinSlots[slot].time), Target::OtherControl});
        }
        return controls;
    }

    // A point within a pixel of an edge may go either way after rounding, and is not clicked.
    Target targetAt(QPoint p) const {
        if (!client().adjusted(1, 1, -1, -1).contains(p))
            return client().adjusted(-1, -1, 1, 1).contains(p) ? Target::Unsure : Target::Nothing;
        for (const auto& [box, target] : controlsOnTop()) {
            if (box.adjusted(-1, -1, 1, 1).contains(p) && !box.adjusted(1, 1, -1, -1).contains(p))
                return Target::Unsure;
            if (box.contains(p))
                return target;
        }
        return playing_ ? Target::Piece : Target::Nothing;
    }

    void click(QPoint p) {
        const Target target = targetAt(p);
        if (target == Target::Unsure)
            return;
        session_.clickAt(p);
        if (target == Target::StartButton) {
            placed_.clear();
            playing_ = true;
            expectNewPiece();
        } else if (target == Target::Piece) {
            drop(p);
        }
    }

    // The drop is judged by the last pointer position, which is the click's: accepted when the
    // piece's centre there lies over its place's box or off it by less than the tolerance.
    void drop(QPoint p) {
        const quiz::PrefectureRow& row = quiz::kPrefectures[current_];
        const float dx = row.left - platform::pixelsToTwips(p.x());
        const float dy = row.top - platform::pixelsToTwips(p.y());
        const bool accepted = dx < kTolerance && dy < kTolerance && -dx < row.width + kTolerance &&
                              -dy < row.height + kTolerance;
        if (!accepted)
            return;
        ++drops_;
        placed_.push_back(current_);
        if (static_cast<int>(placed_.size()) < kPieces) {
            expectNewPiece(p);
            return;
        }
        // The board is cleared and the next coin shown; the last piece stays the current one.
        playing_ = false;
        placed_.clear();
        const int slot = std::min(coins_, quiz::kCoinSlotCount - 1);
        const QImage seen = session_.waitFor([&](const QImage& s) { return coinShown(s, slot); });
        ASSERT_TRUE(coinShown(seen, slot)) << "a finished game shows coin " << slot << keep(seen);
        ++coins_;
        if (++gamesFinished_ == 1)
            afterFirstGame_ = sizes_.size();
    }

    void expectNewPiece(std::optional<QPoint> droppedAt = std::nullopt) {
        const std::optional<int> piece = game_.newPiece(placed_, droppedAt);
        ASSERT_TRUE(piece.has_value()) << "a new piece at the start spot after " << placed_.size()
                                       << " placed" << keep(session_.grab());
        ASSERT_EQ(std::ranges::count(placed_, *piece), 0) << "piece " << *piece << " asked again";
        current_ = *piece;
    }

    // The window answers a pointer move, within the session's wait for the screen (5 s): the name
    // tag goes to the pointer, and in a game the current piece too, unless it would lie mostly
    // under placed pieces or partly under the controls over them: pixels a control hides count
    // against the piece's match, those of placed pieces do not.
    void expectAnswer() {
        const QRect box(QPoint(0, 0), targetBox(current_).size());
        const QSize tag = pixelRect(layout::kLabel1).size();
        // Below the buttons; the tag beside the piece stays inside the window.
        const QRect area(20, 60, client().width() - 40 - box.width() / 2 - tag.width(),
                         client().height() - 80 - tag.height());
        QPoint pointer;
        int hiddenLeast = box.width() * box.height() + 1;
        for (int i = 0; i < 20; ++i) {
            const QPoint candidate = pointIn(area);
            const int hidden = hiddenArea(box.translated(cornerWhenHeldAt(candidate, current_)));
            if (hidden < hiddenLeast) {
                pointer = candidate;
                hiddenLeast = hidden;
            }
        }
        session_.moveTo(pointer);

        const QRect tagBox = nameTagBeside(pointer, current_);
        const QPoint tagInside(tagBox.left() + 5, tagBox.center().y());
        const QPoint pieceAt = cornerWhenHeldAt(pointer, current_);
        const bool pieceSeen = playing_ && hiddenLeast * 2 < box.width() * box.height() &&
                               !underAControl(box.translated(pieceAt));
        const auto there = [&](const QImage& s) {
            return sameColour(s.pixel(tagInside), layout::kLightYellow.rgb()) &&
                   (!pieceSeen ||
                    game_.finder().match(s, current_, pieceAt, placed_) >= PieceFinder::kGoodMatch);
        };
        const QImage seen = session_.waitFor(there);
        ASSERT_TRUE(there(seen)) << (pieceSeen ? "piece " + std::to_string(current_) + " and " : "")
                                 << "the name tag follow the pointer to " << pointer.x() << ","
                                 << pointer.y() << "; piece match "
                                 << game_.finder().match(seen, current_, pieceAt, placed_)
                                 << " with " << placed_.size() << " placed, tag colour "
                                 << QColor(seen.pixel(tagInside)).name().toStdString()
                                 << keep(seen);
    }

    // Whether any of a box lies under a control over the placed pieces.
    bool underAControl(const QRect& box) const {
        return std::ranges::any_of(
            controlsOnTop(), [&](const auto& control) { return box.intersects(control.first); });
    }

    // How much of a box lies under placed pieces or the controls over them, in pixels.
    int hiddenArea(const QRect& box) const {
        int hidden = 0;
        const auto add = [&](const QRect& other) {
            const QRect both = box & other;
            hidden += both.width() * both.height();
        };
        for (const int piece : placed_)
            add(targetBox(piece));
        for (const auto& control : controlsOnTop())
            add(control.first);
        return hidden;
    }

    std::mt19937 random_;
    MainWindowSession session_;
    GamePlay game_;
    bool playing_ = false;
    int current_ = 0; // before the first start the hidden piece 0 follows the pointer
    std::vector<int> placed_;
    int coins_ = 0;
    int gamesFinished_ = 0;
    int drops_ = 0;
    std::vector<long> sizes_;
    std::optional<std::size_t> afterFirstGame_;
};

TEST(RandomRunOnScreen, StaysResponsiveFinishesGamesKeepsItsMemoryAndExitsCleanly) {
    const std::uint32_t seed = chooseSeed();
    std::cout << "random run seed " << seed << " (TODOFUKEN_RANDOM_RUN_SEED=" << seed
              << " replays its events)" << std::endl;
    RandomRun run(seed);
    run.play();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    run.close();

    const std::vector<long>& sizes = run.sizes();
    std::cout << run.drops() << " pieces placed, " << run.gamesFinished()
              << " games finished; resident kB:";
    for (const long size : sizes)
        std::cout << ' ' << size;
    std::cout << std::endl;
    EXPECT_GE(run.gamesFinished(), 2);
    ASSERT_TRUE(run.afterFirstGame().has_value());
    const auto settled = sizes.begin() + static_cast<std::ptrdiff_t>(*run.afterFirstGame());
    ASSERT_NE(settled, sizes.end()) << "sizes taken after the first game";
    // Under AddressSanitizer freed memory is held back on purpose and the size says nothing;
    // the leak check at the program's exit, which the exit status shows, judges it there.
    if (!platform::kAddressSanitizerBuild) {
        EXPECT_LE(*std::max_element(settled, sizes.end()) - *settled, kRssGrowthKb);
    }
}

} // namespace
} // namespace e2e
