#include "assets/generator/picture_writer.h"

#include <stdexcept>

namespace generator {
namespace {

bool hasPartialAlpha(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha != 0 && alpha != 255) {
                return true;
            }
        }
    }
    return false;
}

void save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace

PictureWriter::PictureWriter(const QString& outputDir) : dir_(outputDir) {
    if (!dir_.mkpath(".")) {
        throw std::runtime_error("cannot create " + outputDir.toStdString());
    }
}

void PictureWriter::write(const QString& id, int scale, const QImage& image) {
    const QString fileName = scale == 1 ? id + ".png" : QString("%1@%2x.png").arg(id).arg(scale);
    if (hasPartialAlpha(image)) {
        throw std::runtime_error(fileName.toStdString() + " has partly transparent pixels");
    }
    save(image, dir_.filePath(fileName));
    written_.push_back({fileName, image});
}

void PictureWriter::writeOther(const QString& fileName, const QImage& image) const {
    save(image, dir_.filePath(fileName));
}

} // namespace generator
