/*
 * Checks the program's name and desktop entry, and what a screen reader gets from the main and
 * title windows through their QAccessible interfaces. The game tests queue pieces on the window's
 * random source with ask before start, so the question shown is known. They also play whole games,
 * so that coins carrying their times appear on the window.
 */
#include "tests/ui/game_window.h"
#include "ui/cright.h"
#include "ui/program.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

using test::GameWindow;

// Returns "(none)" when there is no interface, so a missing interface fails visibly rather than
// looking like an empty name.
QString accessibleName(QObject& object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
}

QString accessibleDescription(QObject& object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
    // An empty result here stands for both no interface and no description.
    return face ? face->text(QAccessible::Description) : QString();
}

TEST(Identity, NamesTheProgramAndItsDesktopEntry) {
    ui::setApplicationIdentity();
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("todofuken"));
    // The desktop file name must be the app id that the build defines, compared through the same
    // macro.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(TODOFUKEN_APP_ID));
}

TEST(ScreenReader, ReachesTheButtonsByTheirCaptionsWithWhatTheyDo) {
    GameWindow window;
    ui::Form1& form = window.form();
    EXPECT_EQ(accessibleName(form), QStringLiteral("都道府県パズル"));
    EXPECT_EQ(accessibleName(form.Command1()), QStringLiteral("問　題"));
    EXPECT_EQ(accessibleName(form.Command2()), QStringLiteral("非表示"));
    EXPECT_EQ(accessibleName(form.Command3()), QStringLiteral("表示"));
    const struct {
        QWidget* button;
        QString description;
    } buttons[] = {{&form.Command1(), QStringLiteral("新しいゲームを始める")},
                   {&form.Command2(), QStringLiteral("地図を隠す")},
                   {&form.Command3(), QStringLiteral("地図を表示する")}};
    for (const auto& expected : buttons)
        EXPECT_EQ(accessibleDescription(*expected.button), expected.description);
}

TEST(ScreenReader, HearsEachQuestionTheCountAndEachCoinWithItsTime) {
    GameWindow window;
    ui::Form1& form = window.form();
    EXPECT_EQ(accessibleName(form.Label2()), QStringLiteral("置いた数"));
    // Pieces 24 and then 45 are asked for, so the first question names piece 24 and, once that
    // piece is dropped, the next question names piece 45.
    window.random().ask(24);
    window.random().ask(45);
    window.start();
    EXPECT_EQ(accessibleName(form.Label1()), QStringLiteral("長崎県"));
    // The count's name joins a fixed text with the number of pieces placed: 0 before any drop and
    // 1 after one.
    EXPECT_EQ(accessibleName(form.Label2()), QStringLiteral("置いた数 0"));
    ASSERT_TRUE(window.dropCurrentPiece());
    EXPECT_EQ(accessibleName(form.Label1()), QStringLiteral("青森県"));
    EXPECT_EQ(accessibleName(form.Label2()), QStringLiteral("置いた数 1"));

    // Two whole games, of 125 and then 7 seconds, fill coins 0 and 1 in the order played. The name
    // tag then carries the last game's time.
    ASSERT_TRUE(window.playGame(125));
    ASSERT_TRUE(window.playGame(7));
    EXPECT_EQ(accessibleName(form.Image2(0)), QStringLiteral("コイン1: 125秒"));
    EXPECT_EQ(accessibleName(form.Image2(1)), QStringLiteral("コイン2: 7秒"));
    EXPECT_EQ(accessibleName(form.Label1()), QStringLiteral(" 7秒"));
}

// The window draws the pieces, coins and labels itself; a screen reader walking the window's
// children finds each of them with its role, its state and its place on the screen.
TEST(ScreenReader, FindsWhatTheWindowDrawsAmongItsChildren) {
    GameWindow window;
    ui::Form1& form = window.form();
    window.random().ask(24);
    window.start();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(face, nullptr);
    const struct {
        QObject* object;
        QAccessible::Role role;
        bool shown;
    } children[] = {{&form.Command1(), QAccessible::Button, true},
                    {&form.Label1(), QAccessible::StaticText, true},
                    {&form.Label2(), QAccessible::StaticText, true},
                    {&form.Image1(24), QAccessible::Graphic, true},
                    {&form.Image1(0), QAccessible::Graphic, false},
                    {&form.Image2(3), QAccessible::Graphic, false}};
    for (const auto& expected : children) {
        // Each object, whether a widget or an item the window draws, must give an interface whose
        // parent is the window's interface and which that interface finds again by index.
        QAccessibleInterface* child = QAccessible::queryAccessibleInterface(expected.object);
        ASSERT_NE(child, nullptr);
        SCOPED_TRACE(child->text(QAccessible::Name).toStdString());
        const int index = face->indexOfChild(child);
        ASSERT_GE(index, 0);
        EXPECT_EQ(face->child(index), child);
        EXPECT_EQ(child->parent(), face);
        EXPECT_EQ(child->role(), expected.role);
        // Piece 24 shows as the current question, while piece 0 and coin 3 stay hidden, and the
        // invisible state must mirror this.
        EXPECT_EQ(child->state().invisible, !expected.shown);
    }
    // The count's rectangle is in screen coordinates: its place mapped from the window, with its
    // own size.
    const QRect count = QAccessible::queryAccessibleInterface(&form.Label2())->rect();
    EXPECT_EQ(count, QRect(form.mapToGlobal(form.Label2().pos()), form.Label2().geometry().size()));
}

TEST(ScreenReader, NamesTheTitleWindow) {
    // A title window built directly, only so its accessible name can be read.
    ui::Cright title([] { return nullptr; });
    EXPECT_EQ(accessibleName(title), QStringLiteral("都道府県パズル タイトル"));
}

} // namespace
