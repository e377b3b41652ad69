#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct Look {
    double cover = 0; // share of the area, partly covered pixels counted in part
    int smoothEdges = 0;
    int offRed = 0;
};

Look lookOf(const QImage& icon, const QRect& area) {
    Look look;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            const int alpha = qAlpha(pixel);
            look.cover += alpha / 255.0;
            look.smoothEdges += alpha > 0 && alpha < 255;
            look.offRed +=
                alpha > 0 && (qRed(pixel) != 0xff || qGreen(pixel) != 0 || qBlue(pixel) != 0);
        }
    }
    look.cover /= area.width() * area.height();
    return look;
}

// The islands of Japan in red on a transparent ground, running from the upper right to the
// lower left, at every size of the desktop's icon theme.
TEST(AppIcons, EverySizeShowsRedIslandsDiagonallyOnATransparentGround) {
    const QStringList sizes = QString(TODOFUKEN_APP_ICON_SIZES).split(',');
    ASSERT_FALSE(sizes.isEmpty());
    for (const QString& size : sizes) {
        const QString file = QDir(TODOFUKEN_PICTURE_DIR).filePath("app_icon_" + size + ".png");
        const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size.toInt(), size.toInt())) << file.toStdString();
        const int half = icon.width() / 2;
        const Look all = lookOf(icon, icon.rect());
        EXPECT_EQ(all.offRed, 0) << size.toStdString();
        EXPECT_GT(all.smoothEdges, 0) << size.toStdString();
        EXPECT_GT(all.cover, 0.1) << size.toStdString();
        EXPECT_LT(all.cover, 0.3) << size.toStdString();
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size.toStdString();
        // Hokkaido at the upper right, Kyushu at the lower left, the sea at the upper left.
        EXPECT_GT(lookOf(icon, QRect(half, 0, half, half)).cover, 0.1) << size.toStdString();
        EXPECT_GT(lookOf(icon, QRect(0, half, half, half)).cover, 0.1) << size.toStdString();
        EXPECT_LT(lookOf(icon, QRect(0, 0, half, half)).cover, 0.01) << size.toStdString();
    }
}

} // namespace
