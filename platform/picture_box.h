#pragma once

#include "platform/twips.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace platform {

struct PictureBoxStyle {
    QColor background;
    bool border = false; // a single flat line
};

// Holds a picture and shows it unscaled at its top-left, clipped to the box; transparent pixels
// and the rest of the box show the background colour.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, const TwipRect& box, const QPixmap& picture,
               const PictureBoxStyle& style);

    const QPixmap& picture() const { return picture_; }
    QColor background() const { return style_.background; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    PictureBoxStyle style_;
};

} // namespace platform
