#include "tests/ui/game_window.h"
#include "ui/cright.h"
#include "ui/program.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

#include <array>

namespace {

using test::GameWindow;

QString accessibleName(QObject& object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
}

QString accessibleDescription(QObject& object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
    return face ? face->text(QAccessible::Description) : QString();
}

TEST(Identity, NamesTheProgramAndItsDesktopEntry) {
    ui::setApplicationIdentity();
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("todofuken"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("都道府県パズル"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(TODOFUKEN_APP_ID));
}

TEST(ScreenReader, ReachesTheButtonsByTheirCaptionsWithWhatTheyDo) {
    GameWindow window;
    ui::Form1& form = window.form();
    EXPECT_EQ(accessibleName(form), QStringLiteral("都道府県パズル"));
    EXPECT_EQ(accessibleName(form.Command1()), QStringLiteral("問　題"));
    EXPECT_EQ(accessibleName(form.Command2()), QStringLiteral("非表示"));
    EXPECT_EQ(accessibleName(form.Command3()), QStringLiteral("表示"));
    const std::array<QWidget*, 3> buttons = {&form.Command1(), &form.Command2(), &form.Command3()};
    for (QWidget* button : buttons)
        EXPECT_FALSE(accessibleDescription(*button).isEmpty());
}

TEST(ScreenReader, HearsEachQuestionTheCountAndEachCoinWithItsTime) {
    GameWindow window;
    ui::Form1& form = window.form();
    EXPECT_EQ(accessibleName(form.Label2()), QStringLiteral("置いた数"));
    window.random().ask(24);
    window.random().ask(45);
    window.start();
    EXPECT_EQ(accessibleName(form.Label1()), QStringLiteral("長崎県"));
    EXPECT_EQ(accessibleName(form.Label2()), QStringLiteral("置いた数 0"));
    ASSERT_TRUE(window.dropCurrentPiece());
    EXPECT_EQ(accessibleName(form.Label1()), QStringLiteral("青森県"));
    EXPECT_EQ(accessibleName(form.Label2()), QStringLiteral("置いた数 1"));

    ASSERT_TRUE(window.playGame(125));
    ASSERT_TRUE(window.playGame(7));
    EXPECT_EQ(accessibleName(form.Image2(0)), QStringLiteral("コイン1: 125秒"));
    EXPECT_EQ(accessibleName(form.Image2(1)), QStringLiteral("コイン2: 7秒"));
    EXPECT_EQ(accessibleName(form.Label1()), QStringLiteral(" 7秒"));
}

TEST(ScreenReader, NamesTheTitleWindow) {
    ui::Cright title([] { return nullptr; });
    EXPECT_EQ(accessibleName(title), QStringLiteral("都道府県パズル タイトル"));
}

} // namespace
