#include "tests/support/shown_window.h"

#include "platform/placement.h"
#include "tests/support/screen.h"
#include "tests/support/x_desktop.h"
#include "ui/form1_layout.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

constexpr auto kScreenTimeout = 5s;

// A face pixel of the start button clear of its bevel, focus frame and caption: the window
// has been painted once it shows the button's colour.
bool painted(const QImage& client, double ratio) {
    const QPoint face = platform::devicePixelRect(ui::form1_layout::kCommand1, ratio).topLeft() +
                        QPoint(2, 2) * ratio;
    return client.valid(face) &&
           sameColour(client.pixel(face), ui::form1_layout::kLightYellow.rgb(), 0);
}

} // namespace

QImage ShownWindow::grab() const {
    return readScreen(client_);
}

QImage ShownWindow::waitFor(const std::function<bool(const QImage&)>& check) const {
    QImage seen;
    waitUntil(
        [&] {
            seen = grab();
            return check(seen);
        },
        kScreenTimeout);
    return seen;
}

void ShownWindow::moveTo(QPoint client) const {
    movePointer(client_.topLeft() + client);
}

void ShownWindow::clickAt(QPoint client) const {
    moveTo(client);
    clickLeft();
}

void ShownWindow::found(const QRect& client) {
    client_ = client;
    ratio_ = client_.width() /
             static_cast<double>(platform::pixelRect(ui::form1_layout::kClientArea).width());
    const auto shown = [this](const QImage& seen) { return painted(seen, ratio_); };
    EXPECT_TRUE(shown(waitFor(shown))) << "the main window was not painted";
}

} // namespace e2e
