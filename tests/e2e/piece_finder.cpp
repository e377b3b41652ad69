/*
 * Tells which map piece is drawn at a spot on the screen by comparing masks of dark pixels. The
 * constructor keeps a mask of a baseline screen and draws a silhouette for every piece once. match
 * scores one piece at one spot; recognise scores them all and answers only when exactly one
 * reaches kGoodMatch. Both first build a mask of pixels to skip: the baseline's dark pixels and
 * the placed pieces at their target boxes. The score is the share of the union of screen ink and
 * the piece that both cover, counted over the pixels not skipped.
 */
#include "tests/e2e/piece_finder.h"

#include "assets/asset_table.h"
#include "platform/placement.h"
#include "quiz/prefecture_table.h"

#include <QPainter>

namespace e2e {
namespace {

// In twips, with zero size: only its top-left corner is used.
constexpr platform::TwipRect kStartSpot = {100, 700, 0, 0};

QSize boxSize(int piece) {
    const quiz::PrefectureRow& row = quiz::kPrefectures[piece];
    return platform::pixelRect({0, 0, row.width, row.height}).size();
}

// The piece drawn the way an image control draws it, over white.
DarkMask silhouette(int piece) {
    // The white fill makes the transparent parts of the picture count as not dark.
    QImage drawn(boxSize(piece), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is scaled to the box; smooth scaling is the reason for the render hint above.
    painter.drawPixmap(drawn.rect(), assets::picture(assets::pieceId(piece)));
    painter.end();
    return DarkMask(drawn, drawn.rect());
}

} // namespace

PieceFinder::PieceFinder(const QImage& baseline) : baseline_(baseline, baseline.rect()) {
    // silhouettes_ is indexed by piece number, so they are pushed in order.
    for (int piece = 0; piece < quiz::kPrefectureCount; ++piece)
        silhouettes_.push_back(silhouette(piece));
}

double PieceFinder::match(const QImage& screen, int piece, QPoint at,
                          std::span<const int> placed) const {
    // The box is grown by two pixels on each side, so ink just outside it lowers the match.
    const QRect area = areaOf(QRect(at, boxSize(piece)).adjusted(-2, -2, 2, 2), screen);
    return overlap(DarkMask(screen, area), piece, at, ignored(area, placed));
}

// Every piece is weighed over the same area, the union of all boxes at that spot, so that ink
// beyond a small piece's box counts against it.
std::optional<int> PieceFinder::recognise(const QImage& screen, QPoint at,
                                          std::span<const int> placed) const {
    QRect around;
    // around starts null, and uniting a null rect with a box gives the box.
    for (int piece = 0; piece < quiz::kPrefectureCount; ++piece)
        around |= QRect(at, boxSize(piece));
    const QRect area = areaOf(around, screen);
    const DarkMask ink(screen, area);
    const DarkMask skip = ignored(area, placed);
    std::vector<int> good;
    for (int piece = 0; piece < quiz::kPrefectureCount; ++piece)
        if (overlap(ink, piece, at, skip) >= kGoodMatch)
            good.push_back(piece);
    // No match, or several, is not trusted and gives nullopt.
    if (good.size() != 1)
        return std::nullopt;
    return good.front();
}

QRect PieceFinder::targetBox(int piece) {
    const quiz::PrefectureRow& row = quiz::kPrefectures[piece];
    return platform::pixelRect({row.left, row.top, row.width, row.height});
}

QPoint PieceFinder::startSpot() {
    return platform::pixelRect(kStartSpot).topLeft();
}

// The piece's box is moved by half its size in twips, then put on the nearest pixel.
QPoint PieceFinder::centredOn(QPoint pointer, int piece) {
    const quiz::PrefectureRow& row = quiz::kPrefectures[piece];
    // The result is the top-left corner of a box whose centre is at the pointer.
    return {platform::twipsToPixels(platform::pixelsToTwips(pointer.x()) - row.width / 2.0f),
            platform::twipsToPixels(platform::pixelsToTwips(pointer.y()) - row.height / 2.0f)};
}

// Worked out once for all the pieces weighed over the area, since a game has up to 46 placed.
DarkMask PieceFinder::ignored(const QRect& area, std::span<const int> placed) const {
    DarkMask skip(area);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (baseline_.dark({x, y}))
                skip.mark({x, y});
    for (const int piece : placed) {
        const QRect box = targetBox(piece);
        // Only the part of a placed piece's box inside the area is scanned; an empty intersection
        // scans nothing.
        const QRect covered = box & area;
        for (int y = covered.top(); y <= covered.bottom(); ++y)
            for (int x = covered.left(); x <= covered.right(); ++x)
                if (inSilhouette(piece, box.topLeft(), {x, y}))
                    skip.mark({x, y});
    }
    return skip;
}

double PieceFinder::overlap(const DarkMask& ink, int piece, QPoint at,
                            const DarkMask& ignored) const {
    const QRect& area = ink.rect();
    long both = 0;
    long either = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint pixel(x, y);
            // Skipped pixels count in neither total.
            if (ignored.dark(pixel))
                continue;
            const bool fresh = ink.dark(pixel);
            const bool drawn = inSilhouette(piece, at, pixel);
            both += fresh && drawn ? 1 : 0;
            either += fresh || drawn ? 1 : 0;
        }
    }
    // An empty union gives 0 rather than dividing by zero. For example, 30 pixels in both of 40 in
    // either gives 0.75.
    return either == 0 ? 0.0 : static_cast<double>(both) / static_cast<double>(either);
}

} // namespace e2e
