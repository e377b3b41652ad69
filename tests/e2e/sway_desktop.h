#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

// The private sway compositor seen from outside the program. It draws its one output pixel for
// pixel into a window at the top-left corner of the X server beneath it, which takes the tests'
// pointer: a pixel of the output is the pixel of that X screen at the same place. Sway's account
// of its windows says where it put them, in its layout's units, which are the output's pixels
// divided by its scale; grim reads the output back.
namespace e2e {

// The output's device pixels to a unit of sway's layout.
double swayOutputScale();

// The client area, in pixels of the output, of the mapped window of that process whose title is
// the given text, if there is one.
std::optional<QRect> swayWindow(qint64 processId, const QString& title);

// The whole output as sway shows it now.
QImage swayScreenshot();

} // namespace e2e
