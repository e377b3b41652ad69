#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// The private Wayland compositor seen from outside the program. A Wayland client cannot see
// other clients' windows, so the compositor's own account of its scene says which windows are
// mapped and where it put them, and its screenshots show what they show.
namespace e2e {

struct WaylandWindow {
    QString title;
    QString appId; // by which the desktop matches the window to its menu entry
    qint64 processId = 0;
    QRect client; // the opaque part, within the decorations the program draws: its client area
};

// The top-level windows mapped on the compositor's output right now.
std::vector<WaylandWindow> waylandWindows();

// The mapped window of that process whose title starts with the given text, if there is one.
std::optional<WaylandWindow> waylandWindow(qint64 processId, const QString& titleStart);

// The compositor's whole output as it shows it now.
QImage waylandScreenshot();

} // namespace e2e
