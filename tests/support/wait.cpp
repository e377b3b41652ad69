/*
 * Checks the condition before the deadline each time, so it runs at least once even with a zero
 * timeout.
 */
#include "tests/support/wait.h"

#include <thread>

namespace e2e {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace e2e
