// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

// Content files are small; anything past this is a wrong file, not content.
constexpr std::uintmax_t kMaxContentFileBytes = 16 * 1024 * 1024;

// The whole of a file, or nothing with `error` saying why, starting with `name` (how messages call
// the file): missing, a folder where the file belongs, larger than `maxBytes`, or unreadable.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, const std::string& name,
                                        std::string* error, std::uintmax_t maxBytes = kMaxContentFileBytes);

}  // namespace rt
