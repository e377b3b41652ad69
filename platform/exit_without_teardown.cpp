#include "platform/exit_without_teardown.h"

#include "platform/sanitizer_build.h"

#ifdef TODOFUKEN_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstdlib>

namespace platform {

void exitWithoutTeardown(int status) {
    std::fflush(nullptr);
#ifdef TODOFUKEN_ADDRESS_SANITIZER
    // Ends the process with the sanitizer's exit code when it finds a leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace platform
