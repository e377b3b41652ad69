#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <vector>

// Writes the pictures as PNG files, `id.png` at 1x and `id@2x.png` at 2x, and keeps them for
// the contact sheet. The program embeds them, but for those it draws itself at its screen's
// pixel ratio, which are written for review only.
namespace generator {

struct WrittenPicture {
    QString fileName;
    int scale;
    QImage image;
    bool embedded;
};

class PictureWriter {
public:
    explicit PictureWriter(const QString& outputDir);

    // Every pixel must be wholly transparent or wholly opaque: the windows show pictures with
    // a transparent colour, not with partial transparency.
    void write(const QString& id, int scale, const QImage& image);
    // A picture the program draws itself, written for review and left out of the resources.
    void writeDrawnByTheProgram(const QString& id, int scale, const QImage& image);
    // Data the program draws from, embedded with the pictures at 1x.
    void writeEmbeddedData(const QString& fileName, const QByteArray& bytes);
    // A picture that no window shows (the contact sheet, the application icons), written as it
    // is.
    void writeOther(const QString& fileName, const QImage& image) const;

    const std::vector<WrittenPicture>& written() const { return written_; }

    // A Qt resource collection of every picture written with write() at the scale (and at 1x of
    // the data), under the prefix: what the build embeds, so that it never lists the pictures
    // itself.
    void writeResourceList(const QString& fileName, const QString& prefix, int scale) const;

private:
    void writePicture(const QString& id, int scale, const QImage& image, bool embedded);

    QDir dir_;
    std::vector<WrittenPicture> written_;
    std::vector<QString> embeddedData_;
};

} // namespace generator
