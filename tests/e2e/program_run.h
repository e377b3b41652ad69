#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <chrono>

namespace e2e {

// One run of the real program, started in a fresh working folder of its own so that the sound
// file it looks for is whatever the test puts there. A run still going at the end is killed.
class ProgramRun {
public:
    ProgramRun();
    ~ProgramRun();

    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // When the program was started, by the steady clock.
    std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }

    // Puts a file into the working folder; the program may be running.
    void putFile(const QString& name, const QByteArray& bytes) const;

    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    qint64 processId() const { return process_.processId(); }

    // Waits up to the timeout for the program to end; true if it ended by itself.
    bool waitForExit(std::chrono::milliseconds timeout);
    int exitCode() const { return process_.exitCode(); }
    bool crashed() const { return process_.exitStatus() == QProcess::CrashExit; }

private:
    QTemporaryDir folder_;
    QProcess process_;
    std::chrono::steady_clock::time_point startedAt_;
};

} // namespace e2e
