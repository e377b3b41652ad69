#pragma once

#include "assets/data_file.h"
#include "quiz/prefecture_table.h"

#include <QImage>
#include <QRect>

#include <vector>

// The map as an image of prefecture indices, one byte for each device pixel at a device pixel
// ratio. The coloured map and every piece are read from this one raster, so that a piece covers
// its prefecture on the map pixel for pixel.
namespace drawing {

// What the map is drawn from, in the map's logical pixels: every prefecture's rings, and Lake
// Biwa, a hole in Shiga.
struct MapOutlines {
    std::vector<assets::IndexedRing> prefectures;
    QPolygonF lake;
};

class MapRaster {
public:
    // The index of the pixels of no prefecture (the sea, the lake and the lines between
    // neighbours), next after the prefectures' own.
    static constexpr int kNone = quiz::kPrefectureCount;

    MapRaster(const MapOutlines& outlines, qreal ratio);

    qreal ratio() const { return ratio_; }
    QSize size() const { return indices_.size(); }
    // Format_Indexed8 without a colour table: each byte a prefecture's index or kNone.
    const QImage& indices() const { return indices_; }
    // kNone outside the raster.
    int indexAt(int x, int y) const;

    // The box of piece `index` in device pixels: its edges in twips, each on its own device
    // pixel.
    QRect pieceBox(int index) const;

private:
    void fill(const MapOutlines& outlines);
    void partNeighbours();

    qreal ratio_;
    QImage indices_;
};

} // namespace drawing
