#include "tests/e2e/wayland_desktop.h"

#include "tests/support/command.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace e2e {
namespace {

// Runs one of Weston's own clients in the folder and gives what it printed.
QString runWestonClient(const QString& program, const QStringList& arguments,
                        const QString& folder = QDir::currentPath()) {
    const CommandResult client = runCommand(program, arguments, folder);
    EXPECT_EQ(client.exitCode, 0) << program.toStdString() << ": " << client.errors.toStdString();
    return QString::fromUtf8(client.output);
}

QRect fromCorners(const QRegularExpressionMatch& match, int first) {
    const auto at = [&](int i) { return match.captured(first + i).toInt(); };
    return QRect(QPoint(at(0), at(1)), QPoint(at(2) - 1, at(3) - 1));
}

} // namespace

// Weston's scene graph lists each view; a top-level window's reads, for example:
//   View 0 (role xdg_toplevel, PID 28046, surface ID 22, top-level window 'Title' of app.id, 0x..):
//       position: (281, 114) -> (931, 759)
//       [opaque: (284, 144) -> (928, 756)]
std::vector<WaylandWindow> waylandWindows() {
    static const QRegularExpression view(
        QStringLiteral(R"(role xdg_toplevel, PID (\d+), .*top-level window '(.*)' of ([^,]*), .*\n)"
                       R"(\s*position: .*\n)"
                       R"(\s*\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])"));
    const QString scene = runWestonClient(QStringLiteral("weston-debug"), {"scene-graph"});
    std::vector<WaylandWindow> windows;
    for (const QRegularExpressionMatch& match : view.globalMatch(scene))
        windows.push_back({match.captured(2), match.captured(3), match.captured(1).toLongLong(),
                           fromCorners(match, 4)});
    return windows;
}

std::optional<WaylandWindow> waylandWindow(qint64 processId, const QString& titleStart) {
    for (const WaylandWindow& window : waylandWindows())
        if (window.processId == processId && window.title.startsWith(titleStart))
            return window;
    return std::nullopt;
}

// weston-screenshooter writes the output as a PNG file of its own naming into its folder.
QImage waylandScreenshot() {
    const QTemporaryDir folder;
    runWestonClient(QStringLiteral("weston-screenshooter"), {}, folder.path());
    const QStringList written = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    if (written.size() != 1) {
        ADD_FAILURE() << "weston-screenshooter wrote " << written.size() << " pictures";
        return {};
    }
    return QImage(QDir(folder.path()).filePath(written.first()))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace e2e
