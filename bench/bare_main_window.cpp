// A window of the main window's size and place holding nothing but one push button captioned as
// the main window's start button, at its place: what a Qt program costs to show a window of that
// size with one line of Japanese text, to compare the program's memory with.
#include "bench/bare_window.h"
#include "platform/placement.h"
#include "ui/form1_layout.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    namespace layout = ui::form1_layout;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(bench::kBareMainWindowCaption));
    window.setGeometry(platform::pixelRect(layout::kClientArea));
    QPushButton button(QString::fromUtf8(layout::kCommand1Caption), &window);
    button.setGeometry(platform::pixelRect(layout::kCommand1));
    window.show();
    return app.exec();
}
