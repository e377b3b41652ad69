/*
 * Keeps a widget's place and size in twips and sets its pixels rounded from them; attach must
 * precede move, which uses the widget.
 */
#include "platform/placement.h"

namespace platform {

void Placement::attach(QWidget* widget, float left, float top, float width, float height) {
    widget_ = widget;
    width_ = width;
    height_ = height;
    widget_->resize(twipsToPixels(width), twipsToPixels(height));
    move(left, top);
}

void Placement::move(float left, float top) {
    left_ = left;
    top_ = top;
    widget_->move(twipsToPixels(left), twipsToPixels(top));
}

} // namespace platform
