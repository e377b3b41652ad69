#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// The colours the desktop's scheme gives windows, which the layouts name by their role.
namespace platform {

// The background of a window's client area (white in the usual scheme).
inline QColor windowColour() {
    return QApplication::palette().color(QPalette::Base);
}

// The text drawn on that background.
inline QColor windowTextColour() {
    return QApplication::palette().color(QPalette::Text);
}

} // namespace platform
