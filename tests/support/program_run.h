#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>

namespace e2e {

// A program to start, with its arguments, the working folder to start it in, and how long it may
// take to show its main window, through the title window's animation on a busy machine: a
// program run by another (Wine) starts slower.
struct Launch {
    QString program;
    QString workingFolder;
    QStringList arguments = {};
    std::chrono::seconds startTimeout = std::chrono::seconds(20);
};

// One run of the real program: by default the program of this build, started in a fresh
// working folder of its own so that the sound file it looks for is whatever the test puts
// there. A run still going at the end is killed.
class ProgramRun {
public:
    explicit ProgramRun(const std::optional<Launch>& launch = std::nullopt);
    ~ProgramRun();

    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // When the program was started, by the steady clock.
    std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }
    // How long the program may take to show its main window.
    std::chrono::seconds startTimeout() const { return startTimeout_; }

    // Puts a file into the working folder, the program running or not; whether it could.
    [[nodiscard]] bool putFile(const QString& name, const QByteArray& bytes) const;

    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    qint64 processId() const { return process_.processId(); }

    // Waits up to the timeout for the program to end; true if it ended by itself.
    bool waitForExit(std::chrono::milliseconds timeout);
    int exitCode() const { return process_.exitCode(); }
    bool crashed() const { return process_.exitStatus() == QProcess::CrashExit; }

private:
    std::optional<QTemporaryDir> folder_; // the fresh folder, when none was given
    QProcess process_;
    std::chrono::steady_clock::time_point startedAt_;
    std::chrono::seconds startTimeout_ = Launch().startTimeout;
};

// The program of this build started as a Wayland client only, without DISPLAY: the X server
// beneath the compositor, which takes the test's input, stays the test's.
std::unique_ptr<ProgramRun> startWithoutX();

} // namespace e2e
