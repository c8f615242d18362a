#include "base/local_date.h"

#include <ctime>

namespace lorvane {

OleDate CurrentLocalDate() {
    const std::time_t now = std::time(nullptr);
    // Asked for every document on every worker: localtime_r takes a process-wide lock, on which
    // the workers queued, so each thread converts a second only once.
    thread_local std::time_t converted_second = static_cast<std::time_t>(-1);
    thread_local OleDate converted = OleDate::Invalid();
    if (now == converted_second && now != static_cast<std::time_t>(-1)) {
        return converted;
    }
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local)) {
        return OleDate::Invalid();
    }
    converted = OleDate::FromDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                      local.tm_hour, local.tm_min, local.tm_sec);
    converted_second = now;
    return converted;
}

}  // namespace lorvane
