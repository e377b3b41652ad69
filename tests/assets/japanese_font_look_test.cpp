#include "assets/japanese_font.h"
#include "quiz/prefecture_table.h"
#include "quiz/shown_text.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

namespace shown = quiz::shown_text;

// Each text the program shows, as the labels and buttons show it.
std::vector<QString> shownTexts() {
    std::vector<QString> texts;
    for (const char* text : {shown::kQuestionCaption, shown::kStartCaption, shown::kHideMapCaption,
                             shown::kShowMapCaption, shown::kMainWindowCaption})
        texts.push_back(QString::fromUtf8(text));
    for (const quiz::PrefectureRow& row : quiz::kPrefectures)
        texts.push_back(QString::fromUtf8(row.name));
    texts.push_back(QStringLiteral(" 125") + QString::fromUtf8(shown::kSecondsUnit));
    texts.push_back(QStringLiteral("46"));
    return texts;
}

QImage drawn(const QString& text, qreal ratio) {
    QImage image(QSize(120, 24) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QApplication::font());
    painter.drawText(QRect(0, 0, 120, 24), Qt::AlignCenter, text);
    return image;
}

// The faces that draw the text's characters with the application's font.
std::set<QString> facesDrawing(const QString& text) {
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces.insert(run.rawFont().familyName());
    return faces;
}

// The default face draws the digits and spaces, the embedded one the Japanese characters.
std::set<QString> expectedFaces(const QString& text) {
    const QString defaultFace = QFontInfo(QApplication::font()).family();
    std::set<QString> faces;
    for (const QChar c : text)
        faces.insert(c.unicode() < 0x80 ? defaultFace : QStringLiteral("Todofuken Sans JP"));
    return faces;
}

// Drawn with the embedded font, every text looks as the desktop's own fallback draws it, at
// both pixel densities.
TEST(JapaneseFont, TextLooksAsTheDesktopFallbackDrawsIt) {
    const std::vector<QString> texts = shownTexts();
    std::vector<QImage> before;
    for (const qreal ratio : {1.0, 2.0})
        for (const QString& text : texts)
            before.push_back(drawn(text, ratio));

    assets::useJapaneseFont();

    auto expected = before.begin();
    for (const qreal ratio : {1.0, 2.0})
        for (const QString& text : texts)
            EXPECT_EQ(drawn(text, ratio), *expected++) << text.toStdString() << " x" << ratio;
    // The same look, but from the embedded face, not the desktop's fallback.
    for (const QString& text : texts)
        EXPECT_EQ(facesDrawing(text), expectedFaces(text)) << text.toStdString();
}

} // namespace
