#include "assets/drawn_pictures.h"

#include "assets/asset_ids.h"
#include "assets/drawing/ball_picture.h"
#include "assets/drawing/banner_picture.h"
#include "assets/drawing/globe_picture.h"
#include "assets/drawing/icon_pictures.h"
#include "assets/drawing/vector_art.h"

#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <functional>
#include <future>
#include <string>

// What the pictures are drawn from is a resource compiled into the same library. Its initializer
// is called by the one function that reads it, which links it into every program that draws.
static void registerPictures() {
    Q_INIT_RESOURCE(todofuken_pictures);
}

namespace assets {
namespace {

// Qt's raster engine spreads a fill of many spans over the threads of its global pool, unless
// it runs on one of them. Drawn on the pool, a picture takes one thread of it, and drawing the
// title's pictures wakes no more threads than that one.
QImage drawnOnThePool(const std::function<QImage()>& draw) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread()))
        return draw();
    std::packaged_task<QImage()> task(draw);
    std::future<QImage> drawn = task.get_future();
    pool->start([&task] { task(); });
    return drawn.get();
}

// The ball of each step of the trail, or -1 for another id.
int ballIndex(std::string_view id) {
    return indexInFamily(id, "ball", kBallCount);
}

using IconDrawing = std::function<QImage(int size)>;

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(IconDrawing draw) : draw_(std::move(draw)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QPixmap::fromImage(drawnOnThePool([this, side] { return draw_(side); }));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), drawn);
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

private:
    IconDrawing draw_;
};

// The icon keeps what it is drawn from, as the window system may ask for it at any time.
IconDrawing iconDrawing(std::string_view id) {
    if (id == kIconMain)
        return [islands = drawing::ringsFrom(embedded(drawing::kIconIslandsFile))](int size) {
            return drawing::drawMainIcon(islands, size);
        };
    Q_ASSERT_X(id == kIconTitle, "assets::drawnIcon", "not an icon");
    return [glyph = drawing::outlineFrom(embedded(drawing::kTitleGlyphFile))](int size) {
        return drawing::drawTitleIcon(glyph, size);
    };
}

using Drawing = std::function<QImage(qreal ratio)>;

// How the picture under an id is drawn, or nothing for a picture the program does not draw.
Drawing drawingOf(std::string_view id) {
    if (const int ball = ballIndex(id); ball >= 0)
        return [ball](qreal ratio) {
            return drawing::drawBall(QColor(drawing::kBallBodies[ball]), ratio);
        };
    if (id == kIconMain || id == kIconTitle)
        return [id = std::string(id)](qreal ratio) {
            QImage icon = iconDrawing(id)(qRound(drawing::kIconDesignSize * ratio));
            icon.setDevicePixelRatio(ratio);
            return icon;
        };
    if (id == kTitleBanner)
        return [](qreal ratio) {
            return drawing::drawBanner(drawing::bannerTextFrom(embedded(drawing::kBannerTextFile)),
                                       ratio);
        };
    if (id == kGlobe)
        return [](qreal ratio) {
            return drawing::drawGlobe(drawing::ringsFrom(embedded(drawing::kGlobeLandFile)), ratio);
        };
    return {};
}

} // namespace

// Unpacked for each picture and let go once it is drawn: most serve the title window alone,
// which is shown once.
QByteArray embedded(const char* file) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    const QResource resource(QStringLiteral(":/pictures/") + QLatin1String(file));
    Q_ASSERT_X(resource.isValid(), "assets::embedded", "vectors not embedded");
    return resource.uncompressedData();
}

bool isDrawnByTheProgram(std::string_view id) {
    return static_cast<bool>(drawingOf(id));
}

QImage drawnPicture(std::string_view id, qreal ratio) {
    const Drawing draw = drawingOf(id);
    Q_ASSERT_X(draw, "assets::drawnPicture", "not a picture the program draws");
    return draw ? drawnOnThePool([&] { return draw(ratio); }) : QImage();
}

QIcon drawnIcon(std::string_view id) {
    return QIcon(new DrawnIconEngine(iconDrawing(id)));
}

} // namespace assets
