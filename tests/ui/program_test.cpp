#include "assets/drawn_pictures.h"
#include "ui/cright.h"
#include "ui/form1.h"
#include "ui/program.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <typename Window> QList<Window*> windows() {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget))
            found.push_back(window);
    return found;
}

template <typename Window> QList<Window*> shownWindows() {
    QList<Window*> found = windows<Window>();
    found.removeIf([](const Window* window) { return !window->isVisible(); });
    return found;
}

TEST(Program, StartsWithTheTitleAloneAndHandsOverToOneMainWindow) {
    ui::Program program;
    ASSERT_EQ(shownWindows<ui::Cright>().size(), 1);
    // The program's icon comes once the title window's first frame is on the screen.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    EXPECT_EQ(QApplication::windowIcon().pixmap(32).toImage(),
              assets::mainIcon().pixmap(32).toImage());
    QPointer<ui::Cright> title = shownWindows<ui::Cright>().first();
    // Well after the globe has landed and the main window was made ready, some ticks before the
    // hand-over: the main window is not made, let alone loaded, before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return title->frame() >= 20; }, 5000));
    EXPECT_TRUE(windows<ui::Form1>().isEmpty()) << "no main window before the hand-over";

    ASSERT_TRUE(QTest::qWaitFor([] { return !shownWindows<ui::Form1>().isEmpty(); }, 5000));
    // The title window is deleted on one of the loop's next passes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return title.isNull(); }, 5000)) << "the title window goes";
    ASSERT_EQ(shownWindows<ui::Form1>().size(), 1);
    EXPECT_EQ(shownWindows<ui::Form1>().first(), program.mainWindow());
}

} // namespace
