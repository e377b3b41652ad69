#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <vector>

// Writes the pictures as PNG files, `id.png` at 1x and `id@2x.png` at 2x, and keeps them for
// the contact sheet.
namespace generator {

struct WrittenPicture {
    QString fileName;
    int scale;
    QImage image;
};

class PictureWriter {
public:
    explicit PictureWriter(const QString& outputDir);

    // Every pixel must be wholly transparent or wholly opaque: the windows show pictures with
    // a transparent colour, not with partial transparency.
    void write(const QString& id, int scale, const QImage& image);
    // A picture that no window shows (the contact sheet, the application icons), written as it
    // is.
    void writeOther(const QString& fileName, const QImage& image) const;

    const std::vector<WrittenPicture>& written() const { return written_; }

    // A Qt resource collection of every picture written with write() at the scale, under the
    // prefix: what the build embeds, so that it never lists the pictures itself.
    void writeResourceList(const QString& fileName, const QString& prefix, int scale) const;

private:
    QDir dir_;
    std::vector<WrittenPicture> written_;
};

} // namespace generator
