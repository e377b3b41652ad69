#pragma once

namespace platform {

// Ends the process with the status at once: no destructor runs and no window is deleted. Output
// is flushed, a line that another thread is writing being finished first, so no message is cut.
// Threads still at work stop wherever they are: a read of the sound file stuck on a file system
// that stopped answering, or a wait on a sound server that no longer answers, cannot hold the end
// up, and no thread runs on into a half torn-down program; none of them writes anything that
// outlives the process. A build with the leak checker runs its check first, as a normal exit
// would, while everything still in use is reachable from the windows Qt still lists and the
// caller's stack.
[[noreturn]] void exitWithoutTeardown(int status);

} // namespace platform
