#include "assets/main_window_pictures.h"
#include "quiz/prefecture_table.h"
#include "tests/assets/asset_images.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using asset_test::devicePixels;
using asset_test::fillOf;
using asset_test::kRatios;
using asset_test::pieceBox;

constexpr int kCount = quiz::kPrefectureCount;
constexpr int kNobody = -1;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kClear = 0x00000000;

// One set of pictures for the whole test, as one window has: drawn again for each new ratio.
assets::MainWindowPictures& drawn() {
    static assets::MainWindowPictures pictures;
    return pictures;
}

QImage coloredMap(qreal ratio) {
    return drawn().coloredMap(ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage piece(int index, qreal ratio) {
    return drawn().piece(index, ratio).convertToFormat(QImage::Format_ARGB32);
}

// Every piece placed at its box on the map: which piece covers each pixel of the map, and the
// pieces' pixels that went wrong.
struct Placed {
    std::vector<int> owners;
    int spilled = 0;     // black on the sea, on another fill or off the map
    int overlapping = 0; // black on another piece's black
    int blended = 0;     // neither black nor transparent
    int ownerAt(const QImage& map, int x, int y) const {
        return map.valid(x, y) ? owners[static_cast<std::size_t>(y * map.width() + x)] : kNobody;
    }
};

Placed placeEveryPiece(const QImage& map, qreal ratio) {
    Placed placed{std::vector<int>(static_cast<std::size_t>(map.width() * map.height()), kNobody)};
    for (int i = 0; i < kCount; ++i) {
        const QImage image = piece(i, ratio);
        const QPoint origin = pieceBox(i, ratio).topLeft();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                placed.blended += pixel != kBlack && pixel != kClear;
                const QPoint at = origin + QPoint(x, y);
                if (pixel != kBlack) {
                    continue;
                }
                if (!map.valid(at) || map.pixel(at) != fillOf(i)) {
                    ++placed.spilled;
                    continue;
                }
                int& owner = placed.owners[static_cast<std::size_t>(at.y() * map.width() + at.x())];
                placed.overlapping += owner != kNobody;
                owner = i;
            }
        }
    }
    return placed;
}

// A placed piece is the very pixels of its prefecture on the map: none left uncovered, none
// spilled onto the sea or a neighbour, at whatever ratio they are drawn.
TEST(DrawnMaps, PlacedPiecesCoverTheirPrefecturesPixelForPixelAtEveryRatio) {
    for (const qreal ratio : kRatios) {
        const QImage map = coloredMap(ratio);
        const Placed placed = placeEveryPiece(map, ratio);
        EXPECT_EQ(placed.spilled, 0) << "at " << ratio;
        EXPECT_EQ(placed.overlapping, 0) << "at " << ratio;
        EXPECT_EQ(placed.blended, 0) << "at " << ratio;
        int uncovered = 0;
        for (int y = 0; y < map.height(); ++y) {
            for (int x = 0; x < map.width(); ++x) {
                uncovered += map.pixel(x, y) != kWhite && placed.ownerAt(map, x, y) == kNobody;
            }
        }
        EXPECT_EQ(uncovered, 0) << "at " << ratio;
    }
}

// Drawn, not scaled: no colour blended from two.
TEST(DrawnMaps, ColouredMapHoldsOnlyTheFillsAndWhiteAtEveryRatio) {
    std::set<QRgb> allowed = {kWhite};
    for (int i = 0; i < kCount; ++i) {
        allowed.insert(fillOf(i));
    }
    for (const qreal ratio : kRatios) {
        const QImage map = coloredMap(ratio);
        std::set<QRgb> found;
        for (int y = 0; y < map.height(); ++y) {
            for (int x = 0; x < map.width(); ++x) {
                found.insert(map.pixel(x, y));
            }
        }
        EXPECT_EQ(found, allowed) << "at " << ratio;
    }
}

// Neighbours are parted by a white line of one map pixel: as many device pixels as the ratio,
// rounded, and at least one.
TEST(DrawnMaps, NeighboursArePartedByALineOneMapPixelWide) {
    for (const qreal ratio : kRatios) {
        const int line = std::max(1, qRound(ratio));
        const QImage map = coloredMap(ratio);
        const Placed placed = placeEveryPiece(map, ratio);
        int closer = 0, justBeyond = 0;
        for (int y = 0; y < map.height(); ++y) {
            for (int x = 0; x < map.width(); ++x) {
                const int own = placed.ownerAt(map, x, y);
                if (own == kNobody) {
                    continue;
                }
                const auto other = [&](int dx, int dy) {
                    const int found = placed.ownerAt(map, x + dx, y + dy);
                    return found != kNobody && found != own;
                };
                for (int step = 1; step <= line; ++step) {
                    closer += other(step, 0) + other(0, step);
                }
                justBeyond += other(line + 1, 0) + other(0, line + 1);
            }
        }
        EXPECT_EQ(closer, 0) << "at " << ratio;
        EXPECT_GT(justBeyond, 100) << "at " << ratio;
    }
}

// The window and its hidden box share the map the window was given; a window moved to a screen
// of another ratio gets a map drawn for that one.
TEST(DrawnMaps, AskedAgainAtTheSameRatioTheMapIsTheSamePicture) {
    assets::MainWindowPictures pictures(1.5);
    const platform::Picture first = pictures.coloredMap(1.5);
    EXPECT_EQ(pictures.coloredMap(1.5).cacheKey(), first.cacheKey());
    const platform::Picture other = pictures.coloredMap(2);
    EXPECT_NE(other.cacheKey(), first.cacheKey());
    EXPECT_EQ(other.deviceIndependentSize(), first.deviceIndependentSize());
}

// At 1 and 2 the map and the pieces are the very pixels that the build drew and the program
// embedded before it drew them itself: a digest of the coloured map's and then every piece's
// rows as ARGB32. Drawn from the outlines in assets/data/; new outlines give a new digest.
TEST(DrawnMaps, AtOneAndTwoAreThePixelsTheBuildDrewBefore) {
    const std::pair<qreal, QByteArray> expected[] = {
        {1, "8708a4ab41e5b215bbcd5d0c0270c047170ecc010f169c7e21269c0ddb49e875"},
        {2, "3ac8dd00bcfef43e945889f2923b638989cb8fd68520cd95bbfbbb9a5ce147fe"},
    };
    const auto addRows = [](QCryptographicHash& hash, const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                        image.width() * 4));
        }
    };
    for (const auto& [ratio, digest] : expected) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        addRows(hash, coloredMap(ratio));
        for (int i = 0; i < kCount; ++i) {
            addRows(hash, piece(i, ratio));
        }
        EXPECT_EQ(hash.result().toHex(), digest) << "at " << ratio;
    }
}

} // namespace
