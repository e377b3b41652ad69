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
