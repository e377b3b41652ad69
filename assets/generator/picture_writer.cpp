/*
 * Writes the generator's output into one directory and throws std::runtime_error on any failure.
 * write rejects an image that has any partly transparent pixel, saves it as a PNG under a name
 * that carries its scale, and records it for the contact sheet. writeEmbeddedData saves raw bytes
 * and records their file name. writeResourceList, called after those, lists every recorded name in
 * a Qt resource collection. writeOther saves an image without checking or recording it.
 */
#include "assets/generator/picture_writer.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace generator {
namespace {

// Stops at the first alpha strictly between 0 and 255; opaque formats read as 255 everywhere and
// always pass.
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

// Creates the directory and any missing parents, and succeeds if it already exists.
PictureWriter::PictureWriter(const QString& outputDir) : dir_(outputDir) {
    if (!dir_.mkpath(".")) {
        throw std::runtime_error("cannot create " + outputDir.toStdString());
    }
}

void PictureWriter::write(const QString& id, int scale, const QImage& image) {
    const QString fileName = scale == 1 ? id + ".png" : QString("%1@%2x.png").arg(id).arg(scale);
    // Checked before saving, so a rejected picture leaves no file behind.
    if (hasPartialAlpha(image)) {
        throw std::runtime_error(fileName.toStdString() + " has partly transparent pixels");
    }
    save(image, dir_.filePath(fileName));
    // The contact sheet shows every pixel of it, whatever ratio it was drawn for.
    QImage kept = image;
    kept.setDevicePixelRatio(1);
    written_.push_back({fileName, scale, kept});
}

void PictureWriter::writeEmbeddedData(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(dir_.filePath(fileName));
    // QSaveFile writes to a temporary file that only commit puts in place, so a short or failed
    // write leaves no partial file under the final name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
    // Recorded only after a successful write, in call order, which is the order writeResourceList
    // lists them.
    embeddedData_.push_back(fileName);
}

void PictureWriter::writeResourceList(const QString& fileName, const QString& prefix) const {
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
    // Packed: the data is unpacked for the drawing and let go, which touches fewer of the program's
    // pages than reading it in place.
    for (const QString& data : embeddedData_) {
        xml.writeStartElement("file");
        xml.writeAttribute("compression-algorithm", "zlib");
        xml.writeAttribute("threshold", "10");
        xml.writeCharacters(data);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    // Commit also fails if any earlier write to the file failed, so a failed write of the XML is
    // caught here.
    if (!file.commit()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
}

void PictureWriter::writeOther(const QString& fileName, const QImage& image) const {
    save(image, dir_.filePath(fileName));
}

} // namespace generator
