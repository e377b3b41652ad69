#pragma once

#include <chrono>
#include <functional>

namespace e2e {

using namespace std::chrono_literals;

// Checks the condition every 10 ms until it holds or the timeout runs out; whether it held.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

} // namespace e2e
