#pragma once

#include "assets/data_file.h"

#include <QImage>
#include <QRect>

#include <vector>

// The map as an image of prefecture indices, at a whole-number scale of the map's pixels. The
// coloured map and every piece are read from this one raster, so that a piece covers its
// prefecture on the map pixel for pixel.
namespace generator {

class MapRaster {
public:
    static constexpr int kNone = -1;

    MapRaster(const std::vector<assets::IndexedRing>& outlines, const QPolygonF& lake, int scale);

    QSize size() const { return labels_.size(); }
    int indexAt(int x, int y) const;

    // The box of piece `index` in this raster's pixels.
    QRect pieceBox(int index) const;

private:
    void partNeighbours();

    int scale_;
    QImage labels_;
};

} // namespace generator
