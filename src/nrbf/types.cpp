// SPDX-License-Identifier: MIT
#include "nrbf/types.h"

#include <array>

namespace nrbf {
namespace {

// Names indexed by code; an empty name marks a code that does not exist.
constexpr std::array<std::string_view, 18> kRecordNames = {"SerializedStreamHeader",
                                                           "ClassWithId",
                                                           "SystemClassWithMembers",
                                                           "ClassWithMembers",
                                                           "SystemClassWithMembersAndTypes",
                                                           "ClassWithMembersAndTypes",
                                                           "BinaryObjectString",
                                                           "BinaryArray",
                                                           "MemberPrimitiveTyped",
                                                           "MemberReference",
                                                           "ObjectNull",
                                                           "MessageEnd",
                                                           "BinaryLibrary",
                                                           "ObjectNullMultiple256",
                                                           "ObjectNullMultiple",
                                                           "ArraySinglePrimitive",
                                                           "ArraySingleObject",
                                                           "ArraySingleString"};
// The position is the code here too, "Class" being 4, and the size is the bound IsBinaryType
// tests. Inserting or moving an entry changes what the codes after it mean.
constexpr std::array<std::string_view, 8> kBinaryNames = {
    "Primitive", "String", "Object", "SystemClass", "Class", "ObjectArray", "StringArray", "PrimitiveArray"};
// Code 4 is the gap. "None", "Null" and "String" have names, yet IsValuePrimitive refuses them.
constexpr std::array<std::string_view, 19> kPrimitiveNames = {
    "None",  "Boolean", "Byte",     "Char",     "",       "Decimal", "Double", "Int16", "Int32", "Int64",
    "SByte", "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32",  "UInt64", "Null",  "String"};
// The three offset shapes stand last, at 3 to 5, which HasLowerBounds depends on.
constexpr std::array<std::string_view, 6> kShapeNames = {"Single",       "Jagged",       "Rectangular",
                                                         "SingleOffset", "JaggedOffset", "RectangularOffset"};

// The inverse of Lookup: the index of the matching name is the code, so "Class" among the binary
// types gives 4. The match is exact, including case.
template <class Enum, size_t N>
std::optional<Enum> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        // Without the test for empty names, an empty string would match the gap in kPrimitiveNames
        // and parse as code 4.
        if (!names[i].empty() && names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

// A code past the end gives an empty view, the same answer as for a gap. The views refer to string
// literals, so they stay valid for the whole run.
template <size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, uint8_t code) {
    return code < N ? names[code] : std::string_view();
}

}  // namespace

// A bound is enough here because the record names have no gaps: codes 0 to 17 exist and 18 does
// not.
bool IsRecordType(uint8_t code) { return code < kRecordNames.size(); }
bool IsBinaryType(uint8_t code) { return code < kBinaryNames.size(); }
// Accepts the types that can hold a value, leaving out None at 0, the gap at 4, and Null and
// String at 17 and 18.
bool IsValuePrimitive(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }
bool IsArrayShape(uint8_t code) { return code < kShapeNames.size(); }

// Rectangular, at 2, has no lower bounds; SingleOffset, at 3, is the first that does.
bool HasLowerBounds(ArrayShape shape) { return static_cast<uint8_t>(shape) >= 3; }

// Gives the bytes one value takes in the stream. Callers multiply by it, so they must first test
// for 0, which means there is no fixed width.
int PrimitiveWidth(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::kBoolean:
        case PrimitiveType::kByte:
        case PrimitiveType::kSByte:
            return 1;
        case PrimitiveType::kInt16:
        case PrimitiveType::kUInt16:
            return 2;
        case PrimitiveType::kInt32:
        case PrimitiveType::kUInt32:
        case PrimitiveType::kSingle:
            return 4;
        case PrimitiveType::kInt64:
        case PrimitiveType::kUInt64:
        case PrimitiveType::kDouble:
        case PrimitiveType::kTimeSpan:
        case PrimitiveType::kDateTime:
            return 8;
        // Char and Decimal vary in length and end up here, as do codes that hold no value at all.
        default:
            return 0;
    }
}

std::string_view Name(RecordType type) { return Lookup(kRecordNames, static_cast<uint8_t>(type)); }
std::string_view Name(BinaryType type) { return Lookup(kBinaryNames, static_cast<uint8_t>(type)); }
std::string_view Name(PrimitiveType type) { return Lookup(kPrimitiveNames, static_cast<uint8_t>(type)); }
std::string_view Name(ArrayShape shape) { return Lookup(kShapeNames, static_cast<uint8_t>(shape)); }

std::optional<RecordType> ParseRecordType(std::string_view name) {
    return Parse<RecordType>(kRecordNames, name);
}
std::optional<BinaryType> ParseBinaryType(std::string_view name) {
    return Parse<BinaryType>(kBinaryNames, name);
}
// Also accepts "None", "Null" and "String", so a caller that needs a type with a value has to ask
// IsValuePrimitive as well.
std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name) {
    return Parse<PrimitiveType>(kPrimitiveNames, name);
}
std::optional<ArrayShape> ParseArrayShape(std::string_view name) {
    return Parse<ArrayShape>(kShapeNames, name);
}

}  // namespace nrbf
