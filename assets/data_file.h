#pragma once

#include <QPolygonF>
#include <QString>

#include <vector>

// The derived data under assets/data/: '#' lines are comments, every other line a record of
// numbers. A ring record is a list of x y pairs, optionally led by a prefecture index.
namespace assets {

struct IndexedRing {
    int index;
    QPolygonF ring;
};

std::vector<QPolygonF> readRings(const QString& path);
std::vector<IndexedRing> readIndexedRings(const QString& path);

} // namespace assets
