#pragma once

// printf-style formatting of code page 1251 texts whose format is a string_view (the _cp
// literals carry no terminating zero).

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace lorvane {

namespace detail {
template <class T>
decltype(auto) FormatArgument(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view> &&
                  !std::is_pointer_v<T>) {
        return std::string(std::string_view(value));
    } else {
        return value;
    }
}
template <class T>
auto CArgument(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.c_str();
    } else {
        return value;
    }
}
}  // namespace detail

// Arguments that are strings or string views are passed as "%s".
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    const std::string pattern(format);
    auto run = [&](const auto&... converted) {
        const int size = std::snprintf(nullptr, 0, pattern.c_str(),
                                       detail::CArgument(converted)...);
        std::string out(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
        std::snprintf(out.data(), out.size() + 1, pattern.c_str(),
                      detail::CArgument(converted)...);
        return out;
    };
    return run(detail::FormatArgument(args)...);
}

}  // namespace lorvane
