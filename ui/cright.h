#pragma once

#include "assets/title_layout.h"
#include "platform/picture_box.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "quiz/control_array.h"

#include <cstdint>
#include <functional>

namespace ui {

// The title window: a ball hops along the banner's trail of footprints, uncovering one per
// tick while it slows down, a globe lands at the end, and on the 26th tick the window hands
// over to the main window and unloads itself.
class Cright : public platform::Window {
    Q_OBJECT

public:
    // showMainWindow loads and shows the main window and returns it; it is called on the
    // hand-over tick, while this window is still on screen.
    explicit Cright(std::function<QWidget*()> showMainWindow);

    platform::PictureBox& Picture7() const { return *picture7_; }
    platform::PictureBox& Picture8(std::int16_t index) const { return picture8_(index); }
    platform::PictureBox& Picture1(std::int16_t index) const { return picture1_(index); }
    platform::Timer& Timer1() const { return *timer1_; }
    std::int16_t frame() const { return frame_; }

private:
    void createControls();
    void completeAfterFirstFrame();
    void Form_Load();
    void Timer1_Timer();
    void handOver();

    std::function<QWidget*()> showMainWindow_;
    platform::PictureBox* picture7_ = nullptr;
    quiz::ControlArray<platform::PictureBox, assets::title_layout::kStepCount> picture8_;
    quiz::ControlArray<platform::PictureBox, assets::title_layout::kStepCount> picture1_;
    platform::Timer* timer1_ = nullptr;
    std::int16_t frame_ = 0;
};

} // namespace ui
