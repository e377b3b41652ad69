#include "assets/drawing/banner_picture.h"

#include "platform/twips.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace drawing {
namespace {

constexpr QSize kBannerSize(425, 225);
const QColor kOrange(0xff, 0xa5, 0x00);
const QColor kBlue(0x00, 0x00, 0xff);
// Steps from this one on show their glyph wholly under the cover; earlier ones stick out.
constexpr int kFirstHiddenGlyph = 6;
constexpr double kGlyphSize = 12;
constexpr double kFootLength = 15;
constexpr double kFootWidth = kFootLength * 0.55;
constexpr double kStride = 2;
constexpr double kMargin = 1.5;
constexpr double kHeadlineTop = 6;
constexpr double kRimWidth = 1.2;

const QString kHeadline = "にほん地図パズル";
const QString kTrailGlyphs = "にほんいっしゅうのたび…";
const QString kFooter = "47の都道府県をならべよう";

QRectF coverBox(int step) {
    const auto& box = assets::title_layout::kCoverBoxes.at(step);
    const auto pixels = [](int twips) { return platform::twipsToPicturePixels(twips, 1); };
    return QRectF(pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height));
}

QFont fontOf(const QString& family, double pixels) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(pixels));
    font.setWeight(QFont::Bold);
    return font;
}

QPainterPath outlineOf(const QString& family, double pixels, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, fontOf(family, pixels), text);
    return path;
}

// The rim is worked out here, at build time, as an area of its own: drawing a line along every
// curve of the text at run time took the program several times as long as filling areas.
void placeHeadline(const QString& family, BannerText& text) {
    QPainterPath path = outlineOf(family, 38, kHeadline);
    const QRectF r = path.boundingRect();
    path.translate(kBannerSize.width() / 2.0 - r.center().x(), kHeadlineTop - r.top());
    QPainterPathStroker line;
    line.setWidth(kRimWidth);
    const QPainterPath rim = line.createStroke(path);
    text.headlineRim = path.united(rim);
    text.headlineFace = path.subtracted(rim);
}

void drawHeadline(QPainter& p, const BannerText& text) {
    const QRectF face = text.headlineFace.boundingRect();
    QLinearGradient shades(0, face.top(), 0, face.bottom());
    shades.setColorAt(0, kOrange.lighter(125));
    shades.setColorAt(0.5, kOrange);
    shades.setColorAt(1, kOrange.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange.darker(125));
    p.drawPath(text.headlineRim);
    p.setBrush(shades);
    p.drawPath(text.headlineFace);
}

// A bare footprint pointing up: the sole running into the heel, five toes in an arc above;
// left and right feet are mirror images.
QPainterPath footprint(bool left) {
    const double l = kFootLength;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(0.02 * l, -0.06 * l), 0.25 * l, 0.3 * l);
    path.addEllipse(QPointF(-0.02 * l, 0.27 * l), 0.18 * l, 0.2 * l);
    const double toes[5][3] = {{-0.17, -0.43, 0.09},
                               {-0.04, -0.47, 0.065},
                               {0.07, -0.45, 0.058},
                               {0.16, -0.41, 0.052},
                               {0.23, -0.35, 0.046}};
    for (const auto& [x, y, r] : toes) {
        path.addEllipse(QPointF(x * l, y * l), r * l, r * l);
    }
    return left ? path : QTransform::fromScale(-1, 1).map(path);
}

void drawStep(QPainter& p, const QPainterPath& glyph, int step) {
    const QRectF cover = coverBox(step);
    // The feet point the way the trail goes, left and right feet a little apart.
    const bool left = step % 2 == 0;
    const QPointF foot(cover.center().x(),
                       cover.bottom() - kMargin - kFootWidth / 2 - (left ? kStride : 0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(QTransform().translate(foot.x(), foot.y()).rotate(105).map(footprint(left)));

    const double glyphTop =
        step >= kFirstHiddenGlyph ? cover.top() + kMargin : cover.top() - kGlyphSize * 0.55;
    const QRectF r = glyph.boundingRect();
    p.setBrush(kBlue);
    p.drawPath(glyph.translated(cover.center().x() - r.center().x(), glyphTop - r.top()));
}

void drawFooter(QPainter& p, const QPainterPath& path) {
    const QRectF r = path.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPath(path.translated(kBannerSize.width() - 6 - r.right(),
                               kBannerSize.height() - 6 - r.bottom()));
}

} // namespace

BannerText bannerTextIn(const QString& fontFamily) {
    BannerText text;
    placeHeadline(fontFamily, text);
    text.footer = outlineOf(fontFamily, 13, kFooter);
    for (int step = 0; step < assets::title_layout::kStepCount; ++step) {
        text.trail[step] = outlineOf(fontFamily, kGlyphSize, kTrailGlyphs.mid(step, 1));
    }
    return text;
}

QImage drawBanner(const BannerText& text, qreal ratio) {
    QImage image(kBannerSize * ratio, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    drawHeadline(p, text);
    for (int step = 0; step < assets::title_layout::kStepCount; ++step) {
        drawStep(p, text.trail[step], step);
    }
    drawFooter(p, text.footer);
    p.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace drawing
