#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

namespace e2e {

// When the private Wayland compositor took each window's first frame, from Weston's own
// timeline: a weston-debug client subscribed to it hands the compositor a file, which it writes
// every event into as the event happens, with the time on its presentation clock. The time is so
// that of the program's frame reaching the compositor, not of a test's next look at the scene.
// Events are noted from when it is made.
class WestonTimeline {
public:
    WestonTimeline();
    ~WestonTimeline();

    WestonTimeline(const WestonTimeline&) = delete;
    WestonTimeline& operator=(const WestonTimeline&) = delete;

    // Whether it listens: false when the subscription did not come about.
    bool isListening() const { return listening_; }
    // When the first frame of the top-level window whose title starts with the text was taken,
    // on the steady clock, once the timeline holds it, within the timeout.
    std::optional<std::chrono::steady_clock::time_point>
    firstFrameOf(const QString& titleStart, std::chrono::milliseconds timeout) const;

private:
    QTemporaryDir folder_;
    QProcess client_;
    bool listening_ = false;
};

} // namespace e2e
