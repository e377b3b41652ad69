/*
 * Checks the pictures other than the map by reading their pixels: the balls' colours, the coin
 * drawn for a slot, the banner's footprints against the title layout's cover boxes, and the two
 * icons and the globe. Each test takes an image from shownPicture or coinPicture, counts the
 * pixels that break its rule, and reports the count with the scale or size, so a failure says how
 * many pixels went wrong and where.
 */
#include "assets/asset_ids.h"
#include "assets/main_window_pictures.h"
#include "assets/title_layout.h"
#include "platform/twips.h"
#include "tests/assets/asset_images.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using asset_test::shownPicture;

// Only fully opaque pixels are counted, so the transparent background and partly transparent edges
// never win. On a tie, max_element keeps the first in the map's order, which is the lowest colour
// value.
QRgb mostFrequentOpaqueColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255) {
                ++counts[image.pixel(x, y)];
            }
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

struct BallColour {
    QRgb body;
    double hue;
};

// The table is read by ball index up to assets::kBallCount. At both scales, the most frequent
// opaque colour must be the listed body colour, and its hue (hueF is 0 to 1, so it is scaled to
// degrees) must be within 0.6 degrees of the listed hue.
TEST(OtherPictures, EachBallIsMostlyItsBodyColour) {
    const BallColour balls[] = {
        {0xf0004a, 341.5}, {0xf00077, 330.2}, {0xf000aa, 317.5}, {0xf000d7, 306.2},
        {0xd700f0, 293.8}, {0xa900f0, 282.2}, {0x7700f0, 269.8}, {0x4900f0, 258.3},
        {0x1700f0, 245.8}, {0x0017f0, 234.2}, {0x004af0, 221.5},
    };
    for (int i = 0; i < assets::kBallCount; ++i) {
        for (int scale : {1, 2}) {
            const QRgb found = mostFrequentOpaqueColour(shownPicture(assets::ballId(i), scale));
            EXPECT_EQ(found, 0xff000000 | balls[i].body) << "ball " << i << " x" << scale;
            EXPECT_NEAR(QColor(found).hueF() * 360, balls[i].hue, 0.6) << "ball " << i;
        }
    }
}

// A coin slot at 1, 1.5 and 2: the coin fills it, opaque inside its disc (an ellipse, the slot
// being wider than high) and transparent outside, and shows more than a plain disc.
TEST(OtherPictures, CoinFillsItsSlotInsideItsDisc) {
    // The slot grows with the ratio: 32 x 30 at 1 is 48 x 45 at 1.5. The picture's size is in
    // device pixels, with the ratio set on it.
    const std::pair<QSize, qreal> slotSizes[] = {{{32, 30}, 1}, {{48, 45}, 1.5}, {{64, 60}, 2}};
    for (const auto& [size, ratio] : slotSizes) {
        const QImage coin = assets::coinPicture(size, ratio).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(coin.size(), size);
        EXPECT_EQ(coin.devicePixelRatio(), ratio);
        int wrong = 0;
        std::set<QRgb> colours;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // From the centre, in halves of the slot's width and height.
                const double across =
                    std::hypot((x + 0.5) / size.width() * 2 - 1, (y + 0.5) / size.height() * 2 - 1);
                const int alpha = qAlpha(coin.pixel(x, y));
                // A pixel is wrong if it is partly transparent, opaque outside the ellipse, or
                // clear well inside it; the band from 0.95 to 1 is left free for the edge. For
                // example, corner pixel (0, 0) of 32 x 30 gives hypot(-0.969, -0.967) ≈ 1.37, so
                // it must be clear.
                wrong += alpha != 0 && alpha != 255;
                wrong += alpha == 255 && across > 1;
                wrong += alpha == 0 && across < 0.95;
                colours.insert(coin.pixel(x, y));
            }
        }
        EXPECT_EQ(wrong, 0) << size.width() << " x " << size.height();
        // More than 50 distinct colours shows shading rather than a flat disc.
        EXPECT_GT(colours.size(), 50u) << size.width() << " x " << size.height();
    }
}

// Converts a layout box from twips to pixels at the scale. Each value is multiplied before the
// integer division, so it is rounded down only once.
QRect coverBox(int step, int scale) {
    const auto& box = assets::title_layout::kCoverBoxes.at(step);
    const int unit = platform::kTwipsPerPixel;
    return QRect(box.left * scale / unit, box.top * scale / unit, box.width * scale / unit,
                 box.height * scale / unit);
}

// The footprints are the banner's only dark pixels; each lies inside its own cover box.
TEST(OtherPictures, EveryFootprintLiesInsideItsCoverBox) {
    for (int scale : {1, 2}) {
        const QImage banner = shownPicture(std::string(assets::kTitleBanner), scale);
        std::vector<int> darkInCover(assets::title_layout::kStepCount, 0);
        int darkOutside = 0;
        for (int y = 0; y < banner.height(); ++y) {
            for (int x = 0; x < banner.width(); ++x) {
                const QColor c(banner.pixel(x, y));
                // A pixel is dark only when none of its channels reaches 100; every other pixel is
                // skipped.
                if (std::max({c.red(), c.green(), c.blue()}) >= 100) {
                    continue;
                }
                // The first cover box that contains the pixel claims it. If none does, step ends
                // at kStepCount and the pixel counts as outside.
                int step = 0;
                while (step < assets::title_layout::kStepCount &&
                       !coverBox(step, scale).contains(x, y)) {
                    ++step;
                }
                step < assets::title_layout::kStepCount ? ++darkInCover[step] : ++darkOutside;
            }
        }
        EXPECT_EQ(darkOutside, 0) << "x" << scale;
        for (int step = 0; step < assets::title_layout::kStepCount; ++step) {
            // More than 10 dark pixels per box at scale 1 and 40 at scale 2: the bound grows with
            // the area.
            EXPECT_GT(darkInCover[step], 10 * scale * scale) << "step " << step;
        }
    }
}

TEST(OtherPictures, MainIconShowsRedIslandsOnWhite) {
    const QImage icon = shownPicture(std::string(assets::kIconMain), 1);
    int red = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb c = icon.pixel(x, y);
            // The test stops at the first pixel that is neither of the two colours, so the counts
            // below see only those two.
            ASSERT_TRUE(c == 0xffff0000 || c == 0xffffffff) << x << "," << y;
            red += c == 0xffff0000;
        }
    }
    EXPECT_GT(red, 40);
    // Hokkaido at the upper right, Kyushu at the lower left.
    auto redIn = [&icon](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (icon.pixel(x, y) == 0xffff0000)
                    return true;
        return false;
    };
    EXPECT_TRUE(redIn(QRect(20, 0, 12, 10)));
    EXPECT_TRUE(redIn(QRect(0, 20, 12, 12)));
    // The top-left corner must hold no red at all.
    EXPECT_FALSE(redIn(QRect(0, 0, 10, 10)));
}

TEST(OtherPictures, TitleIconIsADarkRedSquareWithAGlyphCutOut) {
    const QImage icon = shownPicture(std::string(assets::kIconTitle), 1);
    int clear = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb c = icon.pixel(x, y);
            clear += qAlpha(c) == 0;
            EXPECT_TRUE(qAlpha(c) == 0 || c == 0xff330000) << x << "," << y;
        }
    }
    // Between 200 and 700 clear pixels: a glyph has been cut out, but the square is neither empty
    // nor mostly gone.
    EXPECT_GT(clear, 200);
    EXPECT_LT(clear, 700);
}

TEST(OtherPictures, GlobeShowsOceanAndLandOnWhite) {
    const QImage globe = shownPicture(std::string(assets::kGlobe), 1);
    EXPECT_EQ(globe.pixel(0, 0), 0xffffffff);
    int ocean = 0, land = 0;
    for (int y = 0; y < globe.height(); ++y) {
        for (int x = 0; x < globe.width(); ++x) {
            const QColor c(globe.pixel(x, y));
            // Ocean is blue by more than 40 over both other channels; land is green by more than
            // 20 over blue and above red. Pixels of neither kind, such as the white background,
            // are not counted.
            ocean += c.blue() > c.green() + 40 && c.blue() > c.red() + 40;
            land += c.green() > c.blue() + 20 && c.green() > c.red();
        }
    }
    EXPECT_GT(ocean, 600);
    EXPECT_GT(land, 300);
}

} // namespace
