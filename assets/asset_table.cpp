#include "assets/asset_table.h"

#include <QGuiApplication>
#include <QImageReader>

#include <future>
#include <map>

// The pictures' resources are compiled into the same library; calling their initializer from
// here links them into every program that uses this table.
static int registerPictures() {
    Q_INIT_RESOURCE(todofuken_pictures);
    return 0;
}
[[maybe_unused]] static const int picturesRegistered = registerPictures();

namespace assets {
namespace {

// From this device pixel ratio on, the pictures drawn at twice the size look sharper.
constexpr double kTwiceFrom = 1.5;

QString resourcePath(std::string_view id, bool twice) {
    const QString name = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    return QString(":/pictures/%1%2.png").arg(name, twice ? "@2x" : "");
}

bool wantsTwice() {
    return qGuiApp->devicePixelRatio() >= kTwiceFrom;
}

// Read as PNG outright: left to guess the format, Qt would first load every image format plugin
// and ask each of them, which slows the program's start. Safe on any thread.
QImage decode(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap toPixmap(const QImage& image, bool twice) {
    QPixmap pixmap = QPixmap::fromImage(image);
    Q_ASSERT_X(!pixmap.isNull(), "assets::picture", "unknown asset id");
    pixmap.setDevicePixelRatio(twice ? 2.0 : 1.0);
    return pixmap;
}

QPixmap read(std::string_view id, bool twice) {
    return toPixmap(decode(resourcePath(id, twice)), twice);
}

} // namespace

QPixmap loadPicture(std::string_view id) {
    return read(id, wantsTwice());
}

std::function<QPixmap()> loadPictureInBackground(std::string_view id) {
    const bool twice = wantsTwice();
    std::shared_future<QImage> decoded =
        std::async(std::launch::async, decode, resourcePath(id, twice));
    return [decoded, twice] { return toPixmap(decoded.get(), twice); };
}

QPixmap picture(std::string_view id) {
    static std::map<std::string, QPixmap, std::less<>> cache;
    auto found = cache.find(id);
    if (found == cache.end()) {
        found = cache.emplace(std::string(id), loadPicture(id)).first;
    }
    return found->second;
}

QIcon icon(std::string_view id) {
    QIcon made;
    for (const bool twice : {false, true})
        made.addPixmap(read(id, twice));
    return made;
}

} // namespace assets
