#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

namespace e2e {

// The main window's client area as the test sees it on a screen that it reads back and points
// at, whichever display shows it. Points are device pixels of the client area, at the device
// pixel ratio the window is shown at.
class ShownWindow {
public:
    virtual ~ShownWindow() = default;

    // Where the client area lies on the screen, in its device pixels.
    QRect client() const { return client_; }
    // The client area's device pixels over its designed size in pixels.
    double ratio() const { return ratio_; }

    QImage grab() const;
    // Grabs the client area until the picture satisfies the check or the wait is over, and
    // returns the last picture grabbed: the caller asserts on it, so a failure shows what was
    // seen.
    QImage waitFor(const std::function<bool(const QImage&)>& check) const;

    void moveTo(QPoint client) const;
    void clickAt(QPoint client) const;

protected:
    // The client area found on the screen, and waited for until the window has painted it.
    void found(const QRect& client);

private:
    // The pixels of a rectangle of the screen.
    virtual QImage readScreen(const QRect& screen) const = 0;

    QRect client_;
    double ratio_ = 1;
};

} // namespace e2e
