#pragma once

#include "platform/twips.h"

#include <QRect>
#include <QWidget>

namespace platform {

// The whole-pixel rectangle of a box laid out in twips.
inline QRect pixelRect(const TwipRect& box) {
    return QRect(twipsToPixels(box.left), twipsToPixels(box.top), twipsToPixels(box.width),
                 twipsToPixels(box.height));
}

// The exact single-precision place of a control in twips. The widget sits on the nearest whole
// pixel, but the values written are the values read back, half twips included.
class Placement {
public:
    void attach(QWidget* widget, float left, float top, float width, float height);

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }

    void setLeft(float left) { move(left, top_); }
    void setTop(float top) { move(left_, top); }
    void move(float left, float top);

private:
    QWidget* widget_ = nullptr;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
};

} // namespace platform
