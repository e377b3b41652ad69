#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSize>

namespace e2e {

// A private X server of a given screen size, besides the one the test command started; while it
// lives, programs and tools started by the test use it instead.
class XServer {
public:
    explicit XServer(QSize screen);
    ~XServer();

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool started() const { return !display_.isEmpty(); }

private:
    QProcess server_;
    QByteArray display_;
    QByteArray previousDisplay_;
};

} // namespace e2e
