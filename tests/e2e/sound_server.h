#pragma once

#include <chrono>

// The private sound server of the test command, which starts it again a moment after it ends,
// as a desktop's session does.
namespace e2e {

// Kills the server as a crash would, and returns once it is gone.
void crashSoundServer();

// Whether a server answers within the timeout.
bool waitForSoundServer(std::chrono::milliseconds timeout);

} // namespace e2e
