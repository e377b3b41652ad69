#include "assets/japanese_font.h"
#include "quiz/shown_text.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The font files the process has mapped into its memory, which is how it reads them.
QSet<QString> mappedFontFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QSet<QString> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(QStringLiteral("/fonts/")))
            files.insert(path);
    }
    return files;
}

void draw(const QString& text) {
    QImage image(2000, 30, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(QApplication::font());
    painter.drawText(0, 20, text);
}

// Once the embedded font is in use, drawing every text the program shows reads no font file
// beyond what the Latin digits need: the desktop's large CJK files stay closed.
TEST(JapaneseFont, ShownTextReadsNoFurtherFontFile) {
    assets::useJapaneseFont();
    draw(QString::fromUtf8(quiz::shown_text::kNumberCharacters));
    const QSet<QString> forDigits = mappedFontFiles();
    ASSERT_FALSE(forDigits.isEmpty()) << "the default face should have been read";

    draw(QString::fromUtf8(quiz::shown_text::allText()));
    EXPECT_EQ(mappedFontFiles(), forDigits);
}

} // namespace
