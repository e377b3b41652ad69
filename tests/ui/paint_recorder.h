#pragma once

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace test {

// Gathers, in a window's coordinates, every area that the window and its controls are asked to
// paint while the recorder lives. Used by the drag tests and the drag benchmark alike.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    QRegion painted;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window_) {
            const QPoint offset = widget->mapTo(&window_, QPoint(0, 0));
            painted += static_cast<QPaintEvent*>(event)->region().translated(offset);
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace test
