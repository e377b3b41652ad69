#include "tests/ui/game_window.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The program as a screen reader finds it on a Linux desktop: on a real X server, with the
// accessibility bus running, Qt's bridge to that bus on, and the events it would send there heard
// instead.
namespace {

using test::GameWindow;

// Qt turns its bridge on once it has reached the accessibility bus, a moment after the start.
bool screenReaderListens() {
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

// The events a screen reader is sent while it lives, as the platform's bridge to it (AT-SPI on
// Linux) receives them, each with the name the reader would then read.
class HeardEvents {
public:
    HeardEvents() {
        heard_ = &events_;
        previous_ = QAccessible::installUpdateHandler(&hear);
    }
    ~HeardEvents() {
        QAccessible::installUpdateHandler(previous_);
        heard_ = nullptr;
    }
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    // The names read at each event of that kind about the object, in order.
    std::vector<QString> names(QObject& object, QAccessible::Event type) const {
        std::vector<QString> names;
        for (const Event& event : events_)
            if (event.object == &object && event.type == type)
                names.push_back(event.name);
        return names;
    }

private:
    struct Event {
        QObject* object;
        QAccessible::Event type;
        QString name;
    };

    static void hear(QAccessibleEvent* event) {
        QAccessibleInterface* face = event->accessibleInterface();
        heard_->push_back(
            {event->object(), event->type(), face ? face->text(QAccessible::Name) : QString()});
    }

    static inline std::vector<Event>* heard_ = nullptr;
    std::vector<Event> events_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

// As a screen reader that speaks on events hears a drop: the next question, the count and the
// next piece, each once.
TEST(ScreenReader, IsToldOfTheNextQuestionTheCountAndTheNextPieceAfterADrop) {
    ASSERT_TRUE(screenReaderListens());
    GameWindow window;
    ui::Form1& form = window.form();
    window.random().ask(24);
    window.random().ask(45);
    window.start();
    platform::Image& placed = window.currentPiece();
    const HeardEvents heard;
    ASSERT_TRUE(window.dropCurrentPiece());
    using Names = std::vector<QString>;
    EXPECT_EQ(heard.names(form.Label1(), QAccessible::NameChanged), Names{"青森県"});
    EXPECT_EQ(heard.names(form.Label2(), QAccessible::NameChanged), Names{"置いた数 1"});
    EXPECT_EQ(heard.names(window.currentPiece(), QAccessible::ObjectShow).size(), 1u);
    EXPECT_TRUE(heard.names(placed, QAccessible::ObjectHide).empty());
}

TEST(ScreenReader, IsToldOfTheCoinAndItsTimeShownAndThePiecesHiddenAtAFastFinish) {
    ASSERT_TRUE(screenReaderListens());
    GameWindow window;
    ui::Form1& form = window.form();
    const HeardEvents heard;
    ASSERT_TRUE(window.playGame(7));
    EXPECT_EQ(heard.names(form.Image2(0), QAccessible::ObjectShow).size(), 1u);
    EXPECT_EQ(heard.names(form.Label3(0), QAccessible::ObjectShow).size(), 1u);
    EXPECT_EQ(heard.names(form.Label3(0), QAccessible::NameChanged), std::vector<QString>{" 7秒"});
    EXPECT_TRUE(heard.names(form.Image2(1), QAccessible::ObjectShow).empty());
    EXPECT_EQ(heard.names(form.Image1(0), QAccessible::ObjectHide).size(), 1u);
}

} // namespace
