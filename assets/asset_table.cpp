#include "assets/asset_table.h"

#include "assets/drawn_pictures.h"

#include <QThreadPool>

#include <future>

namespace assets {
platform::Picture loadPicture(std::string_view id, qreal ratio) {
    return platform::Picture(drawnPicture(id, ratio));
}

std::function<platform::Picture(qreal)> loadPictureInBackground(std::string_view id, qreal ratio) {
    // On Qt's pool, where the drawing's fills stay on the one thread.
    auto task = std::make_shared<std::packaged_task<platform::Picture()>>(
        [id = std::string(id), ratio] { return loadPicture(id, ratio); });
    std::shared_future<platform::Picture> loaded = task->get_future().share();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    // Asked for at another ratio, as when the window has moved to another screen meanwhile, it
    // is made again for that one.
    return [loaded, id = std::string(id), ratio](qreal wanted) {
        return wanted == ratio ? loaded.get() : loadPicture(id, wanted);
    };
}

QIcon icon(std::string_view id) {
    return drawnIcon(id);
}

} // namespace assets
