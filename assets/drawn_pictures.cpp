#include "assets/drawn_pictures.h"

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
#include <future>
#include <memory>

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

platform::Picture pictureOnThePool(const std::function<QImage()>& draw) {
    return platform::Picture(drawnOnThePool(draw));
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

platform::Picture bannerPicture(qreal ratio) {
    return pictureOnThePool([ratio] {
        return drawing::drawBanner(drawing::bannerTextFrom(embedded(drawing::kBannerTextFile)),
                                   ratio);
    });
}

platform::Picture ballPicture(int index, qreal ratio) {
    const auto count = static_cast<int>(drawing::kBallBodies.size());
    Q_ASSERT_X(index >= 0 && index < count, "assets::ballPicture", "no such ball");
    if (index < 0 || index >= count)
        return {};
    const QColor body(drawing::kBallBodies[static_cast<std::size_t>(index)]);
    return pictureOnThePool([body, ratio] { return drawing::drawBall(body, ratio); });
}

platform::Picture globePicture(qreal ratio) {
    return pictureOnThePool([ratio] {
        return drawing::drawGlobe(drawing::ringsFrom(embedded(drawing::kGlobeLandFile)), ratio);
    });
}

std::function<platform::Picture(qreal)> bannerPictureInBackground(qreal ratio) {
    // On Qt's pool, where the drawing's fills stay on the one thread.
    auto task = std::make_shared<std::packaged_task<platform::Picture()>>(
        [ratio] { return bannerPicture(ratio); });
    // The picture is taken out of the task's result, not copied: the worker lets go of the task
    // only some time after handing the picture over, and a copy left there would outlive the
    // picture's holder for as long.
    auto drawn = std::make_shared<std::future<platform::Picture>>(task->get_future());
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    // Asked for again, or at another ratio, as when the window has moved to another screen
    // meanwhile, it is drawn again.
    return [drawn, ratio](qreal wanted) {
        return wanted == ratio && drawn->valid() ? drawn->get() : bannerPicture(wanted);
    };
}

// Each icon keeps what it is drawn from, as the window system may ask for it at any time.
QIcon mainIcon() {
    return QIcon(
        new DrawnIconEngine([islands = drawing::ringsFrom(embedded(drawing::kIconIslandsFile))](
                                int size) { return drawing::drawMainIcon(islands, size); }));
}

QIcon titleIcon() {
    return QIcon(
        new DrawnIconEngine([glyph = drawing::outlineFrom(embedded(drawing::kTitleGlyphFile))](
                                int size) { return drawing::drawTitleIcon(glyph, size); }));
}

} // namespace assets
