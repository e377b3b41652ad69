#include "assets/generator/picture_writer.h"

#include <QList>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <optional>
#include <set>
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

// The colours of an opaque picture of at most 256 colours, in order, so that the same picture
// is always written the same; or nothing.
std::optional<QList<QRgb>> fewOpaqueColours(const QImage& image) {
    if (image.hasAlphaChannel())
        return std::nullopt;
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
            if (colours.size() > 256)
                return std::nullopt;
        }
    }
    return QList<QRgb>(colours.begin(), colours.end());
}

// Opaque pictures of few colours (the maps) are written with a palette: the map's file is a
// third smaller so, and decoded in half the time. The palette also tells the program that the
// picture may be held around its commonest colour; what it keeps of the rest is at four bytes a
// pixel, since drawing through a palette made each step of a drag cost three times as much.
void save(const QImage& image, const QString& path) {
    const auto palette = fewOpaqueColours(image);
    const QImage stored =
        palette ? image.convertToFormat(QImage::Format_Indexed8, *palette) : image;
    if (!stored.save(path, "PNG")) {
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
    writePicture(id, scale, image, true);
}

void PictureWriter::writeDrawnByTheProgram(const QString& id, int scale, const QImage& image) {
    writePicture(id, scale, image, false);
}

void PictureWriter::writePicture(const QString& id, int scale, const QImage& image, bool embedded) {
    const QString fileName = scale == 1 ? id + ".png" : QString("%1@%2x.png").arg(id).arg(scale);
    if (hasPartialAlpha(image)) {
        throw std::runtime_error(fileName.toStdString() + " has partly transparent pixels");
    }
    save(image, dir_.filePath(fileName));
    // The contact sheet shows every pixel of it, whatever ratio it was drawn for.
    QImage kept = image;
    kept.setDevicePixelRatio(1);
    written_.push_back({fileName, scale, kept, embedded});
}

void PictureWriter::writeEmbeddedData(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(dir_.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
    embeddedData_.push_back(fileName);
}

void PictureWriter::writeResourceList(const QString& fileName, const QString& prefix,
                                      int scale) const {
    QSaveFile file(dir_.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("RCC");
    xml.writeStartElement("qresource");
    xml.writeAttribute("prefix", prefix);
    for (const WrittenPicture& picture : written_) {
        if (picture.embedded && picture.scale == scale) {
            xml.writeTextElement("file", picture.fileName);
        }
    }
    // The data is read in place, never unpacked: stored as it is.
    if (scale == 1) {
        for (const QString& data : embeddedData_) {
            xml.writeStartElement("file");
            xml.writeAttribute("compression-algorithm", "none");
            xml.writeCharacters(data);
            xml.writeEndElement();
        }
    }
    xml.writeEndDocument();
    if (!file.commit()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
}

void PictureWriter::writeOther(const QString& fileName, const QImage& image) const {
    save(image, dir_.filePath(fileName));
}

} // namespace generator
