/*
 * Starts the program as a child process, either as a given Launch or as the build's own program in
 * a new temporary folder, and forwards its output to the test's. The destructor kills a program
 * that is still running and waits for it to end. startWithoutX starts the default program with
 * DISPLAY cleared, then restores DISPLAY.
 */
#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace e2e {

ProgramRun::ProgramRun(const std::optional<Launch>& launch) {
    if (launch) {
        process_.setProgram(launch->program);
        process_.setArguments(launch->arguments);
        process_.setWorkingDirectory(launch->workingFolder);
        startTimeout_ = launch->startTimeout;
    } else {
        folder_.emplace();
        process_.setProgram(QStringLiteral(TODOFUKEN_PROGRAM));
        process_.setWorkingDirectory(folder_->path());
    }
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    // Taken just before start, so startedAt measures from the launch itself.
    startedAt_ = std::chrono::steady_clock::now();
    process_.start();
    EXPECT_TRUE(process_.waitForStarted()) << process_.errorString().toStdString();
}

ProgramRun::~ProgramRun() {
    if (isRunning()) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool ProgramRun::putFile(const QString& name, const QByteArray& bytes) const {
    QFile file(QDir(process_.workingDirectory()).filePath(name));
    // A short write counts as a failure, just like a file that cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool ProgramRun::waitForExit(std::chrono::milliseconds timeout) {
    // A program that has already ended counts as ended, with no wait.
    if (!isRunning())
        return true;
    return process_.waitForFinished(static_cast<int>(timeout.count()));
}

std::unique_ptr<ProgramRun> startWithoutX() {
    const QByteArray display = qgetenv("DISPLAY");
    // The child takes the environment as it is when it starts, so DISPLAY is removed only around
    // the construction.
    qunsetenv("DISPLAY");
    auto run = std::make_unique<ProgramRun>();
    qputenv("DISPLAY", display);
    return run;
}

} // namespace e2e
