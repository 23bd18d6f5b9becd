// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "nrbf/error.h"

// The bestiary file's root record: the names of the defeated monsters, in list order.
inline constexpr const char* kBestiaryClass = "SaveStateBestiary";
inline constexpr const char* kBestiaryMonsters = "monsters";

nrbf::Result<std::vector<uint8_t>> EncodeBestiary(const std::vector<std::string>& names);

// The stored names, null entries left out; an error for anything that is not a whole bestiary stream.
nrbf::Result<std::vector<std::string>> DecodeBestiary(std::span<const uint8_t> bytes);
