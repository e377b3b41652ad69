#pragma once

namespace bench {

// The caption of the bare window that the program's start and memory are compared with.
inline constexpr const char* kBareWindowCaption = "bare window";

} // namespace bench
