#pragma once

#include <cstdint>
#include <string>

// The few things the game rules do to the window's controls. Positions and sizes are twips in the
// client area of the window; the real controls live in platform/, tests may use their own.
namespace quiz {

// What every control placed on the window has: whether it shows, where it is and how big. Images
// and labels inherit it virtually, so that a control made of a drawn item and an image (or a
// label) has one ItemControl, which the drawn item implements for all its kinds at once.
class ItemControl {
public:
    virtual ~ItemControl() = default;
    // Visible: hidden means neither drawn nor hit.
    virtual bool isShown() const = 0;
    virtual void setShown(bool shown) = 0;
    virtual float left() const = 0;
    virtual float top() const = 0;
    virtual float width() const = 0;
    virtual float height() const = 0;
    // Moves without touching the size.
    virtual void move(float left, float top) = 0;

    void setLeft(float left) { move(left, top()); }
    void setTop(float top) { move(left(), top); }
};

class ImageControl : public virtual ItemControl {
public:
    // Enabled: an image that is not clickable is still drawn; clicks and pointer moves pass
    // through it.
    virtual bool isClickable() const = 0;
    virtual void setClickable(bool clickable) = 0;
};

class LabelControl : public virtual ItemControl {
public:
    virtual std::string caption() const = 0; // UTF-8
    virtual void setCaption(const std::string& caption) = 0;
};

class ButtonControl {
public:
    virtual ~ButtonControl() = default;
    virtual std::string caption() const = 0; // UTF-8
    virtual void setCaption(const std::string& caption) = 0;
};

class TimerControl {
public:
    virtual ~TimerControl() = default;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual std::int32_t interval() const = 0; // milliseconds
    // Setting the interval restarts the wait: the next tick comes that long after the call.
    virtual void setInterval(std::int32_t milliseconds) = 0;
};

} // namespace quiz
