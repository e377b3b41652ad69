#include "tests/e2e/weston_timeline.h"

#include "tests/e2e/wayland_desktop.h"
#include "tests/support/x_desktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <time.h>

namespace e2e {
namespace {

constexpr auto kSubscribeTimeout = 10s;

QString timelineFile(const QTemporaryDir& folder) {
    return folder.filePath(QStringLiteral("timeline.json"));
}

// The complete lines the compositor has written so far: it writes each event as one line.
QList<QByteArray> linesWritten(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray written = file.readAll();
    written.truncate(written.lastIndexOf('\n'));
    return written.isEmpty() ? QList<QByteArray>() : written.split('\n');
}

// Weston keeps its presentation clock on CLOCK_MONOTONIC_RAW where it can, as it can on Linux;
// the steady clock is CLOCK_MONOTONIC. The two differ by an offset that drifts by no more than
// a few millionths of the time that passes.
std::chrono::steady_clock::time_point onTheSteadyClock(std::chrono::nanoseconds raw) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_RAW, &now);
    const auto rawNow = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return std::chrono::steady_clock::now() - (rawNow - raw);
}

// Weston describes each surface once, before the first event about it, for example
//   { "id":3, "type":"weston_surface", "desc":"top-level window 'Title' of app.id" }
// and tells each commit of a frame with content as
//   { "T":[459, 261236306], "N":"core_commit_damage", "ws":3 }
std::optional<std::chrono::nanoseconds> firstCommit(const QList<QByteArray>& lines,
                                                    const QString& titleStart) {
    const QString wanted = QStringLiteral("top-level window '") + titleStart;
    std::map<int, QString> descriptions;
    for (const QByteArray& line : lines) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.contains(QStringLiteral("desc"))) {
            descriptions[event.value(QStringLiteral("id")).toInt()] =
                event.value(QStringLiteral("desc")).toString();
            continue;
        }
        if (event.value(QStringLiteral("N")).toString() != QStringLiteral("core_commit_damage") ||
            !descriptions[event.value(QStringLiteral("ws")).toInt()].startsWith(wanted))
            continue;
        const QJsonArray time = event.value(QStringLiteral("T")).toArray();
        return std::chrono::seconds(time.at(0).toInteger()) +
               std::chrono::nanoseconds(time.at(1).toInteger());
    }
    return std::nullopt;
}

} // namespace

// Subscribed once the file holds an event: a screenshot makes the compositor draw its output,
// which the timeline tells.
WestonTimeline::WestonTimeline() {
    client_.start(QStringLiteral("weston-debug"),
                  {QStringLiteral("--output"), timelineFile(folder_), QStringLiteral("timeline")});
    listening_ = waitUntil(
        [&] {
            waylandScreenshot();
            return !linesWritten(timelineFile(folder_)).isEmpty();
        },
        kSubscribeTimeout);
}

WestonTimeline::~WestonTimeline() {
    client_.terminate();
    client_.waitForFinished();
}

std::optional<std::chrono::steady_clock::time_point>
WestonTimeline::firstFrameOf(const QString& titleStart, std::chrono::milliseconds timeout) const {
    std::optional<std::chrono::nanoseconds> taken;
    waitUntil(
        [&] {
            taken = firstCommit(linesWritten(timelineFile(folder_)), titleStart);
            return taken.has_value();
        },
        timeout);
    if (!taken)
        return std::nullopt;
    return onTheSteadyClock(*taken);
}

} // namespace e2e
