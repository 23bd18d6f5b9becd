// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstring>

#include "nrbf/graph_sink.h"
#include "nrbf/wire_type.h"

namespace nrbf::detail {
namespace {

// The default stands for kBooleanArray. ElementFits calls this for the three primitive array kinds
// alone, so a new primitive kind needs a case here as well as there, or it would be matched as
// Boolean.
PrimitiveType PrimitiveOfArray(Kind kind) {
    switch (kind) {
        case Kind::kInt32Array:
            return PrimitiveType::kInt32;
        case Kind::kSingleArray:
            return PrimitiveType::kSingle;
        default:
            return PrimitiveType::kBoolean;
    }
}

bool ElementFits(const ArrayRecord& head, const MemberType& type) {
    const TypeInfo& element = head.element;
    switch (type.kind) {
        case Kind::kInt32Array:
        case Kind::kSingleArray:
        case Kind::kBooleanArray:
            return element.binary == BinaryType::kPrimitive &&
                   element.primitive == PrimitiveOfArray(type.kind);
        case Kind::kStringArray:
            return element.binary == BinaryType::kString;
        default:
            // The expected type is built around the record's own library id, because the member
            // type gives just a class name. Id 0 is refused even when the rest matches.
            return element == WireType(type::Object(type.typeName), element.libraryId) &&
                   element.libraryId != 0;
    }
}

template <class T>
void CopyRaw(std::span<const uint8_t> raw, std::vector<T>& out) {
    // Twelve raw bytes become three four-byte elements; a remainder shorter than T would be
    // dropped.
    out.resize(raw.size() / sizeof(T));
    // The data() of an empty vector may be null, which memcpy must not be given even for zero
    // bytes.
    if (!out.empty()) std::memcpy(out.data(), raw.data(), out.size() * sizeof(T));
}

}  // namespace

// An array that comes before anything refers to it: its record says what it holds. Classes of the
// schema make record arrays; other classes can only be enums.
MemberType GraphSink::InferArray(const ArrayRecord& head) const {
    const TypeInfo& element = head.element;
    if (element.binary == BinaryType::kPrimitive) {
        if (element.primitive == PrimitiveType::kInt32) return type::Int32Array();
        if (element.primitive == PrimitiveType::kSingle) return type::SingleArray();
        if (element.primitive == PrimitiveType::kBoolean) return type::BooleanArray();
    }
    if (element.binary == BinaryType::kString) return type::StringArray();
    if (element.binary == BinaryType::kClass) {
        if (graph_.schema().Find(element.className)) return type::ObjectArray(element.className);
        return type::EnumArray(element.className);
    }
    // A primitive element type other than the three above also falls through to here.
    Fail(ErrorCode::kSchemaMismatch, "array " + std::to_string(head.id) + " holds nothing our records use");
}

void GraphSink::FillRaw(ArrayNode& node, std::span<const uint8_t> raw) const {
    switch (node.kind) {
        case Kind::kInt32Array:
            CopyRaw(raw, node.ints);
            break;
        case Kind::kSingleArray:
            CopyRaw(raw, node.floats);
            break;
        case Kind::kBooleanArray:
            node.bools.assign(raw.begin(), raw.end());
            break;
        // Elements of the other kinds are records of their own, which arrive after BeginArray, so
        // there is nothing to copy.
        default:
            break;
    }
}

void GraphSink::BeginArray(const ArrayRecord& head, std::span<const uint8_t> raw) {
    const MemberType* expected = Expected();
    if (expected && !IsArray(expected->kind))
        MismatchHere(std::string("an array where a ") + KindName(expected->kind) + " belongs");
    // A copy, since inside an array Expected() uses element_ as scratch and a later call may
    // overwrite it.
    const MemberType type = expected ? *expected : InferArray(head);
    // This has to pass before CheckLength, which reads lengths[0] without looking at the number of
    // dimensions.
    if (head.shape != ArrayShape::kSingle || head.lengths.size() != 1)
        MismatchHere("expected a single-dimension array");
    if (!ElementFits(head, type))
        MismatchHere(std::string("array elements are not ") + KindName(ElementKind(type.kind)));
    // The limit is applied before a node is made or any element copied.
    CheckLength(head);
    // If a reference came first, its node already exists and is filled now; otherwise NodeOf makes
    // one.
    const NodeId node = NodeOf(head.id, type);
    Define(node);
    // The array is stored while the top frame is still its owner's; once its own frame is pushed,
    // values go into the array itself.
    Store(Value::Node(node));
    ArrayNode& array = *std::get<Boxed<ArrayNode>>(graph_.mutable_node(node));
    FillRaw(array, raw);
    // Every enum element is a record of its own in the stream, so what is reserved arrives; string
    // and record arrays can be one null run, and grow with what they hold.
    if (type.kind == Kind::kEnumArray) {
        // The claimed length is trusted only up to 65536 elements: a claim of 1000000 reserves
        // 65536, and the vector grows past that as elements arrive.
        array.ints.reserve(static_cast<size_t>(std::min<int64_t>(head.lengths[0], 1 << 16)));
    }
    frames_.push_back(Frame{Frame::Type::kArray, node, nullptr, 0, head.lengths[0]});
}

void GraphSink::CheckLength(const ArrayRecord& head) const {
    const int32_t length = head.lengths[0];
    // A length equal to the limit passes.
    if (length <= options_.maxArrayLength) return;
    Fail(ErrorCode::kLimitExceeded, Where() + ": array " + std::to_string(head.id) + " has " +
                                        std::to_string(length) + " elements, more than " +
                                        std::to_string(options_.maxArrayLength) + ": " +
                                        options_.maxArrayLengthReason);
}

void GraphSink::EndArray() {
    const Frame frame = frames_.back();
    const ArrayNode& array = *graph_.array(frame.node);
    // Compares what was filled in with the length the record declared. The frame is popped only
    // afterwards, so a mismatch is reported while the array is still the current frame.
    if (static_cast<int64_t>(array.size()) != frame.length) MismatchHere("array length does not match");
    frames_.pop_back();
}

}  // namespace nrbf::detail
