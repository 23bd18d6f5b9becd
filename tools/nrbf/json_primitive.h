// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "nrbf/primitive.h"

namespace nrbf::tool {

using Json = nlohmann::ordered_json;

// Numbers as JSON numbers, Char and Decimal as strings, and non-finite floats as {"bits": "0x..."}
// so that every value comes back bit for bit.
Json PrimitiveToJson(const Primitive& value);
Primitive PrimitiveFromJson(const Json& json, PrimitiveType type);

// The raw elements of a primitive array, one JSON value each, and back.
Json RawToJson(const std::vector<uint8_t>& raw, PrimitiveType type, int64_t count);
std::vector<uint8_t> RawFromJson(const Json& values, PrimitiveType type);

// Throws std::runtime_error with the message; every malformed input ends here.
[[noreturn]] void Invalid(const std::string& message);

}  // namespace nrbf::tool
