#include "tests/support/board.h"

#include "platform/placement.h"
#include "quiz/game.h"
#include "quiz/prefecture_table.h"
#include "ui/form1_layout.h"

namespace e2e {
namespace {

// A coordinate of the pointer in twips, as the game gets it with a pointer move, and works on it:
// in single precision.
float inTwips(double pixels, double ratio) {
    return platform::pixelsToTwips(pixels / ratio);
}

} // namespace

QPoint centreOf(const platform::TwipRect& box, double ratio) {
    return platform::devicePixelRect(box, ratio).center();
}

QRect targetBox(int piece, double ratio) {
    const quiz::PrefectureRow& row = quiz::kPrefectures[piece];
    return platform::devicePixelRect({row.left, row.top, row.width, row.height}, ratio);
}

QPoint targetCentre(int piece, double ratio) {
    return targetBox(piece, ratio).center();
}

QSize boxSize(int piece, double ratio) {
    return targetBox(piece, ratio).size();
}

QPoint startSpot(double ratio) {
    return {platform::twipsToDevicePixels(quiz::kStartLeft, ratio),
            platform::twipsToDevicePixels(quiz::kStartTop, ratio)};
}

// The piece's box is moved by half its size in twips, then put on the nearest device pixel.
QPoint cornerWhenHeldAt(QPoint pointer, int piece, double ratio) {
    const quiz::PrefectureRow& row = quiz::kPrefectures[piece];
    return {platform::twipsToDevicePixels(inTwips(pointer.x(), ratio) - row.width / 2.0f, ratio),
            platform::twipsToDevicePixels(inTwips(pointer.y(), ratio) - row.height / 2.0f, ratio)};
}

QPointF pointerHolding(QPoint corner, int piece, double ratio) {
    const quiz::PrefectureRow& row = quiz::kPrefectures[piece];
    return QPointF(corner) +
           QPointF(row.width, row.height) * ratio / (2 * platform::kTwipsPerPixel);
}

// The tag is as big as it is laid out wherever it stands.
QRect nameTagBeside(QPointF pointer, int piece, double ratio) {
    const float halfPiece = quiz::kPrefectures[piece].width / 2.0f;
    const QRect tag(
        QPoint(platform::twipsToDevicePixels(inTwips(pointer.x(), ratio) + halfPiece, ratio),
               platform::twipsToDevicePixels(inTwips(pointer.y(), ratio), ratio)),
        platform::devicePixelRect(ui::form1_layout::kLabel1, ratio).size());
    return tag.adjusted(-1, -1, 1, 1);
}

} // namespace e2e
