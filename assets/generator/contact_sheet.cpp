/*
 * Lays every written picture out on one 2000-pixel-wide page for review. layOut fills rows left to
 * right and reports the page height. drawContactSheet sizes the page from that height and draws
 * each picture over a checker ground, so its transparent parts show, with its file name beneath
 * it.
 */
#include "assets/generator/contact_sheet.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace generator {
namespace {

constexpr int kPageWidth = 2000;
constexpr int kGap = 12;
constexpr int kCaption = 16;

QImage checkers() {
    // A 16-pixel tile with two light 8-pixel squares on a grey ground, repeated as a brush.
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(QColor(200, 200, 200));
    QPainter p(&tile);
    p.fillRect(0, 0, 8, 8, QColor(240, 240, 240));
    p.fillRect(8, 8, 8, 8, QColor(240, 240, 240));
    return tile;
}

// Lays the pictures out in rows; returns each one's top-left corner and the page height.
std::vector<QPoint> layOut(const std::vector<WrittenPicture>& pictures, int& height) {
    std::vector<QPoint> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const auto& picture : pictures) {
        const QSize size = picture.image.size();
        // Starts a new row when a picture would cross the right margin. A picture too wide for an
        // empty row still stays on it, as x is then kGap.
        if (x + size.width() > kPageWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kCaption + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        // Advances at least 90 pixels so that a narrow picture's caption has room.
        x += std::max(size.width(), 90) + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row's height plus its caption and a gap; with no pictures the page is 12 + 16 + 12
    // = 40 pixels high.
    height = y + rowHeight + kCaption + kGap;
    return places;
}

} // namespace

QImage drawContactSheet(const std::vector<WrittenPicture>& pictures, const QString& fontFamily) {
    int height = 0;
    const std::vector<QPoint> places = layOut(pictures, height);
    QImage sheet(kPageWidth, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font(fontFamily);
    font.setPixelSize(11);
    p.setFont(font);
    const QBrush ground(checkers());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QRect area(places[i], pictures[i].image.size());
        p.fillRect(area, ground);
        p.drawImage(area.topLeft(), pictures[i].image);
        // The caption's baseline sits kCaption - 3 pixels below the picture's bottom row.
        p.drawText(area.left(), area.bottom() + kCaption - 3, pictures[i].fileName);
    }
    return sheet;
}

} // namespace generator
