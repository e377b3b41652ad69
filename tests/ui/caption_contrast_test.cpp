#include "tests/ui/drawn_captions.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A dark scheme as a desktop's theme hands it to Qt: light text on dark grounds.
QPalette darkScheme() {
    QPalette dark = QApplication::palette();
    for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(ground, QColor(42, 42, 42));
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(text, Qt::white);
    return dark;
}

// Hands the window a scheme as the desktop's theme does, by posted events, and waits for it.
[[nodiscard]] bool takeScheme(const QWidget& window, const QPalette& scheme) {
    QApplication::setPalette(scheme);
    return QTest::qWaitFor([&] { return window.palette() == scheme; });
}

double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// As the Web Content Accessibility Guidelines measure it: 1 for equal colours, 21 for black on
// white; text needs 4.5.
double contrast(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

constexpr double kReadable = 4.5;

// The contrast of a caption's text to its ground: of the pixel that stands out most from the
// ground, the commonest colour, inside the area. Full strokes of the glyphs lie there.
double contrastOfText(const QImage& shot, const QRect& area) {
    const QColor ground = test::commonestColour(shot, area);
    double most = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, contrast(ground, shot.pixelColor(x, y)));
    return most;
}

// The desktop turns to a dark scheme while a game is under way, and back. The captions on the
// fixed faces look exactly as in the light scheme; the count and the coins' times take the
// window's colour of the scheme, and every text reads on its ground.
TEST(CaptionContrast, EveryCaptionReadsInADarkSchemeAndFixedFacesStayAsInTheLightOne) {
    test::GameWindow game;
    ASSERT_TRUE(test::startAnotherGame(game, 42));
    ui::Form1& form = game.form();
    const QPalette usual = QApplication::palette();
    const QImage light = form.grab().toImage();
    ASSERT_TRUE(takeScheme(form, darkScheme()));
    const QImage dark = form.grab().toImage();
    ASSERT_TRUE(takeScheme(form, usual));
    EXPECT_EQ(form.grab().toImage(), light) << "the light scheme back";

    for (const test::CaptionFace& face : test::captionFaces(form)) {
        SCOPED_TRACE(face.name);
        EXPECT_EQ(dark.copy(face.rect), light.copy(face.rect));
        EXPECT_GE(contrastOfText(dark, face.rect.adjusted(1, 1, -1, -1)), kReadable);
    }
    const QColor darkWindow = dark.pixelColor(300, form.height() - 1);
    ASSERT_NE(darkWindow, light.pixelColor(300, form.height() - 1));
    const std::pair<const char*, QRect> onTheWindow[] = {{"Label2", form.Label2().geometry()},
                                                         {"Label3(0)", form.Label3(0).geometry()}};
    for (const auto& [name, rect] : onTheWindow) {
        SCOPED_TRACE(name);
        EXPECT_EQ(test::commonestColour(dark, rect), darkWindow);
        EXPECT_GE(contrastOfText(dark, rect), kReadable);
    }
}

} // namespace
