// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace rt {

// The same reading of floating point as std::from_chars, for a standard library that has none for it
// (the browser build's libc++): decimal only, no spaces, no '+', "inf" and "nan" allowed, and a value
// out of range refused. Both read the whole text or fail, leaving `out` as it was.
bool ParseFloatingWithoutFromChars(std::string_view text, double& out);
bool ParseFloatingWithoutFromChars(std::string_view text, float& out);

// Reads the whole of `text` as a number the way std::from_chars does; false leaves `out` as it was.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
#if defined(_LIBCPP_VERSION)
    if constexpr (std::is_floating_point_v<T>) {
        return ParseFloatingWithoutFromChars(text, out);
    } else
#endif
    {
        T value{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        out = value;
        return true;
    }
}

// The shortest text that reads back as `value`, as std::to_chars writes it.
std::string FormatNumber(double value);
// The same without to_chars, for the browser build's libc++, which has none for floating point.
std::string FormatNumberWithoutToChars(double value);

}  // namespace rt
