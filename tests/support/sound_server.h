#pragma once

#include <QString>

#include <chrono>

// The private sound server of the test command; the PulseAudio one is started again a moment
// after it ends, as a desktop's session does.
namespace e2e {

// Kills the server as a crash would; returns whether it is gone.
[[nodiscard]] bool crashSoundServer();

// Whether a server answers within the timeout.
bool waitForSoundServer(std::chrono::milliseconds timeout);

// Whether the server has a source of that name.
bool soundServerHasSource(const QString& name);

} // namespace e2e
