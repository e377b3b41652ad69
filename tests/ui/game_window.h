#pragma once

#include "tests/test_doubles.h"
#include "tests/ui/pointer.h"
#include "ui/form1.h"

#include <cstdint>
#include <memory>

namespace test {

// The real main window, shown, with a recording sound player (passing the sounds on to a real
// player when given one) and a scripted question draw, driven by real mouse events in twips.
class GameWindow {
public:
    explicit GameWindow(std::unique_ptr<quiz::SoundPlayer> realPlayer = nullptr,
                        std::uint32_t seed = 1)
        : GameWindow(std::make_unique<RecordingSoundPlayer>(std::move(realPlayer)),
                     std::make_unique<ScriptedRandomSource>(seed)) {}

    ui::Form1& form() { return form_; }
    const quiz::QuizState& state() const { return form_.state(); }
    const std::vector<std::string>& plays() const { return sound_.plays; }
    int soundPreparations() const { return sound_.preparations; }
    ScriptedRandomSource& random() { return random_; }
    Pointer& pointer() { return pointer_; }

    QObject& moveTo(double x, double y) { return pointer_.moveTo(atTwips(x, y)); }
    QObject& clickAt(double x, double y) { return pointer_.clickAt(atTwips(x, y)); }
    QObject& under(double x, double y) const { return pointer_.under(atTwips(x, y)); }
    void start() { pointer_.click(form_.Command1()); }
    platform::Image& currentPiece() { return form_.Image1(state().currentPiece); }

    // Ticks of the game clock, as its timer would give them while it runs.
    void tick(int count) {
        for (int i = 0; i < count; ++i) {
            emit form_.Timer1().tick();
        }
    }

    // Lays the current piece onto its place and clicks it there. False when the click did not
    // reach the piece.
    [[nodiscard]] bool dropCurrentPiece() {
        const std::int16_t i = state().currentPiece;
        platform::Image& piece = form_.Image1(i);
        const double x = state().targetLeft[i] + piece.width() / 2.0;
        const double y = state().targetTop[i] + piece.height() / 2.0;
        moveTo(x, y);
        return &clickAt(x, y) == &piece;
    }

    // A whole game with the given number of clock ticks, all after the first drop.
    [[nodiscard]] bool playGame(int ticks) {
        start();
        bool reached = dropCurrentPiece();
        tick(ticks);
        for (int placed = 1; placed < quiz::kPrefectureCount; ++placed) {
            reached = dropCurrentPiece() && reached;
        }
        return reached;
    }

private:
    GameWindow(std::unique_ptr<RecordingSoundPlayer> sound,
               std::unique_ptr<ScriptedRandomSource> random)
        : sound_(*sound), random_(*random), form_(std::move(sound), std::move(random)),
          pointer_(form_) {
        form_.show();
    }

    RecordingSoundPlayer& sound_;  // owned by the window
    ScriptedRandomSource& random_; // owned by the window
    ui::Form1 form_;
    Pointer pointer_;
};

} // namespace test
