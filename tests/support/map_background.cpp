/*
 * Builds the expected background image for a map and the region where that background should be
 * visible. It then clicks the two map buttons and compares the window's screen with that image
 * inside that region. The image and the region both take their size from clientSize, so shareAlike
 * compares pixels at the same coordinates.
 */
#include "tests/support/map_background.h"

#include "assets/asset_ids.h"
#include "platform/placement.h"
#include "tests/support/board.h"
#include "tests/support/pictures_by_id.h"
#include "tests/support/screen.h"
#include "ui/form1_layout.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

namespace layout = ui::form1_layout;

QSize clientSize(double ratio) {
    return platform::devicePixelRect(layout::kClientArea, ratio).size();
}

} // namespace

QImage mapBackground(std::string_view map, double ratio) {
    QImage drawn(clientSize(ratio), QImage::Format_RGB32);
    // The window's base colour shows wherever the map picture does not reach; an unknown id gives
    // a null picture, so only this colour remains.
    drawn.fill(QGuiApplication::palette().color(QPalette::Base));
    // Device pixel for device pixel: the picture is drawn for the ratio already.
    QImage picture = test::pictureById(map, ratio);
    picture.setDevicePixelRatio(1);
    QPainter(&drawn).drawImage(0, 0, picture);
    return drawn;
}

QRegion mapBackgroundArea(const std::vector<QRect>& nameTags, double ratio) {
    // Starts from the whole client area, then subtracts the buttons, the count label and every
    // name tag position.
    QRegion area(QRect(QPoint(0, 0), clientSize(ratio)));
    for (const platform::TwipRect& box :
         {layout::kCommand1, layout::kCommand2, layout::kCommand3, layout::kLabel2})
        area -= platform::devicePixelRect(box, ratio);
    for (const QRect& tag : nameTags)
        area -= tag;
    return area;
}

void expectTheMapButtonsToSwitchTheMap(const ShownWindow& window) {
    const double ratio = window.ratio();
    std::vector<QRect> nameTags = {platform::devicePixelRect(layout::kLabel1, ratio)};
    const struct {
        platform::TwipRect button;
        std::string_view map;
    } clicks[] = {{layout::kCommand2, assets::kMapBlank}, {layout::kCommand3, assets::kMapColored}};
    for (const auto& click : clicks) {
        // Names the map in any failure reported during this iteration.
        SCOPED_TRACE(std::string(click.map));
        const QPoint pointer = centreOf(click.button, ratio);
        window.clickAt(pointer);
        // Before the first game the hidden piece 0 follows the pointer, and its name tag too.
        nameTags.push_back(nameTagBeside(pointer, 0, ratio));
        const QImage expected = mapBackground(click.map, ratio);
        // Each check leaves out every tag position seen so far, not only the current one.
        const QRegion area = mapBackgroundArea(nameTags, ratio);
        const QImage seen = window.waitFor(
            [&](const QImage& s) { return shareAlike(s, expected, area) >= kBackgroundAlike; });
        EXPECT_GE(shareAlike(seen, expected, area), kBackgroundAlike);
    }
}

} // namespace e2e
