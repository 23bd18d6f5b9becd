// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The codes of the binary format, with the names our JSON dumps use for them.
namespace nrbf {

enum class RecordType : uint8_t {
    kSerializedStreamHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// The class records that carry their members' wire types.
constexpr bool IsTypedKind(RecordType kind) {
    return kind == RecordType::kClassWithMembersAndTypes ||
           kind == RecordType::kSystemClassWithMembersAndTypes;
}

enum class BinaryType : uint8_t {
    kPrimitive = 0,
    kString = 1,
    kObject = 2,
    kSystemClass = 3,
    kClass = 4,
    kObjectArray = 5,
    kStringArray = 6,
    kPrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    kNone = 0,
    kBoolean = 1,
    kByte = 2,
    kChar = 3,
    kDecimal = 5,
    kDouble = 6,
    kInt16 = 7,
    kInt32 = 8,
    kInt64 = 9,
    kSByte = 10,
    kSingle = 11,
    kTimeSpan = 12,
    kDateTime = 13,
    kUInt16 = 14,
    kUInt32 = 15,
    kUInt64 = 16,
    kNull = 17,
    kString = 18,
};

enum class ArrayShape : uint8_t {
    kSingle = 0,
    kJagged = 1,
    kRectangular = 2,
    kSingleOffset = 3,
    kJaggedOffset = 4,
    kRectangularOffset = 5,
};

// Code checks: what a stream may carry.
bool IsRecordType(uint8_t code);
bool IsBinaryType(uint8_t code);
// A primitive type that a value can have (not None, Null or String).
bool IsValuePrimitive(uint8_t code);
bool IsArrayShape(uint8_t code);
bool HasLowerBounds(ArrayShape shape);

// Bytes of one value on the wire, 0 for the variable-width Char and Decimal.
int PrimitiveWidth(PrimitiveType type);

std::string_view Name(RecordType type);
std::string_view Name(BinaryType type);
std::string_view Name(PrimitiveType type);
std::string_view Name(ArrayShape shape);

std::optional<RecordType> ParseRecordType(std::string_view name);
std::optional<BinaryType> ParseBinaryType(std::string_view name);
std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name);
std::optional<ArrayShape> ParseArrayShape(std::string_view name);

}  // namespace nrbf
