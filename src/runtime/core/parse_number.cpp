// SPDX-License-Identifier: MIT
#include "runtime/core/parse_number.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt {

namespace {
// strtod also takes what from_chars refuses: leading spaces, a '+', hexadecimal.
bool FromCharsWouldRead(std::string_view text) {
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    return text.find_first_of("xX") == std::string_view::npos;
}

template <class T, class Convert>
bool ParseWith(std::string_view text, T& out, Convert convert) {
    if (!FromCharsWouldRead(text)) return false;
    const std::string copy(text);  // strtod wants a terminated string
    char* end = nullptr;
    errno = 0;
    const T value = convert(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

// The shortest that reads back exactly in printf's `style` ('e' or 'f'), trying precision 0 upwards.
std::string ShortestIn(char style, double value) {
    const char format[] = {'%', '.', '*', style, '\0'};
    char buffer[400];
    for (int precision = 0; precision <= 340; ++precision) {
        std::snprintf(buffer, sizeof buffer, format, precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}
}  // namespace

bool ParseFloatingWithoutFromChars(std::string_view text, double& out) {
    return ParseWith(text, out, [](const char* s, char** end) { return std::strtod(s, end); });
}

bool ParseFloatingWithoutFromChars(std::string_view text, float& out) {
    return ParseWith(text, out, [](const char* s, char** end) { return std::strtof(s, end); });
}

// As to_chars chooses: whichever of fixed and scientific is shorter, fixed when they tie.
std::string FormatNumberWithoutToChars(double value) {
    const std::string fixed = ShortestIn('f', value);
    const std::string scientific = ShortestIn('e', value);
    return scientific.size() < fixed.size() ? scientific : fixed;
}

std::string FormatNumber(double value) {
#if defined(_LIBCPP_VERSION)
    return FormatNumberWithoutToChars(value);
#else
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
#endif
}

}  // namespace rt
