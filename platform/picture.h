#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace platform {

// A picture drawn at its own size, as a window's background or in a box of its own. A picture of
// at most 256 colours is held as its commonest colour and, band by band, the stretches where
// other colours show: a map that is mostly sea keeps a third of its pixels, the sea being a fill
// and the rest straight copies. It draws a little slower than whole, the bands costing more
// calls than one copy. Other pictures are held whole. Copies share the pixels.
class Picture {
public:
    Picture() = default;
    // The image's device pixel ratio gives the picture's logical size.
    explicit Picture(QImage image);

    bool isNull() const { return !pixels_; }
    QSizeF deviceIndependentSize() const;
    // The same for copies of one picture, different for pictures made apart.
    qint64 cacheKey() const { return reinterpret_cast<qint64>(pixels_.get()); }
    // True when no other copy shares the pixels.
    bool isDetached() const { return pixels_.use_count() == 1; }
    // The memory its pixels take.
    qsizetype sizeInBytes() const;

    // Draws the part of the picture that lies in `part`, with the picture's top-left at the
    // painter's origin, in logical coordinates.
    void paint(QPainter& painter, const QRectF& part) const;
    // Draws the picture's own pixels that lie in `pixels`, one for each unit of the painter, with
    // the picture's top-left at the painter's origin: for a painter in device pixels.
    void paintPixels(QPainter& painter, const QRect& pixels) const;
    // The whole picture again, one pixel for each of its pixels.
    QImage toImage() const;

private:
    struct Stretch {
        QRect place; // in the picture's pixels
        QImage pixels;
    };
    // Rows of the picture, and in them the stretches from left to right; the rest of a band is
    // of the plain colour.
    struct Band {
        int top;
        int height;
        std::vector<Stretch> stretches;
    };
    struct Pixels {
        QSize size;
        qreal ratio = 1;
        bool opaque = true;
        QColor plain; // invalid when the picture is held whole
        std::vector<Band> bands;
    };

    bool paintBand(QPainter& painter, const Band& band, const QRect& row) const;
    void fillPlain(QPainter& painter, const QRect& area) const;

    std::shared_ptr<const Pixels> pixels_;
};

// A picture made for a device pixel ratio: drawn for it, or the sharpest stored one.
using PictureAtRatio = std::function<Picture(qreal ratio)>;

} // namespace platform
