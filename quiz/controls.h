#pragma once

#include <string>

// The few things the game rules do to the window's controls, each kind with what the rules read
// and write of it and nothing more. Positions and sizes are twips in the client area of the
// window. The window's real controls are adapted to these where the window hands them to the
// rules; tests use plain stand-ins.
namespace quiz {

// A piece or a coin.
class ImageControl {
public:
    virtual ~ImageControl() = default;
    // Visible: hidden means neither drawn nor hit.
    virtual void setShown(bool shown) = 0;
    virtual float left() const = 0;
    virtual float top() const = 0;
    virtual float width() const = 0;
    virtual float height() const = 0;
    // Moves without touching the size.
    virtual void move(float left, float top) = 0;
    // Enabled: an image that is not clickable is still drawn; clicks and pointer moves pass
    // through it.
    virtual void setClickable(bool clickable) = 0;

    void setLeft(float left) { move(left, top()); }
    void setTop(float top) { move(left(), top); }
};

// The name tag, the count and the time under each coin.
class LabelControl {
public:
    virtual ~LabelControl() = default;
    virtual void setShown(bool shown) = 0;
    virtual void move(float left, float top) = 0;
    virtual void setCaption(const std::string& caption) = 0; // UTF-8
};

class ButtonControl {
public:
    virtual ~ButtonControl() = default;
    virtual void setCaption(const std::string& caption) = 0; // UTF-8
};

class TimerControl {
public:
    virtual ~TimerControl() = default;
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace quiz
