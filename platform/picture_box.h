#pragma once

#include "platform/deferred_picture.h"
#include "platform/twips.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace platform {

struct PictureBoxStyle {
    QColor background;
    bool border = false; // a single flat line
};

// Holds a picture and shows it unscaled at its top-left, clipped to the box; transparent pixels
// and the rest of the box show the background colour. The picture is made when it is first
// shown or asked for, so that a box that is never shown costs nothing.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    // A picture made for the box's device pixel ratio, and made again when the box is shown at
    // another, on a screen of another ratio: it is never scaled.
    PictureBox(QWidget* parent, const TwipRect& box, PictureAtRatio picture,
               const PictureBoxStyle& style);
    // A picture that is the same at every ratio, made once.
    PictureBox(QWidget* parent, const TwipRect& box, UnscaledPictureSource picture,
               const PictureBoxStyle& style);
    // A box without a picture.
    PictureBox(QWidget* parent, const TwipRect& box, const PictureBoxStyle& style);

    const Picture& picture() const;
    // Where the picture comes from, to share it with a window.
    const PictureAtRatio& source() const { return source_; }
    QColor background() const { return style_.background; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PictureAtRatio source_;
    bool followsRatio_ = false;
    mutable Picture picture_;
    mutable qreal madeFor_ = 0; // the ratio of picture_, 0 until it is made
    PictureBoxStyle style_;
};

} // namespace platform
