#include "ui/form1.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Where the text of a left-aligned, vertically centred label without a border is drawn, in the
// window.
QRectF textRect(const platform::Label& label) {
    const QFontMetricsF metrics(label.window().font());
    const QRectF inside = label.geometry();
    const QSizeF size(metrics.horizontalAdvance(label.text()), metrics.height());
    return {QPointF(inside.left(), inside.center().y() - size.height() / 2), size};
}

std::array<const QWidget*, 3> buttons(const ui::Form1& form) {
    return {&form.Command1(), &form.Command2(), &form.Command3()};
}

// The band the buttons sit in along the top of the window.
QRectF topBar(const ui::Form1& form) {
    const QRectF buttons = QRectF(form.Command1().geometry()) | form.Command3().geometry();
    return {0.0, buttons.top(), static_cast<double>(form.width()), buttons.height()};
}

// This program runs at 1x and, through QT_SCALE_FACTOR, at 2x, where the font's hinting differs.
TEST(CountLabel, ShowsEveryCountWholeInTheTopBarClearOfTheButtons) {
    ui::Form1 form;
    form.show();
    const platform::Label& count = form.Label2();
    for (const QWidget* button : buttons(form))
        ASSERT_FALSE(count.geometry().intersects(button->geometry())) << "count over a button";
    for (int placed = 0; placed <= 46; ++placed) {
        SCOPED_TRACE(placed);
        form.Label2().setCaption(std::to_string(placed));
        const QRectF text = textRect(count);
        EXPECT_TRUE(QRectF(count.geometry()).contains(text));
        EXPECT_TRUE(topBar(form).contains(text));
        for (const QWidget* button : buttons(form))
            EXPECT_FALSE(text.intersects(button->geometry()));
    }
}

} // namespace
