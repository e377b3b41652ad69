#pragma once

#include "platform/made_for_ratio.h"
#include "platform/picture.h"
#include "platform/twips.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace platform {

struct PictureBoxStyle {
    QColor background;
    bool border = false; // a single flat line
};

// A control of its own that holds a picture and shows it unscaled at its top-left, clipped to the
// box; transparent pixels and the rest of the box show the background colour. The picture is made
// when it is first shown or asked for, so that a box that is never shown costs nothing. Pointer
// moves over it go on to the window beneath.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    // A picture made for the box's device pixel ratio, and made again when the box is shown at
    // another, on a screen of another ratio: it is never scaled.
    PictureBox(QWidget* parent, const TwipRect& box, PictureAtRatio picture,
               const PictureBoxStyle& style);

    const Picture& picture() const;
    // Where the picture comes from, to share it with a window.
    const PictureAtRatio& source() const { return picture_.maker(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MadeForRatio<Picture> picture_;
    PictureBoxStyle style_;
};

} // namespace platform
