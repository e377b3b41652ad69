#pragma once

#include "tests/support/dark_mask.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace e2e {

// Finds the black pieces on pictures of the main window's client area. A piece is known by its
// silhouette: the dark pixels of its picture, as the window draws it. Only
// ink that is on the screen and not on a baseline picture of the bare map counts, so the dark
// lines of the map itself never look like a piece. Pixels are device pixels at the device pixel
// ratio the window is shown at.
class PieceFinder {
public:
    // A match at least this good means the piece is there.
    static constexpr double kGoodMatch = 0.75;

    explicit PieceFinder(const QImage& baseline, double ratio = 1);

    // How well the piece drawn with its top-left at the given pixel explains the fresh ink
    // around its box: the overlap of its silhouette and that ink over their union, 0 to 1.
    // Pixels under the silhouettes of placed pieces are left out: they were black before. So are
    // those where the name tag stands beside a piece held or just dropped, whose dark edge would
    // otherwise count against a small piece.
    double match(const QImage& screen, int piece, QPoint at,
                 std::span<const int> placed = {}) const;
    // The same on a picture that shows the pointer's cursor at the given pixel, as a Wayland
    // compositor's does: dark pixels of the cursor off the piece say nothing either.
    double matchUnderCursor(const QImage& screen, int piece, QPoint at, QPoint pointer) const;

    // The one piece whose silhouette drawn at the given pixel is a good match for the fresh ink
    // there; none when no piece is, or when more than one is. What else may be drawn near, such
    // as the name tag left beside the pointer, is left out.
    std::optional<int> recognise(const QImage& screen, QPoint at, std::span<const int> placed = {},
                                 const QRegion& leftOut = {}) const;

    // Where a cursor whose hot spot is at the pointer may be drawn: a cursor is at most 32
    // pixels square, and its hot spot lies within it.
    static QRect cursorAround(QPoint pointer);

private:
    // What an area of a picture of the screen shows besides the bare map and the placed pieces.
    struct FreshInk {
        DarkMask ignored; // dark on the baseline or under a placed piece: says nothing
        DarkMask fresh;   // dark on the screen and not ignored
        long count = 0;   // of fresh pixels
    };

    FreshInk freshInk(const QImage& screen, const QRect& area, std::span<const int> placed,
                      const std::function<bool(QPoint)>& leftOut = {}) const;
    // Only the piece's box needs a look: fresh ink elsewhere in the area is in the union alone.
    double overlap(const FreshInk& ink, int piece, QPoint at) const;
    bool inSilhouette(int piece, QPoint at, QPoint pixel) const {
        return silhouettes_[piece].dark(pixel - at);
    }
    // Where both the screen's picture and the baseline have pixels.
    QRect areaOf(const QRect& around, const QImage& screen) const {
        return around & screen.rect() & baseline_.rect();
    }

    double ratio_;
    DarkMask baseline_;
    std::vector<DarkMask> silhouettes_; // by piece, each with its top-left at 0, 0
};

} // namespace e2e
