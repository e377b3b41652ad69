#pragma once

#include "quiz/control_array.h"
#include "quiz/controls.h"
#include "quiz/prefecture_table.h"
#include "quiz/quiz_state.h"
#include "quiz/random_source.h"
#include "quiz/sound_player.h"

#include <cstdint>

namespace quiz {

inline constexpr int kCoinSlotCount = 15;
// Where each new piece's top-left corner is put, in twips of the main window's client area.
inline constexpr float kStartLeft = 100.0f;
inline constexpr float kStartTop = 700.0f;

// The controls of the main window that the game works on.
struct GameControls {
    ControlArray<ImageControl, kPrefectureCount> Image1; // the pieces
    ControlArray<ImageControl, kCoinSlotCount> Image2;   // the coins
    ControlArray<LabelControl, kCoinSlotCount> Label3;   // the time under each coin
    LabelControl* Label1 = nullptr;                      // name tag, later the time
    LabelControl* Label2 = nullptr;                      // pieces placed so far
    ButtonControl* Command1 = nullptr;                   // start button
    TimerControl* Timer1 = nullptr;                      // one-second game clock
};

// The rules of the main window: its handlers, step by step, over the quiz state.
class Game {
public:
    Game(const GameControls& controls, SoundPlayer& sound, RandomSource& random);

    void Form_Load();
    void Command1_Click();
    void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    void Image1_Click(std::int16_t index);
    void Timer1_Timer();

    const QuizState& state() const { return state_; }

private:
    void NextQuestion();
    void PlayCorrectSound();
    void CompleteGame();

    GameControls c_;
    SoundPlayer& sound_;
    RandomSource& random_;
    QuizState state_;
};

} // namespace quiz
