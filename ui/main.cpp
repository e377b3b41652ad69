/*
 * Starts Qt with its start watched, so that a missing display ends in one line instead of an
 * abort.
 */
#include "platform/exit_without_teardown.h"
#include "ui/display_check.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ui::reportMissingDisplayCleanly();
    QApplication app(argc, argv);
    // The application object now stands, so the messages held back during its start are passed on
    // here.
    ui::windowSystemIsUp();
    ui::endWithTheLastWindow();
    ui::Program program;
    platform::exitWithoutTeardown(app.exec());
}
