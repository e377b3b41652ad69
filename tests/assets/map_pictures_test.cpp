#include "assets/asset_ids.h"
#include "quiz/prefecture_table.h"
#include "tests/assets/asset_images.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

namespace {

using asset_test::fillOf;
using asset_test::pieceBox;
using asset_test::readRings;
using asset_test::shownPicture;

constexpr int kCount = quiz::kPrefectureCount;
constexpr int kWideBox = 44;
constexpr int kInsets[] = {19, 40};
constexpr QRgb kWhite = 0xffffffff;

bool isOpaque(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 255;
}

// Distances of piece i's silhouette from its box's left, top, right and bottom edges; a piece
// is its box's window onto the map, so these are those of the prefecture's area on the map.
std::array<int, 4> edgeDistances(int index) {
    const QImage piece = shownPicture(assets::pieceId(index), 1);
    int left = piece.width(), top = piece.height(), right = -1, bottom = -1;
    for (int y = 0; y < piece.height(); ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            if (isOpaque(piece, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {left, top, piece.width() - 1 - right, piece.height() - 1 - bottom};
}

TEST(MapPictures, InteriorPointsShowTheFillOfTheirPrefecture) {
    const QImage map = shownPicture(std::string(assets::kMapColored), 1);
    const auto points = readRings("interior_points.txt", true);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(kCount));
    for (const auto& [index, at] : points) {
        const QPoint p(static_cast<int>(at.front().x()), static_cast<int>(at.front().y()));
        EXPECT_EQ(map.pixel(p), fillOf(index)) << "prefecture " << index;
    }
}

// Neighbours share border points in the outline data (within a fraction of a pixel).
std::set<std::pair<int, int>> neighbourPairs() {
    std::map<std::pair<int, int>, std::set<int>> owners;
    for (const auto& [index, ring] : readRings("prefectures.txt", true)) {
        for (const QPointF& p : ring) {
            owners[{qRound(p.x() * 3), qRound(p.y() * 3)}].insert(index);
        }
    }
    std::map<std::pair<int, int>, int> shared;
    for (const auto& [cell, indices] : owners) {
        for (int a : indices) {
            for (int b : indices) {
                shared[{a, b}] += a < b;
            }
        }
    }
    std::set<std::pair<int, int>> pairs;
    for (const auto& [pair, count] : shared) {
        if (count >= 3) {
            pairs.insert(pair);
        }
    }
    return pairs;
}

TEST(MapPictures, NeighboursNeverShareAFill) {
    const auto pairs = neighbourPairs();
    EXPECT_GE(pairs.size(), 80u);
    for (const auto& [a, b] : pairs) {
        EXPECT_NE(fillOf(a), fillOf(b)) << a << " and " << b;
    }
}

TEST(MapPictures, MapStaysInsideItsFrame) {
    const QImage map = shownPicture(std::string(assets::kMapColored), 1);
    const QRect frame(QPoint(30, 20), QPoint(549, 566));
    int outside = 0;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            outside += map.pixel(x, y) != kWhite && !frame.contains(x, y);
        }
    }
    EXPECT_EQ(outside, 0);
}

TEST(MapPictures, PrefecturesReachTheEdgesOfTheirBoxes) {
    for (int i = 0; i < kCount; ++i) {
        const auto distances = edgeDistances(i);
        const bool inset =
            std::find(std::begin(kInsets), std::end(kInsets), i) != std::end(kInsets);
        for (int side = 0; side < 4; ++side) {
            if (i == kWideBox && side % 2 == 0) {
                continue;
            }
            EXPECT_LE(distances[side], inset ? 2 : 5) << "prefecture " << i << " side " << side;
        }
    }
    // That box is wider than its prefecture at both sides.
    const auto wide = edgeDistances(kWideBox);
    EXPECT_GT(wide[0], 5);
    EXPECT_GT(wide[2], 5);
}

// The outlines stay within their boxes, but for where the boxes of two neighbours leave a gap
// of three pixels across their shared corner and the two outlines meet halfway; so the box's
// cut of the map takes away hardly anything.
TEST(MapPictures, OutlinesStayWithinTheirBoxes) {
    constexpr double kHalfGap = 1.6;
    std::set<int> outlined;
    for (const auto& [index, ring] : readRings("prefectures.txt", true)) {
        const QRectF allowed =
            QRectF(pieceBox(index, 1)).adjusted(-kHalfGap, -kHalfGap, kHalfGap, kHalfGap);
        EXPECT_TRUE(allowed.contains(ring.boundingRect())) << "prefecture " << index;
        outlined.insert(index);
    }
    EXPECT_EQ(outlined.size(), static_cast<std::size_t>(kCount)) << "every prefecture is outlined";
}

TEST(MapPictures, LakeBiwaIsAHoleInShiga) {
    constexpr int kShiga = 15;
    const auto lake = readRings("lake.txt", false);
    ASSERT_EQ(lake.size(), 1u);
    QPainterPath shiga;
    shiga.setFillRule(Qt::OddEvenFill);
    for (const auto& [index, ring] : readRings("prefectures.txt", true)) {
        if (index == kShiga) {
            shiga.addPolygon(ring);
        }
    }
    for (const QPointF& p : lake.front().points) {
        EXPECT_TRUE(shiga.contains(p)) << p.x() << "," << p.y();
    }
    // Every pixel wholly inside the lake is white on the map and a hole in the piece.
    QPainterPath shore;
    shore.addPolygon(lake.front().points);
    const QImage map = shownPicture(std::string(assets::kMapColored), 1);
    const QImage piece = shownPicture(assets::pieceId(kShiga), 1);
    const QPoint origin = pieceBox(kShiga, 1).topLeft();
    int inLake = 0;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            const bool whole = shore.contains(QRectF(x, y, 1, 1));
            if (whole) {
                ++inLake;
                EXPECT_EQ(map.pixel(x, y), kWhite) << x << "," << y;
                EXPECT_FALSE(isOpaque(piece, x - origin.x(), y - origin.y())) << x << "," << y;
            }
        }
    }
    EXPECT_GT(inLake, 20);
}

} // namespace
