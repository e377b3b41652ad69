/*
 * Finds the test command's private sound server by the process id it writes into its runtime
 * folder, kills it with SIGKILL as a crash would, and then polls until a server answers pactl
 * again.
 */
#include "tests/e2e/sound_server.h"

#include "tests/e2e/x_desktop.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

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
    // Text that is not a number gives 0, which crashSoundServer rejects before any signal is sent.
    return static_cast<pid_t>(file.readAll().trimmed().toInt());
}

bool serverAnswers() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // A server counts as answering only when pactl ends normally with code 0 within five seconds.
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

} // namespace

void crashSoundServer() {
    const pid_t server = serverPid();
    ASSERT_GT(server, 0);
    ASSERT_EQ(::kill(server, SIGKILL), 0);
    // Signal 0 sends nothing; failing with ESRCH means the process no longer exists.
    EXPECT_TRUE(waitUntil([&] { return ::kill(server, 0) != 0 && errno == ESRCH; }, 5s))
        << "the sound server is still there";
}

bool waitForSoundServer(std::chrono::milliseconds timeout) {
    return waitUntil(serverAnswers, timeout);
}

} // namespace e2e
