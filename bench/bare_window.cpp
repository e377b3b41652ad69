// A window with nothing in it, placed and sized like the program's first window (the title
// window) and painted white like it: what a Qt program costs to show one window, to compare the
// program's start-up with.
#include "bench/bare_window.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.setWindowTitle(QString::fromUtf8(bench::kBareWindowCaption));
    window.setGeometry(226, 192, 432, 232);
    window.show();
    return app.exec();
}
