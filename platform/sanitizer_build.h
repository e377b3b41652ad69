#pragma once

// Whether this build runs under AddressSanitizer, whose leak checker judges the memory a process
// leaves behind. GCC names the build with a macro, clang answers through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TODOFUKEN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TODOFUKEN_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {

#ifdef TODOFUKEN_ADDRESS_SANITIZER
inline constexpr bool kAddressSanitizerBuild = true;
#else
inline constexpr bool kAddressSanitizerBuild = false;
#endif

} // namespace platform
