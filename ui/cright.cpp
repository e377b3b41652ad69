#include "ui/cright.h"

#include "assets/drawn_pictures.h"
#include "platform/system_colours.h"
#include "quiz/shown_text.h"

#include <QScreen>

#include <cmath>

namespace ui {
namespace {

namespace layout = assets::title_layout;

// Client area 432 x 232 px with its top-left at 226, 192 px on the screen.
constexpr platform::TwipRect kClientArea = {3390, 2880, 6480, 3480};
constexpr std::int32_t kFirstInterval = 50;

// The frame counts the ticks. Frames 0 to 11 are the steps: each tick shows the ball of its step
// (the globe at the last) and uncovers its spot. From frame 12 on the globe holds, each tick
// counting one frame on; the tick that shows the globe runs both, so the frame goes from 11
// straight to 13 and is never 12 when a tick starts. After that tick the globe holds for 14 more
// ticks of 90 ms, and the last of them, the 26th tick, hands over.
constexpr std::int16_t kLastStep = layout::kStepCount - 1;
constexpr std::int16_t kFirstHoldFrame = layout::kStepCount;
constexpr std::int16_t kHoldTicks = 14;
constexpr std::int16_t kHandOverFrame = kFirstHoldFrame + 1 + kHoldTicks;

// The title window is shown once, so its pictures are its own and go with it. They are drawn
// for the ratio of the screen the window is on.
platform::Picture stepPicture(std::int16_t step, qreal ratio) {
    return step == kLastStep ? assets::globePicture(ratio) : assets::ballPicture(step, ratio);
}

// The wait grows with the square of the step: frame * frame / 3 + 50 ms, the square taken in
// 16 bits and the rest in double, rounded to the nearest whole millisecond.
std::int32_t intervalAfter(std::int16_t frame) {
    const auto square = static_cast<std::int16_t>(frame * frame);
    return static_cast<std::int32_t>(std::nearbyint(square / 3.0 + 50.0));
}

} // namespace

Cright::Cright(std::function<void()> showMainWindow) : showMainWindow_(std::move(showMainWindow)) {
    setWindowTitle(QString::fromUtf8(quiz::shown_text::kTitleWindowCaption));
    setAccessibleName(QString::fromUtf8(quiz::shown_text::kMainWindowCaption) +
                      QStringLiteral(" タイトル"));
    setClientGeometry(kClientArea);
    setFixedSize(size());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    createControls();
    connect(this, &platform::Window::firstFramePainted, this, &Cright::completeAfterFirstFrame,
            Qt::QueuedConnection);
    Form_Load();
}

// Over the banner the balls lie over the covers, a higher step over a lower one, and the covers
// a lower step over a higher one; the window draws a later item over an earlier one.
void Cright::createControls() {
    // The banner is drawn while the window is being made, for the screen it opens on.
    picture7_ = new platform::PictureItem(
        *this, layout::kBannerBox, assets::bannerPictureInBackground(screen()->devicePixelRatio()),
        Qt::white);
    for (std::int16_t k = kLastStep; k >= 0; --k)
        picture1_.set(
            k, new platform::PictureItem(*this, layout::kCoverBoxes[k], platform::windowColour()));
    for (std::int16_t k = 0; k <= kLastStep; ++k)
        picture8_.set(k, new platform::PictureItem(
                             *this, layout::kBallBoxes[k],
                             [k](qreal ratio) { return stepPicture(k, ratio); },
                             platform::windowColour()));
    // The timer runs from the moment the window is created.
    timer1_ = new platform::Timer(this, kFirstInterval, true);
    connect(timer1_, &platform::Timer::tick, this, &Cright::Timer1_Timer);
}

// The first frame shows neither a ball nor the icon, so they are drawn once it is on the
// screen, in time for the first tick.
void Cright::completeAfterFirstFrame() {
    setWindowIcon(assets::titleIcon());
    for (std::int16_t k = 0; k <= kLastStep; ++k)
        Picture8(k).picture();
}

void Cright::Form_Load() {
    frame_ = 0;
    Timer1().setEnabled(true);
    Timer1().setInterval(kFirstInterval);
    for (std::int16_t i = 0; i <= kLastStep; ++i) {
        Picture8(i).setShown(false);
        Picture1(i).setShown(true);
    }
}

void Cright::Timer1_Timer() {
    if (frame_ <= kLastStep) {
        if (frame_ > 0)
            Picture8(frame_ - 1).setShown(false);
        Picture8(frame_).setShown(true);
        Picture1(frame_).setShown(false);
        Timer1().setInterval(intervalAfter(frame_));
        ++frame_;
        if (frame_ == kFirstHoldFrame)
            tellIdleOnceShown();
    }
    if (frame_ >= kFirstHoldFrame) {
        Picture8(kLastStep).setShown(true);
        ++frame_;
    }
    if (frame_ == kHandOverFrame)
        handOver();
}

// The globe is the last change on the screen before the hand-over; its frame is on the screen
// once the window has painted it and the event loop has run again.
void Cright::tellIdleOnceShown() {
    connect(
        this, &platform::Window::framePainted, this, [this] { emit idleUntilHandOver(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// The main window is loaded and shown before this window goes, so the screen is never empty.
// Unloading takes the timer with it: no tick follows.
void Cright::handOver() {
    showMainWindow_();
    setVisible(false);
    Timer1().setEnabled(false);
    deleteLater();
}

} // namespace ui
