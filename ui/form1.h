#pragma once

#include "assets/main_window_pictures.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "quiz/control_array.h"
#include "quiz/game.h"

#include <cstdint>
#include <memory>

namespace ui {

class ControlsForRules;

// The main window: the map, the three buttons, the name tag, the count, the 47 pieces and the
// 15 coin slots. Creating it loads it: the controls are made from the layout and the game's
// load handler runs before it is first shown.
class Form1 : public platform::Window {
    Q_OBJECT

public:
    // With the real sound player and random source. The window keeps the pictures it is given,
    // drawn ahead for the screen it opens on, and draws the rest when they are first shown.
    explicit Form1(assets::MainWindowPictures pictures = {});
    Form1(std::unique_ptr<quiz::SoundPlayer> sound, std::unique_ptr<quiz::RandomSource> random,
          assets::MainWindowPictures pictures = {});
    ~Form1() override;

    platform::Image& Image1(std::int16_t index) const { return image1_(index); }
    platform::Image& Image2(std::int16_t index) const { return image2_(index); }
    platform::Label& Label3(std::int16_t index) const { return label3_(index); }
    platform::Label& Label1() const { return *label1_; }
    platform::Label& Label2() const { return *label2_; }
    platform::Button& Command1() const { return *command1_; }
    platform::Button& Command2() const { return *command2_; }
    platform::Button& Command3() const { return *command3_; }
    platform::PictureBox& Picture1() const { return *picture1_; }
    platform::PictureBox& Picture2() const { return *picture2_; }
    platform::Timer& Timer1() const { return *timer1_; }

    const quiz::QuizState& state() const { return game_->state(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void styleLabels();
    void connectHandlers();
    void describeForScreenReaders();
    void Command2_Click();
    void Command3_Click();

    std::unique_ptr<quiz::SoundPlayer> sound_;
    std::unique_ptr<quiz::RandomSource> random_;
    assets::MainWindowPictures pictures_;
    quiz::ControlArray<platform::Image, quiz::kPrefectureCount> image1_;
    quiz::ControlArray<platform::Image, quiz::kCoinSlotCount> image2_;
    quiz::ControlArray<platform::Label, quiz::kCoinSlotCount> label3_;
    platform::Label* label1_ = nullptr;
    platform::Label* label2_ = nullptr;
    platform::Button* command1_ = nullptr;
    platform::Button* command2_ = nullptr;
    platform::Button* command3_ = nullptr;
    platform::PictureBox* picture1_ = nullptr;
    platform::PictureBox* picture2_ = nullptr;
    platform::Timer* timer1_ = nullptr;
    std::unique_ptr<ControlsForRules> controlsForRules_;
    std::unique_ptr<quiz::Game> game_;
};

} // namespace ui
