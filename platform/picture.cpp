#include "platform/picture.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// In logical pixels. Taller bands make fewer stretches to draw; shorter ones keep fewer pixels
// of the commonest colour. Stretches of a band closer than the gap are kept as one, for the
// same reason.
constexpr int kBandHeight = 32;
constexpr int kLeastGap = 32;

uchar commonestIndex(const QImage& indexed) {
    std::array<qsizetype, 256> counts{};
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x)
            ++counts[line[x]];
    }
    return static_cast<uchar>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// Whether each column of the rows from top to bottom shows anything but the plain index.
std::vector<bool> columnsShowingOthers(const QImage& indexed, int top, int bottom, uchar plain) {
    std::vector<bool> others(static_cast<std::size_t>(indexed.width()));
    for (int y = top; y < bottom; ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x)
            if (line[x] != plain)
                others[static_cast<std::size_t>(x)] = true;
    }
    return others;
}

// The runs of columns that show other colours, as [start, end) pairs, a run and the next
// joined when the gap between them is narrower than `leastGap`.
std::vector<std::pair<int, int>> runsOf(const std::vector<bool>& others, int leastGap) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < static_cast<int>(others.size()); ++x) {
        if (!others[static_cast<std::size_t>(x)])
            continue;
        if (runs.empty() || x - runs.back().second >= leastGap)
            runs.emplace_back(x, x + 1);
        else
            runs.back().second = x + 1;
    }
    return runs;
}

// Pixels for a stretch, in the format it is drawn fastest from. They are drawn in the picture's
// own pixels, so they carry no device pixel ratio of their own.
QImage ownPixels(QImage part, QImage::Format format) {
    QImage pixels = std::move(part).convertToFormat(format);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

} // namespace

Picture::Picture(QImage image) {
    if (image.isNull())
        return;
    auto pixels = std::make_shared<Pixels>();
    pixels->size = image.size();
    pixels->ratio = image.devicePixelRatio();
    pixels->opaque = !image.hasAlphaChannel();
    const QImage::Format held =
        pixels->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (image.format() != QImage::Format_Indexed8) {
        const QRect whole = image.rect();
        pixels->bands.push_back({0, whole.height(), {{whole, ownPixels(std::move(image), held)}}});
        pixels_ = std::move(pixels);
        return;
    }
    const uchar plain = commonestIndex(image);
    pixels->plain = QColor::fromRgba(image.color(plain));
    const int bandHeight = static_cast<int>(std::lround(kBandHeight * pixels->ratio));
    const int leastGap = static_cast<int>(std::lround(kLeastGap * pixels->ratio));
    for (int top = 0; top < image.height(); top += bandHeight) {
        const int height = std::min(bandHeight, image.height() - top);
        Band band{top, height, {}};
        for (const auto& [start, end] :
             runsOf(columnsShowingOthers(image, top, top + height, plain), leastGap)) {
            const QRect place(start, top, end - start, height);
            band.stretches.push_back({place, ownPixels(image.copy(place), held)});
        }
        pixels->bands.push_back(std::move(band));
    }
    pixels_ = std::move(pixels);
}

QSizeF Picture::deviceIndependentSize() const {
    return pixels_ ? QSizeF(pixels_->size) / pixels_->ratio : QSizeF();
}

qsizetype Picture::sizeInBytes() const {
    qsizetype bytes = 0;
    if (pixels_)
        for (const Band& band : pixels_->bands)
            for (const Stretch& stretch : band.stretches)
                bytes += stretch.pixels.sizeInBytes();
    return bytes;
}

void Picture::fillPlain(QPainter& painter, const QRect& area) const {
    if (pixels_->plain.isValid() && !area.isEmpty())
        painter.fillRect(area, pixels_->plain);
}

// Draws the part of the band in the row: its stretches and the plain colour around them. When
// no stretch lies in the row, draws nothing and returns false.
bool Picture::paintBand(QPainter& painter, const Band& band, const QRect& row) const {
    int left = row.left();
    for (const Stretch& stretch : band.stretches) {
        const QRect drawn = stretch.place & row;
        if (drawn.isEmpty())
            continue;
        fillPlain(painter, QRect(left, row.top(), drawn.left() - left, row.height()));
        painter.drawImage(drawn.topLeft(), stretch.pixels,
                          drawn.translated(-stretch.place.topLeft()));
        left = drawn.left() + drawn.width();
    }
    if (left == row.left())
        return false;
    fillPlain(painter, QRect(left, row.top(), row.left() + row.width() - left, row.height()));
    return true;
}

// Drawn in the picture's own pixels, so that on a screen of the ratio it was made for each
// stretch is a straight copy, not a scaled one.
void Picture::paint(QPainter& painter, const QRectF& part) const {
    if (!pixels_)
        return;
    const qreal ratio = pixels_->ratio;
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio) * world);
    paintPixels(painter, QRectF(part.topLeft() * ratio, part.size() * ratio).toAlignedRect());
    painter.setWorldTransform(world);
}

// Every pixel is written once; neighbouring rows that show only the plain colour here are
// filled together.
void Picture::paintPixels(QPainter& painter, const QRect& pixels) const {
    if (!pixels_)
        return;
    const QRect shown = pixels & QRect(QPoint(0, 0), pixels_->size);
    if (shown.isEmpty())
        return;
    QRect plainRows;
    for (const Band& band : pixels_->bands) {
        const QRect row = QRect(0, band.top, pixels_->size.width(), band.height) & shown;
        if (row.isEmpty())
            continue;
        if (paintBand(painter, band, row)) {
            fillPlain(painter, plainRows);
            plainRows = QRect();
        } else {
            plainRows |= row;
        }
    }
    fillPlain(painter, plainRows);
}

QImage Picture::toImage() const {
    if (!pixels_)
        return {};
    QImage image(pixels_->size,
                 pixels_->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(pixels_->ratio);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), deviceIndependentSize()));
    return image;
}

} // namespace platform
