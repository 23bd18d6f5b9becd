// SPDX-License-Identifier: MIT
#include "json_primitive.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "nrbf/byte_reader.h"
#include "nrbf/byte_writer.h"

namespace nrbf::tool {
namespace {

// Converts primitive values, and the packed bytes of primitive arrays, to JSON and back. A
// Primitive holds Char and Decimal as text and the other value types as a bit pattern; writing
// interprets the pattern by type, and reading checks the JSON value and packs it again. RawToJson
// and RawFromJson apply the same conversions to each element of an array. IsUnsigned serves both
// directions, so a type moved in or out of it changes how its values are written as well as which
// are accepted.
bool IsUnsigned(PrimitiveType type) {
    return type == PrimitiveType::kByte || type == PrimitiveType::kUInt16 || type == PrimitiveType::kUInt32 ||
           type == PrimitiveType::kUInt64 || type == PrimitiveType::kDateTime;
}

// Two digits per byte, zero-padded: a width of 4 gives eight digits. The longest result, 0x and
// sixteen digits with the terminator, takes 19 of the 24 characters.
std::string Hex(uint64_t bits, int width) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%0*llx", width * 2, static_cast<unsigned long long>(bits));
    return buffer;
}

// JSON has no infinity or NaN, so these go out as their bits, which also keeps a NaN's payload.
// Single infinity becomes 0x7f800000.
Json FloatToJson(double value, uint64_t bits, int width) {
    if (std::isfinite(value)) return value;
    return Json{{"bits", Hex(bits, width)}};
}

uint64_t FloatBits(const Json& json, PrimitiveType type) {
    if (json.is_object()) return std::stoull(json.at("bits").get<std::string>(), nullptr, 16);
    if (!json.is_number()) Invalid("expected a number for " + std::string(Name(type)));
    const double value = json.get<double>();
    if (type == PrimitiveType::kDouble) return std::bit_cast<uint64_t>(value);
    // A Single was widened to double when written, which is exact, so narrowing restores the same
    // bits: 0.1f is written as 0.10000000149011612 and returns as 0x3dcccccd.
    return std::bit_cast<uint32_t>(static_cast<float>(value));
}

uint64_t IntegerBits(const Json& json, PrimitiveType type) {
    const int width = PrimitiveWidth(type);
    if (!json.is_number_integer()) Invalid("expected an integer for " + std::string(Name(type)));
    // Width 8 is handled apart because shifting a 64-bit value by 64 is undefined. Width 2 gives
    // the mask 0xffff.
    const uint64_t mask = width == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * width)) - 1;
    if (IsUnsigned(type)) {
        if (json.is_number_unsigned() || json.get<int64_t>() >= 0) {
            const uint64_t v = json.get<uint64_t>();
            if (v & ~mask) Invalid("value out of range for " + std::string(Name(type)));
            return v;
        }
        Invalid("negative value for " + std::string(Name(type)));
    }
    // Must come before the signed read below, where a large unsigned number would wrap:
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) {
        Invalid("value out of range for " + std::string(Name(type)));
    }
    const int64_t v = json.get<int64_t>();
    const int64_t low = width == 8 ? std::numeric_limits<int64_t>::min() : -(int64_t{1} << (8 * width - 1));
    const int64_t high =
        width == 8 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (8 * width - 1)) - 1;
    if (v < low || v > high) Invalid("value out of range for " + std::string(Name(type)));
    // The mask cuts the sign extension down to the type's own bytes, so -1 at width 2 is stored as
    // 0xffff.
    return static_cast<uint64_t>(v) & mask;
}

}  // namespace

void Invalid(const std::string& message) { throw std::runtime_error(message); }

Json PrimitiveToJson(const Primitive& value) {
    switch (value.type) {
        case PrimitiveType::kBoolean:
            return value.AsBoolean();
        case PrimitiveType::kChar:
        case PrimitiveType::kDecimal:
            return value.text;
        case PrimitiveType::kSingle:
            return FloatToJson(value.AsSingle(), value.bits, 4);
        case PrimitiveType::kDouble:
            return FloatToJson(std::bit_cast<double>(value.bits), value.bits, 8);
        default:
            break;
    }
    if (IsUnsigned(value.type)) return value.bits;
    return value.AsSigned();
}

Primitive PrimitiveFromJson(const Json& json, PrimitiveType type) {
    Primitive value;
    value.type = type;
    switch (type) {
        case PrimitiveType::kBoolean:
            if (!json.is_boolean()) Invalid("expected true or false");
            value.bits = json.get<bool>() ? 1 : 0;
            return value;
        case PrimitiveType::kChar:
        case PrimitiveType::kDecimal:
            if (!json.is_string()) Invalid("expected a string for " + std::string(Name(type)));
            value.text = json.get<std::string>();
            return value;
        case PrimitiveType::kSingle:
        case PrimitiveType::kDouble:
            value.bits = FloatBits(json, type);
            return value;
        default:
            break;
    }
    // A width of 0 would leave IntegerBits with an empty mask and a shift by -1, so such types
    // stop here.
    if (PrimitiveWidth(type) == 0) Invalid("not a value type: " + std::string(Name(type)));
    value.bits = IntegerBits(json, type);
    return value;
}

// The elements carry no type or count, so both come from the caller. The three ways of reading an
// element must match those of writing one in RawFromJson, or every later element is read from the
// wrong offset.
Json RawToJson(const std::vector<uint8_t>& raw, PrimitiveType type, int64_t count) {
    Json values = Json::array();
    ByteReader in(raw);
    for (int64_t i = 0; i < count; ++i) {
        Primitive value;
        value.type = type;
        if (type == PrimitiveType::kChar)
            value.text = in.Char();
        else if (type == PrimitiveType::kDecimal)
            value.text = in.String();
        else
            value.bits = in.Fixed(PrimitiveWidth(type));
        values.push_back(PrimitiveToJson(value));
    }
    return values;
}

std::vector<uint8_t> RawFromJson(const Json& values, PrimitiveType type) {
    // Looping over a JSON object or a lone number would also work and yield its values as
    // elements, so anything but an array is refused first.
    if (!values.is_array()) Invalid("expected an array of values");
    ByteWriter out;
    for (const Json& json : values) {
        const Primitive value = PrimitiveFromJson(json, type);
        if (type == PrimitiveType::kChar)
            out.Raw(value.text);
        else if (type == PrimitiveType::kDecimal)
            out.String(value.text);
        else
            out.Fixed(value.bits, PrimitiveWidth(type));
    }
    return out.Take();
}

}  // namespace nrbf::tool
