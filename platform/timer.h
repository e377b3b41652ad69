#pragma once

#include "quiz/controls.h"

#include <QObject>
#include <QTimer>

namespace platform {

// An event-loop timer that ticks every Interval milliseconds while enabled.
class Timer : public QObject, public quiz::TimerControl {
    Q_OBJECT

public:
    Timer(QObject* parent, std::int32_t interval, bool enabled);

    bool isEnabled() const override { return timer_.isActive(); }
    void setEnabled(bool enabled) override;
    std::int32_t interval() const override { return timer_.interval(); }
    void setInterval(std::int32_t milliseconds) override;

signals:
    void tick();

private:
    QTimer timer_;
};

} // namespace platform
