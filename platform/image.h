#pragma once

#include "platform/deferred_picture.h"
#include "platform/placement.h"
#include "quiz/controls.h"

#include <QPixmap>
#include <QWidget>

namespace platform {

// Shows its picture stretched to its box. Transparent pixels show what lies beneath, yet the
// whole rectangle takes clicks. Made unclickable, it is still drawn but clicks and pointer moves
// pass through it to what lies beneath; the widget itself stays enabled. The picture is decoded
// when it is first shown or asked for.
class Image : public QWidget, public quiz::ImageControl {
    Q_OBJECT

public:
    Image(QWidget* parent, const TwipRect& box, PictureSource picture, Qt::CursorShape cursor);

    const QPixmap& picture() const { return picture_.get(); }

    bool isShown() const override { return !isHidden(); }
    void setShown(bool shown) override { setHidden(!shown); }
    bool isClickable() const override { return clickable_; }
    void setClickable(bool clickable) override;
    float left() const override { return place_.left(); }
    float top() const override { return place_.top(); }
    float width() const override { return place_.width(); }
    float height() const override { return place_.height(); }
    void setLeft(float left) override { place_.setLeft(left); }
    void setTop(float top) override { place_.setTop(top); }
    void move(float left, float top) override { place_.move(left, top); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    DeferredPicture<QPixmap> picture_;
    QPixmap stretched_; // the picture at the box's size in device pixels
    Placement place_;
    bool clickable_ = true;
    bool pressed_ = false;
};

} // namespace platform
