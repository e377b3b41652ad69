#include "tests/support/seam_check.h"

#include "platform/placement.h"
#include "quiz/prefecture_table.h"
#include "tests/support/board.h"
#include "tests/support/game_play.h"
#include "ui/form1_layout.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegion>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace e2e {
namespace {

namespace layout = ui::form1_layout;

// Enough pieces that many shapes meet their neighbours, placed ones and the map's.
constexpr std::size_t kPlacedPieces = 12;

// The next piece is held over the sea south-east of the map, where it, its name tag and the coins
// are left out of the look: no prefecture lies there.
constexpr platform::TwipRect kAside = {8400, 8400, 0, 0};
constexpr platform::TwipRect kSeaCorner = {5200, 5800, 4460, 3380};

// Where the map shows: the client area but the buttons and the count, each with a device pixel
// around it that may be theirs, and the sea corner.
QRegion mapArea(double ratio) {
    QRegion area(QRect(QPoint(0, 0), platform::devicePixelRect(layout::kClientArea, ratio).size()));
    for (const platform::TwipRect& box :
         {layout::kCommand1, layout::kCommand2, layout::kCommand3, layout::kLabel2})
        area -= platform::devicePixelRect(box, ratio).adjusted(-1, -1, 1, 1);
    return area - platform::devicePixelRect(kSeaCorner, ratio);
}

QRgb fill(int prefecture) {
    return 0xff000000u | quiz::kPrefectures[prefecture].fill;
}

// The colours the map is drawn in: the prefectures' fills, white, the pieces' black and the
// window colour below the map.
std::set<QRgb> mapColours() {
    std::set<QRgb> colours = {qRgb(255, 255, 255), qRgb(0, 0, 0),
                              QGuiApplication::palette().color(QPalette::Base).rgb()};
    for (int prefecture = 0; prefecture < quiz::kPrefectureCount; ++prefecture)
        colours.insert(fill(prefecture));
    return colours;
}

// A placed piece covers its prefecture: within its box, one device pixel around included, its
// fill is left only where a prefecture of the same fill that is still to be placed has its box.
long fillLeftBeside(const QImage& screen, const QRegion& map, double ratio, int piece,
                    const std::vector<int>& placed) {
    const QRgb own = fill(piece);
    QRegion uncovered = map & targetBox(piece, ratio).adjusted(-1, -1, 1, 1) & screen.rect();
    for (int other = 0; other < quiz::kPrefectureCount; ++other)
        if (fill(other) == own && std::find(placed.begin(), placed.end(), other) == placed.end())
            uncovered -= targetBox(other, ratio).adjusted(-1, -1, 1, 1);
    long count = 0;
    for (const QRect& rect : uncovered)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += screen.pixel(x, y) == own ? 1 : 0;
    return count;
}

long blendedPixels(const QImage& screen, const QRegion& map) {
    const std::set<QRgb> colours = mapColours();
    long count = 0;
    for (const QRect& rect : map& screen.rect())
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += colours.contains(screen.pixel(x, y)) ? 0 : 1;
    return count;
}

testing::AssertionResult readBack(const QImage& screen, double ratio,
                                  const std::vector<int>& placed) {
    const QRegion map = mapArea(ratio);
    long beside = 0;
    std::ostringstream where;
    for (const int piece : placed) {
        const long left = fillLeftBeside(screen, map, ratio, piece, placed);
        beside += left;
        if (left > 0)
            where << " " << quiz::kPrefectures[piece].name << " " << left;
    }
    const long blended = blendedPixels(screen, map);
    if (beside == 0 && blended == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << beside << " pixels of map colour beside placed pieces, after " << placed.size()
           << " pieces:" << where.str() << "; " << blended << " pixels of no colour of the map";
}

} // namespace

testing::AssertionResult placedPiecesCoverTheirPrefectures(const ShownWindow& window,
                                                           const QString& failurePicture) {
    GamePlay game(window);
    std::vector<int> placed;
    std::optional<int> piece = game.start();
    while (piece && placed.size() < kPlacedPieces) {
        game.dropOnItsPlace(*piece);
        placed.push_back(*piece);
        game.expectPlaced(placed);
        piece = game.newPiece(placed);
    }
    if (!piece)
        return testing::AssertionFailure() << "no new piece after " << placed.size() << " pieces";

    // Read back once the held piece is drawn aside: the frame that moved it there is shown.
    const QPoint aside = platform::devicePixelRect(kAside, window.ratio()).topLeft();
    const QImage screen = game.hold(*piece, aside);
    const QPoint corner = cornerWhenHeldAt(aside, *piece, window.ratio());
    if (game.finder().match(screen, *piece, corner) < PieceFinder::kGoodMatch)
        return testing::AssertionFailure() << "piece " << *piece << " was not seen held aside";
    testing::AssertionResult result = readBack(screen, window.ratio(), placed);
    if (!result)
        screen.save(failurePicture);
    return result;
}

} // namespace e2e
