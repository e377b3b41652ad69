#include "ui/display_check.h"
#include "ui/program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    ui::reportMissingDisplayCleanly();
    QApplication app(argc, argv);
    ui::setApplicationIdentity();
    ui::openFirstWindow();
    const int status = app.exec();
    // Qt 6.4's PulseAudio back end can abort while tearing down a sound stream that closed just
    // before the process ends. Nothing is saved, so the process leaves without running
    // destructors.
    std::fflush(nullptr);
    std::_Exit(status);
}
