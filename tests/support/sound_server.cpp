/*
 * Reaches the test command's private sound server two ways: signals to its process, whose id comes
 * from the pid file in PULSE_RUNTIME_PATH, and pactl queries that count only when pactl exits
 * normally with status 0 within 5 s. Setup problems are reported as test failures and answered
 * with false.
 */
#include "tests/support/sound_server.h"

#include "tests/support/x_desktop.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace e2e {
namespace {

// The server writes its process id into its runtime folder.
pid_t serverPid() {
    const char* runtime = std::getenv("PULSE_RUNTIME_PATH");
    if (runtime == nullptr) {
        ADD_FAILURE() << "PULSE_RUNTIME_PATH is not set: run the tests with the test command";
        return 0;
    }
    QFile file(QString::fromLocal8Bit(runtime) + QStringLiteral("/pid"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the sound server's process id cannot be read";
        return 0;
    }
    // A file that holds no number gives 0, which crashSoundServer takes as no server.
    return static_cast<pid_t>(file.readAll().trimmed().toInt());
}

// What pactl prints, if it succeeds.
std::optional<QByteArray> pactl(const QStringList& arguments) {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return std::nullopt;
    return pactl.readAllStandardOutput();
}

} // namespace

bool crashSoundServer() {
    const pid_t server = serverPid();
    if (server <= 0)
        return false;
    if (::kill(server, SIGKILL) != 0) {
        ADD_FAILURE() << "the sound server cannot be killed: " << std::strerror(errno);
        return false;
    }
    // Signal 0 only probes: the server is gone once the probe fails with ESRCH, no such process.
    return waitUntil([&] { return ::kill(server, 0) != 0 && errno == ESRCH; }, 5s);
}

bool waitForSoundServer(std::chrono::milliseconds timeout) {
    return waitUntil([] { return pactl({QStringLiteral("info")}).has_value(); }, timeout);
}

bool soundServerHasSource(const QString& name) {
    const std::optional<QByteArray> sources =
        pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")});
    // One source a line, its number, then its name, then more, each ended by a tab.
    return sources && std::ranges::any_of(sources->split('\n'), [&](const QByteArray& line) {
               const QList<QByteArray> fields = line.split('\t');
               return fields.size() > 1 && fields[1] == name.toLocal8Bit();
           });
}

} // namespace e2e
