#pragma once

#include "platform/deferred_picture.h"
#include "platform/twips.h"

#include <QColor>
#include <QWidget>

namespace platform {

struct PictureBoxStyle {
    QColor background;
    bool border = false; // a single flat line
};

// Holds a picture and shows it unscaled at its top-left, clipped to the box; transparent pixels
// and the rest of the box show the background colour. The picture is decoded when it is first
// shown or asked for, so that a box that is never shown costs nothing; an empty source is a box
// without a picture.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, const TwipRect& box, UnscaledPictureSource picture,
               const PictureBoxStyle& style);

    const Picture& picture() const { return picture_.get(); }
    QColor background() const { return style_.background; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    DeferredPicture<Picture> picture_;
    PictureBoxStyle style_;
};

} // namespace platform
