#include "platform/exit_without_teardown.h"
#include "ui/display_check.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ui::reportMissingDisplayCleanly();
    QApplication app(argc, argv);
    ui::windowSystemIsUp();
    ui::setApplicationIdentity();
    ui::endWithTheLastWindow();
    ui::openFirstWindow();
    platform::exitWithoutTeardown(app.exec());
}
