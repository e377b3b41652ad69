#include "platform/timer.h"

namespace platform {

Timer::Timer(QObject* parent, std::int32_t interval, bool enabled) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

// Enabling a running timer leaves its current wait alone.
void Timer::setEnabled(bool enabled) {
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

// The next tick comes a full interval after the change, as QTimer restarts an active timer.
void Timer::setInterval(std::int32_t milliseconds) {
    timer_.setInterval(milliseconds);
}

} // namespace platform
