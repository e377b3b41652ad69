#include "platform/exit_without_teardown.h"

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace platform {

// The C library's quick exit ends the process through ExitProcess, which still tells every
// loaded DLL that it goes: Qt's and the audio module's would tear down their static objects, and
// Qt's thread pool waits for its threads there. Terminating the process skips all of it.
void exitWithoutTeardown(int status) {
    std::fflush(nullptr);
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
    std::_Exit(status); // not reached: a process that terminates itself stops at once
}

} // namespace platform
