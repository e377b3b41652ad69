#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace platform {

// An event-loop timer that ticks every Interval milliseconds while enabled.
class Timer : public QObject {
    Q_OBJECT

public:
    Timer(QObject* parent, std::int32_t interval, bool enabled);

    bool isEnabled() const { return timer_.isActive(); }
    void setEnabled(bool enabled);
    std::int32_t interval() const { return timer_.interval(); }
    void setInterval(std::int32_t milliseconds);

signals:
    void tick();

private:
    QTimer timer_;
};

} // namespace platform
