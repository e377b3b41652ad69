#pragma once

#include <QtGlobal>

#include <chrono>

namespace e2e {

// Whether the process has come to the sound server as a client within the timeout: from then on
// a play of its is heard. A process asks for its connection on a thread of its own, so a test
// that needs to hear its first play waits for this first.
bool waitForSoundClient(qint64 processId, std::chrono::milliseconds timeout);

} // namespace e2e
