#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace e2e {

// How a command ended and what it printed.
struct CommandResult {
    int exitCode = -1; // -1 when it did not finish
    QByteArray output;
    QByteArray errors;
};

// Runs a tool of the desktop to its end, in the given folder or the working one. One that does
// not finish within ten seconds is killed, and the test fails.
CommandResult runCommand(const QString& program, const QStringList& arguments,
                         const QString& folder = {});

} // namespace e2e
