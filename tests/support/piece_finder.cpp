/*
 * Recognises pieces by comparing dark pixels. At construction the baseline screen becomes a dark
 * mask, and every piece is drawn over white at the window's ratio to give its silhouette mask.
 * Each query builds a FreshInk over an area: pixels dark on the baseline, under placed silhouettes
 * or rejected by a predicate are ignored, and the remaining dark screen pixels are fresh. overlap
 * scores a piece as the intersection over union of its silhouette and that fresh ink. match and
 * matchUnderCursor score one piece, while recognise scores every piece and accepts only a single
 * good one.
 */
#include "tests/support/piece_finder.h"

#include "assets/main_window_pictures.h"
#include "quiz/prefecture_table.h"
#include "tests/support/board.h"

#include <QPainter>

namespace e2e {
namespace {

// The piece as the window draws it at the ratio, over white.
DarkMask silhouette(assets::MainWindowPictures& pictures, int piece, double ratio) {
    QImage drawn(boxSize(piece, ratio), QImage::Format_RGB32);
    // White is not dark, so only the piece's own ink ends up in the mask.
    drawn.fill(Qt::white);
    const QImage picture = pictures.piece(piece, ratio);
    QPainter painter(&drawn);
    // The picture is stretched to the box, so the mask has exactly boxSize whatever the picture's
    // own size.
    painter.drawImage(QRectF(drawn.rect()), picture, QRectF(picture.rect()));
    // Painting must end before the image is read for the mask.
    painter.end();
    return DarkMask(drawn, drawn.rect());
}

} // namespace

PieceFinder::PieceFinder(const QImage& baseline, double ratio)
    : ratio_(ratio), baseline_(baseline, baseline.rect()) {
    assets::MainWindowPictures pictures(ratio);
    // Silhouettes are pushed in piece order, which the indexing in inSilhouette relies on.
    for (int piece = 0; piece < quiz::kPrefectureCount; ++piece)
        silhouettes_.push_back(silhouette(pictures, piece, ratio));
}

double PieceFinder::match(const QImage& screen, int piece, QPoint at,
                          std::span<const int> placed) const {
    // A margin of two pixels on each side lets ink just beyond the box count against the piece;
    // the area is clipped to where both pictures have pixels.
    const QRect area = areaOf(QRect(at, boxSize(piece, ratio_)).adjusted(-2, -2, 2, 2), screen);
    // The tag's place follows from where the pointer would be if it held the piece drawn at at.
    const QRect tag = nameTagBeside(pointerHolding(at, piece, ratio_), piece, ratio_);
    return overlap(freshInk(screen, area, placed, [&](QPoint p) { return tag.contains(p); }), piece,
                   at);
}

double PieceFinder::matchUnderCursor(const QImage& screen, int piece, QPoint at,
                                     QPoint pointer) const {
    const QRect area = areaOf(QRect(at, boxSize(piece, ratio_)).adjusted(-2, -2, 2, 2), screen);
    const QRect tag = nameTagBeside(pointerHolding(at, piece, ratio_), piece, ratio_);
    const QRect cursor = cursorAround(pointer);
    const auto leftOut = [&](QPoint p) {
        // Cursor pixels are ignored only where they fall off the silhouette; those on it still
        // count.
        return tag.contains(p) || (cursor.contains(p) && !inSilhouette(piece, at, p));
    };
    return overlap(freshInk(screen, area, {}, leftOut), piece, at);
}

// Every piece is weighed over the same area, the union of all boxes at that spot, so that ink
// beyond a small piece's box counts against it.
std::optional<int> PieceFinder::recognise(const QImage& screen, QPoint at,
                                          std::span<const int> placed,
                                          const QRegion& leftOut) const {
    // around starts empty, and uniting it with each box gives the bounding rectangle of every
    // piece's box at at.
    QRect around;
    for (int piece = 0; piece < quiz::kPrefectureCount; ++piece)
        around |= QRect(at, boxSize(piece, ratio_));
    // Without anything to leave out, no look at each pixel of the area for it.
    std::function<bool(QPoint)> leftOutAt;
    if (!leftOut.isEmpty())
        leftOutAt = [&](QPoint p) { return leftOut.contains(p); };
    const FreshInk ink = freshInk(screen, areaOf(around, screen), placed, leftOutAt);
    std::vector<int> good;
    for (int piece = 0; piece < quiz::kPrefectureCount; ++piece)
        if (overlap(ink, piece, at) >= kGoodMatch)
            good.push_back(piece);
    // No good match and several good matches both give no answer.
    if (good.size() != 1)
        return std::nullopt;
    return good.front();
}

QRect PieceFinder::cursorAround(QPoint pointer) {
    constexpr int kCursorSize = 32;
    // A 64-pixel square centred on the pointer, which holds any cursor up to 32 pixels whose hot
    // spot lies at the pointer. With the pointer at 100,100 the square spans 68 to 131 on each
    // axis.
    return {pointer - QPoint(kCursorSize, kCursorSize), QSize(2 * kCursorSize, 2 * kCursorSize)};
}

// Worked out once for all the pieces weighed over the area, since a game has up to 46 placed.
PieceFinder::FreshInk PieceFinder::freshInk(const QImage& screen, const QRect& area,
                                            std::span<const int> placed,
                                            const std::function<bool(QPoint)>& leftOut) const {
    // Both masks start clear over the whole area.
    FreshInk ink{DarkMask(area), DarkMask(area)};
    if (leftOut)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (leftOut({x, y}))
                    ink.ignored.mark({x, y});
    for (const int piece : placed) {
        const QRect box = targetBox(piece, ratio_);
        // Only the part of a placed piece's box that lies inside the area is visited.
        const QRect covered = box & area;
        for (int y = covered.top(); y <= covered.bottom(); ++y)
            for (int x = covered.left(); x <= covered.right(); ++x)
                if (inSilhouette(piece, box.topLeft(), {x, y}))
                    ink.ignored.mark({x, y});
    }
    const DarkMask onScreen(screen, area);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint pixel(x, y);
            // Baseline darkness is marked ignored so that overlap skips it too; a pixel dark on
            // the baseline is therefore never fresh.
            if (baseline_.dark(pixel))
                ink.ignored.mark(pixel);
            else if (!ink.ignored.dark(pixel) && onScreen.dark(pixel)) {
                ink.fresh.mark(pixel);
                ++ink.count;
            }
        }
    }
    return ink;
}

double PieceFinder::overlap(const FreshInk& ink, int piece, QPoint at) const {
    // Clipped to the area, so pixels of the box outside it count as neither drawn nor fresh.
    const QRect box = QRect(at, boxSize(piece, ratio_)) & ink.fresh.rect();
    long both = 0;
    long drawn = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPoint pixel(x, y);
            // Ignored pixels count on neither side of the ratio.
            if (ink.ignored.dark(pixel) || !inSilhouette(piece, at, pixel))
                continue;
            ++drawn;
            both += ink.fresh.dark(pixel) ? 1 : 0;
        }
    }
    // The union is the silhouette pixels plus the fresh pixels anywhere in the area, minus the
    // pixels they share. With drawn 80, count 100 and both 70, either is 110 and the score is
    // 70/110, about 0.64, which is below kGoodMatch.
    const long either = drawn + ink.count - both;
    // When there is no silhouette pixel and no fresh ink at all, the score is 0.
    return either == 0 ? 0.0 : static_cast<double>(both) / static_cast<double>(either);
}

} // namespace e2e
