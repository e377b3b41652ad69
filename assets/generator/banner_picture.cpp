/*
 * Draws the title banner at an integer scale. drawBanner paints the white ground and scales the
 * painter, so all the helpers work in the banner's logical pixels. They draw the headline, then
 * one footprint and glyph for each step, then the footer. Every piece of text is turned into a
 * QPainterPath in the given family and filled, and placed by its bounding box rather than by font
 * metrics. The steps are placed from the title layout's cover boxes, which are in twips.
 */
#include "assets/generator/banner_picture.h"

#include "platform/twips.h"
#include "ui/title_layout.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace generator {
namespace {

constexpr QSize kBannerSize(425, 225);
const QColor kOrange(0xff, 0xa5, 0x00);
const QColor kBlue(0x00, 0x00, 0xff);
// Steps from this one on show their glyph wholly under the cover; earlier ones stick out.
constexpr int kFirstHiddenGlyph = 6;
constexpr double kGlyphSize = 12;
constexpr double kFootLength = 11;
constexpr double kMargin = 1.5;

const QString kHeadline = "にほん地図パズル";
const QString kTrailGlyphs = "にほんいっしゅうのたび…";
const QString kFooter = "47の都道府県をならべよう";

QRectF coverBox(int step) {
    // at() throws for a step outside the layout's cover boxes.
    const auto& box = ui::title_layout::kCoverBoxes.at(step);
    const double unit = platform::kTwipsPerPixel;
    // Twips to logical pixels: each edge is divided by the twips in one pixel.
    return QRectF(box.left / unit, box.top / unit, box.width / unit, box.height / unit);
}

QFont fontOf(const QString& family, double pixels) {
    QFont font(family);
    // The size is truncated to whole pixels; 38, 12 and 13 pass unchanged.
    font.setPixelSize(static_cast<int>(pixels));
    font.setWeight(QFont::Bold);
    return font;
}

void drawHeadline(QPainter& p, const QString& family) {
    QPainterPath path;
    path.addText(0, 0, fontOf(family, 38), kHeadline);
    const QRectF r = path.boundingRect();
    // Centres the headline horizontally and puts its top 6 pixels below the banner's top.
    path.translate(kBannerSize.width() / 2.0 - r.center().x(), 6 - r.top());
    // The gradient runs over exactly the headline's height, lighter at the top and darker at the
    // foot.
    QLinearGradient shades(0, 6, 0, 6 + r.height());
    shades.setColorAt(0, kOrange.lighter(125));
    shades.setColorAt(0.5, kOrange);
    shades.setColorAt(1, kOrange.darker(115));
    p.setPen(QPen(kOrange.darker(125), 1.2));
    p.setBrush(shades);
    p.drawPath(path);
}

// A sole and a heel, with five toes, pointing up; left and right feet are mirror images.
QPainterPath footprint(bool left) {
    QPainterPath path;
    const double w = kFootLength * 0.42;
    path.addEllipse(QRectF(-w / 2, -kFootLength * 0.32, w, kFootLength * 0.55));
    path.addEllipse(QRectF(-w * 0.38, kFootLength * 0.22, w * 0.76, kFootLength * 0.3));
    // Each toe is {x as a fraction of the sole's width, y as a fraction of the length, diameter as
    // a fraction of the length}.
    const double toes[5][3] = {{-0.34, -0.47, 0.13},
                               {-0.17, -0.52, 0.1},
                               {0.0, -0.53, 0.09},
                               {0.15, -0.51, 0.08},
                               {0.29, -0.47, 0.07}};
    for (const auto& t : toes) {
        // Radius is half the diameter plus half a pixel, e.g. the big toe: 0.13 * 11 / 2 + 0.5 =
        // 1.215.
        const double r = t[2] * kFootLength / 2 + 0.5;
        path.addEllipse(QPointF(t[0] * w * 1.2, t[1] * kFootLength), r, r);
    }
    // Winding fill keeps overlapping ellipses solid; odd-even would punch holes where the toes
    // meet the sole.
    path.setFillRule(Qt::WindingFill);
    // The outline is built around x = 0, so mirroring in x flips it without moving it.
    return left ? path : QTransform::fromScale(-1, 1).map(path);
}

void drawStep(QPainter& p, const QString& family, int step) {
    const QRectF cover = coverBox(step);
    // The foot's box is centred on the cover and ends kMargin above the cover's bottom.
    const QRectF foot(cover.center().x() - kFootLength / 2, cover.bottom() - kMargin - kFootLength,
                      kFootLength, kFootLength);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Even steps get a left foot and odd ones a right foot. The path is drawn around the origin,
    // so it is moved to the box's centre.
    p.drawPath(footprint(step % 2 == 0).translated(foot.center()));

    const double glyphTop =
        step >= kFirstHiddenGlyph ? cover.top() + kMargin : cover.top() - kGlyphSize * 0.55;
    QPainterPath glyph;
    // One UTF-16 unit per step; a step past the string's end gives empty text and draws no glyph.
    glyph.addText(0, 0, fontOf(family, kGlyphSize), kTrailGlyphs.mid(step, 1));
    const QRectF r = glyph.boundingRect();
    p.setBrush(kBlue);
    p.drawPath(glyph.translated(cover.center().x() - r.center().x(), glyphTop - r.top()));
}

void drawFooter(QPainter& p, const QString& family) {
    QPainterPath path;
    path.addText(0, 0, fontOf(family, 13), kFooter);
    const QRectF r = path.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // Puts the footer's right and bottom edges 6 pixels inside the banner's lower right corner.
    p.drawPath(path.translated(kBannerSize.width() - 6 - r.right(),
                               kBannerSize.height() - 6 - r.bottom()));
}

} // namespace

QImage drawBanner(int scale, const QString& fontFamily) {
    QImage image(kBannerSize * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here all coordinates are logical pixels, e.g. 425 x 225 fills 850 x 450 at scale 2.
    p.scale(scale, scale);
    drawHeadline(p, fontFamily);
    for (int step = 0; step < ui::title_layout::kStepCount; ++step) {
        drawStep(p, fontFamily, step);
    }
    drawFooter(p, fontFamily);
    return image;
}

} // namespace generator
