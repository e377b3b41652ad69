/*
 * Polls pactl's list of the sound server's clients until one carries the given process id, so a
 * test knows that process is connected before it listens.
 */
#include "tests/support/sound_client.h"

#include "tests/support/x_desktop.h"

#include <QProcess>
#include <QString>

namespace e2e {
namespace {

// The server lists each client with the process id it gave.
bool isClient(qint64 processId) {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("clients")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return false;
    // Trimming drops the indent, so for id 1234 a line must equal application.process.id = "1234";
    // pactl failing or taking over 5 s counts as not yet a client.
    const QByteArray property = "application.process.id = \"" + QByteArray::number(processId) + '"';
    for (const QByteArray& line : pactl.readAllStandardOutput().split('\n'))
        if (line.trimmed() == property)
            return true;
    return false;
}

} // namespace

bool waitForSoundClient(qint64 processId, std::chrono::milliseconds timeout) {
    return waitUntil([processId] { return isClient(processId); }, timeout);
}

} // namespace e2e
