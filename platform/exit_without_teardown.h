#pragma once

namespace platform {

// Ends the process with the status at once: output is flushed, but no destructor runs. Nothing is
// saved, and the sound's worker threads may still be reading a file or feeding the sound server;
// leaving at once keeps them from running into a half torn-down program. A build with the leak
// checker runs its check first, as a normal exit would, while everything still in use is reachable
// from the caller's stack.
[[noreturn]] void exitWithoutTeardown(int status);

} // namespace platform
