#pragma once

namespace bench {

// The caption of the bare window that the program's start is compared with.
inline constexpr const char* kBareWindowCaption = "bare window";
// The caption of the bare window of the main window's size that the memory is compared with.
inline constexpr const char* kBareMainWindowCaption = "bare main window";

} // namespace bench
