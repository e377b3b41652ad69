/*
 * Checks the main window as it stands after construction, before any game: its place, icon and
 * map, where each control sits, the styles and stacking order. Expected pictures come from a
 * separate MainWindowPictures in the fixture, so the window's pictures are compared with ones
 * drawn apart from it. placeOf reads widgets and self-drawn items into one Place shape, so a
 * single table of rows can hold both kinds and compare them field by field.
 */
#include "assets/drawn_pictures.h"
#include "assets/main_window_pictures.h"
#include "quiz/prefecture_table.h"
#include "ui/form1.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

QColor windowColour() {
    // Labels and the bottom strip are checked against the palette's Base colour, so these tests
    // follow whatever palette the application has.
    return QApplication::palette().color(QPalette::Base);
}

const QColor kLightYellow(255, 255, 128);
const QColor kLightGreen(192, 255, 192);

// The next widget in the focus chain that Tab can reach.
QWidget* nextTabStop(QWidget* from) {
    // Skips the widgets Tab cannot reach. If none can be reached, the walk comes back round to
    // from and returns it.
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

class Form1Layout : public testing::Test {
protected:
    // A fresh window for each test, built but not shown; only the map-fill test shows it.
    ui::Form1 form;
    // The same pictures drawn apart from the window's.
    assets::MainWindowPictures pictures;
};

TEST_F(Form1Layout, WindowHasItsClientAreaPlaceCaptionIconAndMap) {
    EXPECT_EQ(form.geometry(), QRect(177, 55, 644, 612));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("都道府県パズル"));
    const QImage mainIcon = assets::mainIcon().pixmap(32).toImage();
    // The two icons must differ, or else matching the main icon would not tell them apart.
    ASSERT_NE(mainIcon, assets::titleIcon().pixmap(32).toImage());
    EXPECT_EQ(form.windowIcon().pixmap(32).toImage(), mainIcon);
    EXPECT_EQ(form.picture().toImage(), pictures.coloredMap(1).toImage());
    // The map is 660 by 580 logical pixels and the client area 644 by 612, so the map overhangs on
    // the right and falls 32 rows short at the bottom.
    EXPECT_EQ(form.picture().deviceIndependentSize(), QSizeF(660, 580));
}

// Where a widget or an item the window draws itself is, the cursor over it and whether it shows.
struct Place {
    QRect pixels;
    Qt::CursorShape cursor;
    bool shown;
};

Place placeOf(const QWidget& widget) {
    // shown means the widget is not explicitly hidden, which holds even for a window that was
    // never shown.
    return {widget.geometry(), widget.cursor().shape(), !widget.isHidden()};
}

Place placeOf(const platform::Item& item) {
    return {item.geometry(), item.cursorShape(), item.isShown()};
}

// Pairs the place measured from the window with the expected pixels, cursor and visibility, under
// a name used in the trace.
struct ControlRow {
    const char* name;
    Place place;
    QRect pixels;
    Qt::CursorShape cursor;
    bool visibleAfterLoad;
};

std::vector<ControlRow> controlRows(const ui::Form1& f) {
    std::vector<ControlRow> rows = {
        {"Command1", placeOf(f.Command1()), {15, 10, 63, 26}, Qt::ArrowCursor, true},
        {"Command2", placeOf(f.Command2()), {93, 10, 45, 26}, Qt::ArrowCursor, true},
        {"Command3", placeOf(f.Command3()), {137, 10, 33, 26}, Qt::ArrowCursor, true},
        {"Label1", placeOf(f.Label1()), {19, 56, 60, 17}, Qt::ArrowCursor, true},
        {"Label2", placeOf(f.Label2()), {175, 16, 28, 25}, Qt::ArrowCursor, true},
        {"Picture1", placeOf(f.Picture1()), {616, 17, 15, 10}, Qt::ArrowCursor, false},
        {"Picture2", placeOf(f.Picture2()), {589, 18, 13, 12}, Qt::ArrowCursor, false},
        // Coin slots 0, 9 and 14 stand for their irregular grid.
        {"Image2(0)", placeOf(f.Image2(0)), {354, 418, 32, 30}, Qt::ArrowCursor, false},
        {"Label3(0)", placeOf(f.Label3(0)), {348, 449, 40, 20}, Qt::ArrowCursor, false},
        {"Image2(9)", placeOf(f.Image2(9)), {545, 465, 32, 30}, Qt::ArrowCursor, false},
        {"Label3(9)", placeOf(f.Label3(9)), {539, 493, 40, 20}, Qt::ArrowCursor, false},
        {"Image2(14)", placeOf(f.Image2(14)), {548, 515, 32, 30}, Qt::ArrowCursor, false},
        {"Label3(14)", placeOf(f.Label3(14)), {545, 546, 40, 20}, Qt::ArrowCursor, false},
    };
    // Each piece's expected box is its table values divided by 15, with integer division: a left
    // of 1500 gives 100, and a width of 1010 gives 67.
    for (std::int16_t i = 0; i < quiz::kPrefectureCount; ++i) {
        const quiz::PrefectureRow& p = quiz::kPrefectures[i];
        // Pieces take the cross cursor and are hidden until a game starts.
        rows.push_back({p.name, placeOf(f.Image1(i)),
                        QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15),
                        Qt::CrossCursor, false});
    }
    return rows;
}

TEST_F(Form1Layout, EveryControlHasItsPlaceSizeCursorAndVisibilityAfterLoad) {
    for (const ControlRow& row : controlRows(form)) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.place.pixels, row.pixels);
        EXPECT_EQ(row.place.cursor, row.cursor);
        EXPECT_EQ(row.place.shown, row.visibleAfterLoad);
    }
}

// That they are hidden after the load is the game's doing (game_test).
TEST_F(Form1Layout, EveryCoinSlotHasItsSizeAndTheCoin) {
    for (std::int16_t i = 0; i < quiz::kCoinSlotCount; ++i) {
        EXPECT_EQ(form.Label3(i).geometry().size(), QSize(40, 20)) << i;
        // Every slot holds the same coin picture, drawn at 32 by 30.
        EXPECT_EQ(form.Image2(i).picture(), assets::coinPicture(QSize(32, 30), 1)) << i;
    }
}

TEST_F(Form1Layout, PiecesShowTheirOwnPictureAtTheSizeOfTheirBox) {
    for (std::int16_t i = 0; i < quiz::kPrefectureCount; ++i) {
        const platform::Image& piece = form.Image1(i);
        EXPECT_EQ(piece.picture(), pictures.piece(i, 1)) << i;
        EXPECT_EQ(piece.picture().size(), piece.geometry().size()) << i;
        // left() and width() keep the table's own units, undivided, while geometry() is in pixels.
        EXPECT_EQ(piece.left(), quiz::kPrefectures[i].left);
        EXPECT_EQ(piece.width(), quiz::kPrefectures[i].width);
    }
}

TEST_F(Form1Layout, ButtonsHaveTheirCaptionsFaceColoursAndTabOrder) {
    EXPECT_EQ(form.Command1().text(), QStringLiteral("問　題"));
    EXPECT_EQ(form.Command2().text(), QStringLiteral("非表示"));
    EXPECT_EQ(form.Command3().text(), QStringLiteral("表示"));
    EXPECT_EQ(form.Command1().faceColour(), kLightYellow);
    EXPECT_EQ(form.Command2().faceColour(), kLightGreen);
    EXPECT_EQ(form.Command3().faceColour(), kLightGreen);
    // Tab runs from Command1 to Command2 and on to Command3.
    EXPECT_EQ(nextTabStop(&form.Command1()), &form.Command2());
    EXPECT_EQ(nextTabStop(&form.Command2()), &form.Command3());
}

TEST_F(Form1Layout, LabelsAreOpaqueEmptyAndStyled) {
    struct Row {
        const char* name;
        const platform::Label* label;
        QColor background;
        bool border;
        Qt::Alignment horizontal;
    };
    const Row rows[] = {
        {"Label1", &form.Label1(), kLightYellow, true, Qt::AlignHCenter},
        {"Label2", &form.Label2(), windowColour(), false, Qt::AlignLeft},
        {"Label3(7)", &form.Label3(7), windowColour(), false, Qt::AlignLeft},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.label->text().isEmpty());
        EXPECT_EQ(row.label->style().background, row.background);
        EXPECT_EQ(row.label->style().border, row.border);
        // Only the horizontal bits are compared, so the vertical alignment is left free.
        EXPECT_EQ(row.label->style().alignment & Qt::AlignHorizontal_Mask, row.horizontal);
    }
}

TEST_F(Form1Layout, HiddenBoxesHoldBothMapsAndTheClockIsStopped) {
    EXPECT_EQ(form.Picture1().picture().toImage(), pictures.blankMap(1).toImage());
    EXPECT_EQ(form.Picture2().picture().toImage(), pictures.coloredMap(1).toImage());
    EXPECT_FALSE(form.Timer1().isEnabled());
    // The clock stays stopped, with a one-second interval, until something enables it.
    EXPECT_EQ(form.Timer1().interval(), 1000);
}

TEST_F(Form1Layout, ControlsAreStackedFromTheButtonsDownToTheFirstPiece) {
    // Expected front to back: the six controls named here, then the coin labels and coins from 14
    // down, the count, and the pieces from 46 down to 0.
    std::vector<QObject*> frontToBack = {&form.Command3(), &form.Picture2(), &form.Picture1(),
                                         &form.Command2(), &form.Command1(), &form.Label1()};
    for (std::int16_t i = 14; i >= 0; --i)
        frontToBack.push_back(&form.Label3(i));
    for (std::int16_t i = 14; i >= 0; --i)
        frontToBack.push_back(&form.Image2(i));
    frontToBack.push_back(&form.Label2());
    for (std::int16_t i = 46; i >= 0; --i)
        frontToBack.push_back(&form.Image1(i));

    // Among siblings, a later child is drawn over an earlier one; the items the window draws
    // itself lie under its widgets, a later one over an earlier one.
    std::vector<QObject*> stacked;
    // children() lists widgets in creation order with the last on top, so inserting each one at
    // the front puts the topmost first.
    for (QObject* child : form.children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            stacked.insert(stacked.begin(), widget);
    // The items follow, from the last, which is drawn on top, down to the first, so Image1(0) ends
    // the list.
    for (auto item = form.items().rbegin(); item != form.items().rend(); ++item)
        stacked.push_back(*item);
    EXPECT_EQ(stacked, frontToBack);
}

TEST_F(Form1Layout, MapFillsTheClientAreaButItsBottomRowsShowTheWindowColour) {
    form.show();
    const QImage shot = form.grab().toImage();
    // The grab covers the client area only, 644 by 612 at 1x.
    ASSERT_EQ(shot.size(), QSize(644, 612));
    const QImage map = pictures.coloredMap(1).toImage();
    // (643, 579) is the map's last pixel inside the client area, at its right edge and in its last
    // row.
    for (const QPoint at : {QPoint(300, 300), QPoint(250, 200), QPoint(643, 579)})
        EXPECT_EQ(shot.pixelColor(at), map.pixelColor(at)) << at.x() << "," << at.y();
    // Rows 580, 587, 594, 601 and 608 lie below the map and must show the window colour.
    for (int y = 580; y < 612; y += 7)
        EXPECT_EQ(shot.pixelColor(300, y), windowColour()) << y;
}

} // namespace
