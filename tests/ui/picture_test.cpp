// A picture drawn at its own size: held around its commonest colour when it has a palette, whole
// otherwise. However it is held, it draws as the image it was made from.
#include "platform/picture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace {

// Sea, land colours, and a transparent colour that only some pictures use.
const QList<QRgb> kColours = {qRgb(255, 255, 255), qRgb(0, 200, 0), qRgb(220, 0, 0), qRgb(0, 0, 0),
                              qRgba(0, 0, 0, 0)};

// Mostly sea, with islands of many sizes scattered with gaps of every width between them, and
// single pixels in two corners.
QImage islands(QSize size, qreal ratio, bool withTransparent) {
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(withTransparent ? kColours : kColours.mid(0, 4));
    image.fill(0);
    std::minstd_rand random(7);
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    for (int i = 0; i < 14; ++i) {
        const QSize island(1 + below(size.width() / 6), 1 + below(size.height() / 8));
        const QRect place(
            QPoint(below(size.width() - island.width()), below(size.height() - island.height())),
            island);
        const int colour = 1 + below(image.colorCount() - 1);
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                image.setPixel(x, y, static_cast<uint>(colour));
    }
    image.setPixel(0, 0, 1);
    image.setPixel(size.width() - 1, size.height() - 1, 2);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage fullColour(QSize size, qreal ratio, QImage::Format format) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 2, y * 2, (x + y) % 256, (x / 7 + y / 5) % 2 ? 255 : 0));
    image.setDevicePixelRatio(ratio);
    return image;
}

struct PictureCase {
    const char* name;
    QImage image;
    bool heldAroundItsCommonestColour;
};

std::ostream& operator<<(std::ostream& out, const PictureCase& c) {
    return out << c.name;
}

class PictureDrawing : public testing::TestWithParam<PictureCase> {
protected:
    const QImage& image = GetParam().image;
    const platform::Picture picture{image};
    // What Qt draws from the image itself.
    const QImage expected = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);

    // A canvas of the image's pixel ratio, a little larger than the picture, on which either
    // the picture or the image is drawn with the picture's top-left at (7, 5).
    template <typename Draw> QImage drawnAt(const Draw& draw) const {
        const qreal ratio = image.devicePixelRatio();
        QImage canvas(((image.deviceIndependentSize() + QSizeF(20, 20)) * ratio).toSize(),
                      QImage::Format_RGB32);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::magenta);
        QPainter painter(&canvas);
        painter.translate(7, 5);
        draw(painter);
        return canvas;
    }
};

TEST_P(PictureDrawing, GivesBackTheImageItWasMadeFrom) {
    EXPECT_EQ(picture.deviceIndependentSize(), image.deviceIndependentSize());
    EXPECT_EQ(picture.toImage(), expected);
}

// Parts inside the picture, across each of its edges, beyond it and of a single pixel.
TEST_P(PictureDrawing, DrawsExactlyThePartAskedFor) {
    const QSizeF size = image.deviceIndependentSize();
    const QRectF parts[] = {{QPointF(0, 0), size},
                            {13, 9, 57, 41},
                            {-6, -4, 40, 30},
                            {size.width() - 30, size.height() - 20, 50, 40},
                            {size.width() + 2, 0, 10, 10},
                            {31, 17, 1, 1}};
    for (const QRectF& part : parts) {
        const QImage drawn = drawnAt([&](QPainter& painter) { picture.paint(painter, part); });
        const QImage wanted = drawnAt([&](QPainter& painter) {
            painter.setClipRect(part);
            painter.drawImage(QPointF(0, 0), expected);
        });
        EXPECT_EQ(drawn, wanted) << part.x() << "," << part.y() << " " << part.width() << "x"
                                 << part.height();
    }
}

TEST_P(PictureDrawing, KeepsLessThanHalfThePixelsOnlyWhenHeldAroundItsCommonestColour) {
    const bool small = picture.sizeInBytes() < expected.sizeInBytes() / 2;
    EXPECT_EQ(small, GetParam().heldAroundItsCommonestColour) << picture.sizeInBytes();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureDrawing,
    testing::Values(
        PictureCase{"Islands", islands({301, 207}, 1, false), true},
        PictureCase{"IslandsAt2x", islands({602, 414}, 2, false), true},
        PictureCase{"IslandsWithTransparency", islands({301, 207}, 1, true), true},
        PictureCase{"FullColour", fullColour({120, 90}, 1, QImage::Format_RGB32), false},
        PictureCase{"FullColourAt2x", fullColour({240, 180}, 2, QImage::Format_RGB32), false},
        PictureCase{"FullColourWithTransparency", fullColour({120, 90}, 1, QImage::Format_ARGB32),
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Picture, CopiesShareThePixelsAndANullPictureDrawsNothing) {
    const platform::Picture picture(fullColour({10, 10}, 1, QImage::Format_RGB32));
    EXPECT_TRUE(picture.isDetached());
    {
        const platform::Picture copy = picture;
        EXPECT_EQ(copy.cacheKey(), picture.cacheKey());
        EXPECT_FALSE(picture.isDetached());
    }
    EXPECT_TRUE(picture.isDetached());
    EXPECT_NE(platform::Picture(fullColour({10, 10}, 1, QImage::Format_RGB32)).cacheKey(),
              picture.cacheKey());

    const platform::Picture none;
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.toImage().isNull());
    QImage canvas(8, 8, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QImage untouched = canvas;
    QPainter painter(&canvas);
    none.paint(painter, QRectF(0, 0, 8, 8));
    painter.end();
    EXPECT_EQ(canvas, untouched);
}

} // namespace
