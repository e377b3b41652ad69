#pragma once

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/timer.h"
#include "quiz/controls.h"
#include "quiz/game.h"

#include <array>

namespace ui {

class Form1;

// The main window's controls as the game's rules see them. The window's pieces, coins and labels
// are items it draws, and its button and clock plain Qt objects, none of which knows the rules;
// here, in one place, each kind passes on what the rules read and write of it.
class ControlsForRules {
public:
    explicit ControlsForRules(const Form1& form);
    ControlsForRules(const ControlsForRules&) = delete; // the rules' controls point into it
    ControlsForRules& operator=(const ControlsForRules&) = delete;

    const quiz::GameControls& controls() const { return controls_; }

private:
    class Image final : public quiz::ImageControl {
    public:
        Image() = default;
        explicit Image(platform::Image& image) : image_(&image) {}

        void setShown(bool shown) override { image_->setShown(shown); }
        float left() const override { return image_->left(); }
        float top() const override { return image_->top(); }
        float width() const override { return image_->width(); }
        float height() const override { return image_->height(); }
        void move(float left, float top) override { image_->move(left, top); }
        void setClickable(bool clickable) override { image_->setClickable(clickable); }

    private:
        platform::Image* image_ = nullptr;
    };

    class Label final : public quiz::LabelControl {
    public:
        Label() = default;
        explicit Label(platform::Label& label) : label_(&label) {}

        void setShown(bool shown) override { label_->setShown(shown); }
        void move(float left, float top) override { label_->move(left, top); }
        void setCaption(const std::string& caption) override { label_->setCaption(caption); }

    private:
        platform::Label* label_ = nullptr;
    };

    class Button final : public quiz::ButtonControl {
    public:
        explicit Button(platform::Button& button) : button_(button) {}

        void setCaption(const std::string& caption) override { button_.setCaption(caption); }

    private:
        platform::Button& button_;
    };

    class Timer final : public quiz::TimerControl {
    public:
        explicit Timer(platform::Timer& timer) : timer_(timer) {}

        void setEnabled(bool enabled) override { timer_.setEnabled(enabled); }

    private:
        platform::Timer& timer_;
    };

    std::array<Image, quiz::kPrefectureCount> image1_;
    std::array<Image, quiz::kCoinSlotCount> image2_;
    std::array<Label, quiz::kCoinSlotCount> label3_;
    Label label1_;
    Label label2_;
    Button command1_;
    Timer timer1_;
    quiz::GameControls controls_;
};

} // namespace ui
