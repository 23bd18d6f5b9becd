// SPDX-License-Identifier: MIT
#include "runtime/core/text_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rt {

namespace fs = std::filesystem;

// Checks a path's kind and size before opening it, then reads it whole; each failure sets `error`
// and returns nothing.
std::optional<std::string> ReadTextFile(const fs::path& path, const std::string& name, std::string* error,
                                        std::uintmax_t maxBytes) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        *error = name + ": cannot open the file";
        return std::nullopt;
    }
    // A stream opened on a folder fails only when read, and then by throwing: ask first.
    if (fs::is_directory(status)) {
        *error = name + ": is a folder where a file belongs";
        return std::nullopt;
    }
    // Refuses pipes and devices, whose reads could block or never end.
    if (!fs::is_regular_file(status)) {
        *error = name + ": is not a plain file";
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    // A failed size query is let through here, since the length is checked again after reading.
    if (!ec && size > maxBytes) {
        *error = name + ": larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = name + ": cannot open the file (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::ostringstream text;
    // Inserting an empty file sets failbit on `text`, not on `in`, so the result is an empty
    // string, not an error.
    text << in.rdbuf();
    if (in.bad() || text.str().size() > maxBytes) {
        *error = name + ": cannot be read";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace rt
