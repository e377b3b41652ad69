#pragma once

#include "assets/title_layout.h"
#include "platform/picture_item.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "quiz/control_array.h"

#include <cstdint>
#include <functional>

namespace ui {

// The title window: a ball hops along the banner's trail of footprints, uncovering one per
// tick while it slows down, a globe lands at the end, and on the 26th tick the window hands
// over to the main window and unloads itself. It draws its banner, covers and balls itself.
class Cright : public platform::Window {
    Q_OBJECT

public:
    // showMainWindow makes, loads and shows the main window; it is called on the hand-over tick,
    // while this window is still on screen.
    explicit Cright(std::function<void()> showMainWindow);

    platform::PictureItem& Picture7() const { return *picture7_; }
    platform::PictureItem& Picture8(std::int16_t index) const { return picture8_(index); }
    platform::PictureItem& Picture1(std::int16_t index) const { return picture1_(index); }
    platform::Timer& Timer1() const { return *timer1_; }
    std::int16_t frame() const { return frame_; }

signals:
    // Emitted once the globe's frame is on the screen. From then until the hand-over the window
    // changes nothing, so work done meanwhile shows nothing late.
    void idleUntilHandOver();

private:
    void createControls();
    void completeAfterFirstFrame();
    void Form_Load();
    void Timer1_Timer();
    void tellIdleOnceShown();
    void handOver();

    std::function<void()> showMainWindow_;
    platform::PictureItem* picture7_ = nullptr;
    quiz::ControlArray<platform::PictureItem, assets::title_layout::kStepCount> picture8_;
    quiz::ControlArray<platform::PictureItem, assets::title_layout::kStepCount> picture1_;
    platform::Timer* timer1_ = nullptr;
    std::int16_t frame_ = 0;
};

} // namespace ui
