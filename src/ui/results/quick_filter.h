#pragma once

#include <cstdint>
#include <string>

#include "base/error_kind.h"

namespace lorvane::ui {

// A narrowing of the list on top of the display filter: the rows of the chosen error kinds
// whose record number, file or reason contain a text, in any letter case.
struct QuickFilter {
    static constexpr std::uint32_t kAllKinds = (1u << kErrorKindCount) - 1;

    // Bit k lets errors of kind k through; kinds outside 0 to 11 always pass.
    std::uint32_t kinds = kAllKinds;
    // Code page 1251; matched upper-cased.
    std::string text;

    bool IsActive() const { return kinds != kAllKinds || !text.empty(); }
    friend bool operator==(const QuickFilter&, const QuickFilter&) = default;
};

}  // namespace lorvane::ui
