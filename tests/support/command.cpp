/*
 * Runs an external program with QProcess in a chosen folder and collects its exit code, standard
 * output and standard error, failing the current test if it does not end in time.
 */
#include "tests/support/command.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace e2e {

CommandResult runCommand(const QString& program, const QStringList& arguments,
                         const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // Ten seconds in milliseconds; on timeout the process is killed and reaped, and the default
    // result keeps exit code -1.
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    // A crash also counts as -1, since exitCode is meaningful only after a normal exit.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {exitCode, process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace e2e
