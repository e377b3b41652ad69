#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <vector>

// Writes the pictures as PNG files, `id.png` at 1x and `id@2x.png` at 2x, and keeps them for
// the contact sheet: the program draws them itself at its screen's pixel ratio, so they are for
// review only. What the program draws them from is written as data for it to embed.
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
    // Data the program draws from, for it to embed.
    void writeEmbeddedData(const QString& fileName, const QByteArray& bytes);
    // A picture that no window shows (the contact sheet, the application icons), written as it
    // is.
    void writeOther(const QString& fileName, const QImage& image) const;

    const std::vector<WrittenPicture>& written() const { return written_; }

    // A Qt resource collection of the data written, under the prefix: what the build embeds, so
    // that it never lists the files itself.
    void writeResourceList(const QString& fileName, const QString& prefix) const;

private:
    QDir dir_;
    std::vector<WrittenPicture> written_;
    std::vector<QString> embeddedData_;
};

} // namespace generator
