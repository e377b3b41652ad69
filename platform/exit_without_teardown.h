#pragma once

namespace platform {

// Ends the process with the status at once: output is flushed, but no destructor runs. Qt 6.4's
// PulseAudio back end can abort while tearing down a sound stream that closed just before the
// process ends, and nothing is saved anyway. A build with the leak checker runs its check first,
// as a normal exit would, while everything still in use is reachable from the caller's stack.
[[noreturn]] void exitWithoutTeardown(int status);

} // namespace platform
