#include "assets/asset_table.h"

#include "assets/drawing/coin_picture.h"
#include "assets/drawn_pictures.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <future>
#include <map>

namespace assets {
namespace {

qreal applicationRatio() {
    return qGuiApp->devicePixelRatio();
}

bool isMap(std::string_view id) {
    return id == kMapColored || id == kMapBlank;
}

// The main window's pictures by their ids: the coin at the size of its slot. On the GUI thread.
QImage mainWindowPicture(std::string_view id, qreal ratio) {
    if (isMap(id))
        return mapPicture(id, ratio).toImage();
    if (id == kCoin)
        return coinPicture(drawing::kCoinSlotSize * ratio, ratio);
    const int piece = indexInFamily(id, "piece", kPieceCount);
    Q_ASSERT_X(piece >= 0, "assets::picture", "unknown asset id");
    return piece >= 0 ? piecePicture(piece, ratio) : QImage();
}

// Drawn for the ratio. The title's pictures are safe on any thread.
QImage imageFor(std::string_view id, qreal ratio) {
    return isDrawnByTheProgram(id) ? drawnPicture(id, ratio) : mainWindowPicture(id, ratio);
}

} // namespace

// Every caller asking for an id gets the one copy, made on the first call.
QPixmap picture(std::string_view id) {
    static std::map<std::string, QPixmap, std::less<>> kept;
    auto found = kept.find(id);
    if (found == kept.end())
        found = kept.emplace(std::string(id), QPixmap::fromImage(imageFor(id, applicationRatio())))
                    .first;
    return found->second;
}

// The maps are held as they were drawn, of few colours.
platform::Picture loadPicture(std::string_view id, qreal ratio) {
    return isMap(id) ? mapPicture(id, ratio) : platform::Picture(imageFor(id, ratio));
}

std::function<platform::Picture(qreal)> loadPictureInBackground(std::string_view id, qreal ratio) {
    // On Qt's pool, where the drawing's fills stay on the one thread.
    auto task = std::make_shared<std::packaged_task<platform::Picture()>>(
        [id = std::string(id), ratio] { return platform::Picture(imageFor(id, ratio)); });
    // The picture is taken out of the task's result, not copied: the worker lets go of the task
    // only some time after handing the picture over, and a copy left there would outlive the
    // picture's holder for as long.
    auto loaded = std::make_shared<std::future<platform::Picture>>(task->get_future());
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    // Asked for again, or at another ratio, as when the window has moved to another screen
    // meanwhile, it is made again.
    return [loaded, id = std::string(id), ratio](qreal wanted) {
        return wanted == ratio && loaded->valid() ? loaded->get() : loadPicture(id, wanted);
    };
}

QIcon icon(std::string_view id) {
    return drawnIcon(id);
}

} // namespace assets
