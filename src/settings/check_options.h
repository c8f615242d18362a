#pragma once

// The recognition options and the display filter, as the settings file stores them: 32-bit
// flags, 0 for off and any other value for on.

#include <array>
#include <cstdint>

namespace lorvane {

struct RecognitionOptions {
    std::int32_t SearchQuotedAttributes = 0;
    std::int32_t RequireOtBeforeDate = 0;
    std::int32_t SkipKindsAfterAcceptingWords = 0;
    std::int32_t IgnoreQuotesInCombinations = 0;

    friend bool operator==(const RecognitionOptions&, const RecognitionOptions&) = default;
};

enum class SideFilter : std::int32_t { kAll = 0, kExtra = 1, kMissing = 2 };

struct DisplayFilter {
    // In stored order: kinds, bodies, dates, numbers, combinations, unknown kinds, unknown
    // bodies, suspicious numbers.
    enum Flag {
        ShowKindErrors,
        ShowBodyErrors,
        ShowDateErrors,
        ShowNumberErrors,
        ShowCombinationErrors,
        ShowUnknownKindErrors,
        ShowUnknownBodyErrors,
        ShowSuspiciousNumberErrors,
        kFlagCount
    };

    std::array<std::int32_t, kFlagCount> flags{1, 1, 1, 1, 1, 1, 1, 1};
    // 0 all errors, 1 only the "extra" side, 2 only the "missing" side; any other value shows
    // nothing.
    std::int32_t side = 0;

    friend bool operator==(const DisplayFilter&, const DisplayFilter&) = default;
};

}  // namespace lorvane
