#include "tests/support/x_server.h"

#include "tests/support/wait.h"
#include "tests/support/x11_connection.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace e2e {
namespace {

// Whether a client can connect to the display, tried for up to five seconds.
bool acceptsConnections(const QByteArray& display) {
    return waitUntil(
        [&] {
            try {
                const x11::Connection connection(display.constData());
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        },
        5s);
}

} // namespace

XServer::XServer(QSize screen) : previousDisplay_(qgetenv("DISPLAY")) {
    const QString geometry = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    // -displayfd 1 picks a free display number and writes it to the server's standard output.
    // -noreset: otherwise the server resets when its last client leaves, the readiness check
    // below being one, and refuses whoever connects during the reset.
    server_.start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", geometry, "-nolisten", "tcp", "-noreset"});
    QByteArray said;
    while (!said.contains('\n') && server_.waitForReadyRead(10'000))
        said += server_.readAllStandardOutput();
    if (said.contains('\n') && acceptsConnections(':' + said.trimmed()))
        display_ = ':' + said.trimmed();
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
