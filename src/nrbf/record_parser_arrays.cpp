// SPDX-License-Identifier: MIT
#include <limits>

#include "nrbf/error.h"
#include "nrbf/record_parser.h"

namespace nrbf::detail {
namespace {

// Reads array records. ReadSingleArray and ReadBinaryArray each build an ArrayRecord head from the
// id, lengths and element type, and ReadElements then passes it to the sink. Primitive elements go
// along with BeginArray as one run of input bytes; other elements are read through ReadRecord, so
// nested records reach the sink before EndArray.
constexpr int32_t kMaxRank = 32;

// Jagged shapes belong here because their nesting lies in the elements, which are arrays
// themselves.
bool IsSingleDimension(ArrayShape shape) {
    return shape == ArrayShape::kSingle || shape == ArrayShape::kJagged ||
           shape == ArrayShape::kSingleOffset || shape == ArrayShape::kJaggedOffset;
}

}  // namespace

void RecordParser::ReadSingleArray(RecordType type) {
    ArrayRecord head;
    head.kind = type;
    head.id = ReadObjectId();
    const int32_t length = in_.I32();
    in_.Require(length, 0);
    head.lengths = {length};
    if (type == RecordType::kArraySinglePrimitive) {
        head.element.binary = BinaryType::kPrimitive;
        head.element.primitive = ReadPrimitiveType();
    } else {
        head.element.binary =
            type == RecordType::kArraySingleString ? BinaryType::kString : BinaryType::kObject;
    }
    ReadElements(head);
}

void RecordParser::ReadBinaryArray() {
    ArrayRecord head;
    head.kind = RecordType::kBinaryArray;
    head.id = ReadObjectId();
    const size_t at = in_.offset();
    const uint8_t shape = in_.U8();
    if (!IsArrayShape(shape))
        Fail(ErrorCode::kInvalidType, "invalid array type " + std::to_string(shape), at);
    head.shape = static_cast<ArrayShape>(shape);
    const int32_t rank = in_.I32();
    // Rank 2 passes for a rectangular array but fails for a jagged one; rank 33 fails for both.
    if (rank < 1 || rank > kMaxRank || (IsSingleDimension(head.shape) && rank != 1)) {
        Fail(ErrorCode::kInvalidLength, "invalid array rank " + std::to_string(rank), at);
    }
    in_.Require(rank, 4);
    for (int32_t i = 0; i < rank; ++i) {
        head.lengths.push_back(in_.I32());
        in_.Require(head.lengths.back(), 0);
    }
    // Only the offset shapes carry lower bounds; for another shape this would swallow the element
    // type that follows the lengths.
    if (HasLowerBounds(head.shape)) {
        in_.Require(rank, 4);
        for (int32_t i = 0; i < rank; ++i) head.lowerBounds.push_back(in_.I32());
    }
    const size_t type_at = in_.offset();
    const uint8_t binary = in_.U8();
    if (!IsBinaryType(binary))
        Fail(ErrorCode::kInvalidType, "invalid binary type " + std::to_string(binary), type_at);
    head.element = ReadTypeExtra(static_cast<BinaryType>(binary));
    // Each length fits an int32 but their product may not: 65536 by 65536 is 2^32 elements.
    if (head.ElementCount() > std::numeric_limits<int32_t>::max()) {
        Fail(ErrorCode::kInvalidLength, "array has more than 2^31 elements", at);
    }
    ReadElements(head);
}

void RecordParser::ReadElements(const ArrayRecord& head) {
    const int64_t count = head.ElementCount();
    if (head.element.binary == BinaryType::kPrimitive) {
        sink_.BeginArray(head, ReadRawElements(head.element.primitive, count));
        sink_.EndArray();
        return;
    }
    sink_.BeginArray(head, {});
    int64_t filled = 0;
    // Counts slots, not records: with a length of 5, two strings and a run of three nulls end the
    // loop, while a run of four makes 6 and fails.
    while (filled < count) {
        const size_t at = in_.offset();
        filled += ReadRecord(Slot::kElement).second;
        if (filled > count) Fail(ErrorCode::kInvalidLength, "null run past the end of the array", at);
    }
    sink_.EndArray();
}

std::span<const uint8_t> RecordParser::ReadRawElements(PrimitiveType type, int64_t count) {
    const int width = PrimitiveWidth(type);
    in_.Require(count, width > 0 ? width : 1);
    const size_t start = in_.offset();
    if (width > 0) {
        in_.Bytes(static_cast<size_t>(count * width));
    } else {
        // Elements without a fixed width are decoded only to find where they end; the values are
        // dropped.
        for (int64_t i = 0; i < count; ++i) ReadPrimitive(type);
    }
    auto bytes = in_.Since(start);
    if (type == PrimitiveType::kBoolean) {
        // One pass without early exit vectorises; maps are big boolean arrays.
        uint8_t high = 0;
        // The mask clears the lowest bit, so 0 and 1 leave nothing while 2 leaves 2. The error
        // therefore gives the array's start, not the bad byte.
        for (uint8_t b : bytes) high |= b & 0xFE;
        if (high != 0) Fail(ErrorCode::kInvalidType, "Boolean not 0 or 1", start);
    }
    return bytes;
}

}  // namespace nrbf::detail
