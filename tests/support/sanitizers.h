#pragma once

// Whether the tests run under a sanitizer that reserves far more address space than any limit
// that lets the program itself run out: tests that bound the address space skip themselves then.

namespace lorvane::testing {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kAddressSpaceLimitsUnusable = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kAddressSpaceLimitsUnusable = true;
#else
inline constexpr bool kAddressSpaceLimitsUnusable = false;
#endif
#else
inline constexpr bool kAddressSpaceLimitsUnusable = false;
#endif

}  // namespace lorvane::testing
