#pragma once

#include "quiz/controls.h"
#include "quiz/game.h"

#include <array>
#include <string>
#include <vector>

// Plain stand-ins for the main window's controls: the rules run on them without any widget, and
// a test reads what the rules did, captions in the order they were written.
namespace test {

// Shown, with its place and size as given.
class FakeImage : public quiz::ImageControl {
public:
    FakeImage() = default;
    FakeImage(float left, float top, float width, float height)
        : left_(left), top_(top), width_(width), height_(height) {}

    bool isShown() const { return shown_; }
    void setShown(bool shown) override { shown_ = shown; }
    float left() const override { return left_; }
    float top() const override { return top_; }
    float width() const override { return width_; }
    float height() const override { return height_; }
    void move(float left, float top) override {
        left_ = left;
        top_ = top;
    }
    bool isClickable() const { return clickable_; }
    void setClickable(bool clickable) override { clickable_ = clickable; }

private:
    bool shown_ = true;
    bool clickable_ = true;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// Where a label stands and whether it shows, the window's tests read; here only its captions.
class FakeLabel : public quiz::LabelControl {
public:
    void setShown(bool) override {}
    void move(float, float) override {}
    std::string caption() const { return captions.empty() ? "" : captions.back(); }
    void setCaption(const std::string& caption) override { captions.push_back(caption); }

    std::vector<std::string> captions;
};

class FakeButton : public quiz::ButtonControl {
public:
    std::string caption() const { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }

private:
    std::string caption_ = "問　題";
};

class FakeTimer : public quiz::TimerControl {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = false;
};
// Every control the rules touch, laid out as the window designs them.
struct FakeBoard {
    FakeBoard(const FakeBoard&) = delete; // the controls point into it

    FakeBoard() {
        for (const quiz::PrefectureRow& row : quiz::kPrefectures)
            pieces.emplace_back(row.left, row.top, row.width, row.height);
        for (std::int16_t i = 0; i < quiz::kPrefectureCount; ++i)
            controls.Image1.set(i, &pieces[i]);
        for (std::int16_t i = 0; i < quiz::kCoinSlotCount; ++i) {
            controls.Image2.set(i, &coins[i]);
            controls.Label3.set(i, &times[i]);
        }
        controls.Label1 = &label1;
        controls.Label2 = &label2;
        controls.Command1 = &command1;
        controls.Timer1 = &timer1;
    }

    std::vector<FakeImage> pieces;
    std::array<FakeImage, quiz::kCoinSlotCount> coins;
    std::array<FakeLabel, quiz::kCoinSlotCount> times;
    FakeLabel label1;
    FakeLabel label2;
    FakeButton command1;
    FakeTimer timer1;
    quiz::GameControls controls;
};

} // namespace test
