/*
 * Runs an Xvfb server on a free display, sized as given at 24-bit depth without TCP, and points
 * DISPLAY at it while the object lives; the destructor restores DISPLAY and stops the server.
 */
#include "tests/e2e/x_server.h"

#include <gtest/gtest.h>

namespace e2e {

XServer::XServer(QSize screen) : previousDisplay_(qgetenv("DISPLAY")) {
    const QString geometry = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    // -displayfd 1 picks a free display number and writes it to the server's standard output.
    server_.start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", geometry, "-nolisten", "tcp"});
    // Waits up to 10 s for each output.
    while (server_.waitForReadyRead(10'000)) {
        const QByteArray said = server_.readAllStandardOutput().trimmed();
        if (!said.isEmpty()) {
            display_ = ':' + said;
            break;
        }
    }
    if (started())
        qputenv("DISPLAY", display_);
    else
        ADD_FAILURE() << "Xvfb did not start";
}

XServer::~XServer() {
    qputenv("DISPLAY", previousDisplay_);
    server_.terminate();
    if (!server_.waitForFinished(5000))
        server_.kill();
}

} // namespace e2e
