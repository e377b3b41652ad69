#include "quiz/prefecture_table.h"
#include "tests/ui/drawn_captions.h"

#include <QApplication>
#include <QFont>
#include <QPainterPath>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The layout was made for a 9-point font, and its captions fit as they are up to this size.
constexpr int kLargestSizeThatFitsAsItIs = 10;

// The columns a face's pixels hold something else than its colour in, inside its one-pixel edge.
std::vector<int> inkColumns(const QImage& shot, const QRect& face) {
    const QRect inside = face.adjusted(1, 1, -1, -1);
    const QColor ground = test::commonestColour(shot, inside);
    std::vector<int> columns;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (shot.pixelColor(x, y) != ground) {
                columns.push_back(x - face.left());
                break;
            }
    return columns;
}

// Whether the window and its buttons have taken the desktop's font, which they are told of by
// posted events.
bool everyCaptionTakes(const ui::Form1& form, const QFont& desktop) {
    return form.font() == desktop && form.Command1().font() == desktop &&
           form.Command2().font() == desktop && form.Command3().font() == desktop;
}

// How wide the outline of a caption's glyphs is in a font.
double outlineWidth(const QFont& font, const QString& caption) {
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, caption);
    return glyphs.boundingRect().width();
}

// The widest name the name tag shows.
std::string widestName() {
    const auto characters = [](const quiz::PrefectureRow& row) {
        return QString::fromUtf8(row.name).size();
    };
    return std::ranges::max(quiz::kPrefectures, {}, characters).name;
}

// The desktop's font size changes, as a platform theme hands it to Qt, from 8 to 16 points while
// a game is under way. Every caption stays inside its control and clear of the two pixel columns
// just inside each edge of its face; those that fit in the desktop's size are drawn in it.
TEST(CaptionSizes, EveryCaptionLiesInsideItsControlAtEveryDesktopFontSize) {
    test::GameWindow game;
    ASSERT_TRUE(test::startAnotherGame(game, 42));
    ui::Form1& form = game.form();
    form.Label1().setCaption(widestName());
    const QStringList captions = {form.Command1().text(), form.Command2().text(),
                                  form.Command3().text(), form.Label1().text()};
    for (int points = 8; points <= 16; ++points) {
        SCOPED_TRACE(points);
        QFont desktop = QApplication::font();
        desktop.setPointSize(points);
        QApplication::setFont(desktop);
        ASSERT_TRUE(QTest::qWaitFor([&] { return everyCaptionTakes(form, desktop); }));
        const QImage shot = form.grab().toImage();
        const std::vector<test::CaptionFace> faces = test::captionFaces(form);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const test::CaptionFace& face = faces[i];
            SCOPED_TRACE(face.name);
            const std::vector<int> ink = inkColumns(shot, face.rect);
            ASSERT_FALSE(ink.empty()) << "no caption drawn";
            const int width = face.rect.width();
            EXPECT_GE(ink.front(), 3) << "ink at the left edge";
            EXPECT_LE(ink.back(), width - 4) << "ink at the right edge";
            // Drawn in the desktop's font, its ink covers the pixels its outline touches.
            if (points <= kLargestSizeThatFitsAsItIs) {
                const double outline = outlineWidth(desktop, captions[i]);
                EXPECT_GE(ink.back() - ink.front() + 1, outline - 0.5) << "drawn smaller";
                EXPECT_LE(ink.back() - ink.front() + 1, outline + 2) << "drawn larger";
            }
        }
    }
}

} // namespace
