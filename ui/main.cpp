#include "ui/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::openFirstWindow();
    return app.exec();
}
