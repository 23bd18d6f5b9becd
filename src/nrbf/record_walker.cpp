// SPDX-License-Identifier: MIT
#include "nrbf/record_walker.h"

#include "nrbf/byte_reader.h"
#include "nrbf/depth_guard.h"

namespace nrbf {
namespace {

using detail::Fail;

// Replays a record tree into a RecordSink and checks it on the way. Walk sends a record's
// libraries, then picks the Visit overload for its body; classes and arrays call Walk again for
// what they hold, which is where depth_ grows. A failed check leaves through Bad and comes back as
// the Status of WalkStream. Checks and sink calls alternate, so a sink may already hold earlier
// records when the walk fails.
constexpr int kMaxDepth = 64;

bool IsValid(PrimitiveType type) { return IsValuePrimitive(static_cast<uint8_t>(type)); }

[[noreturn]] void Bad(const std::string& message) { Fail(ErrorCode::kBadGraph, message); }

// Walks the records, checking what the byte sink takes on trust, and hands them to it in order.
class Walker {
public:
    explicit Walker(RecordSink& sink) : sink_(sink) {}

    void Run(const Stream& stream) {
        for (const Record& record : stream.records) Walk(record);
    }

private:
    void Walk(const Record& record) {
        // Counts one level for as long as this record is being walked, so the limit applies to
        // nesting and not to the number of records.
        detail::DepthGuard guard(depth_, kMaxDepth);
        // Libraries go first because the record that follows refers to them.
        for (const Library& library : record.libraries) sink_.Library(library);
        std::visit([this](const auto& body) { Visit(body); }, record.body);
    }

    // Raw primitives are valid only as typed primitive members, and Visit(ClassRecord) hands those
    // to the sink without calling Walk. One that arrives here is out of place.
    void Visit(const Primitive&) { Bad("a raw primitive stands where a record must"); }
    void Visit(const MessageEnd&) { sink_.End(); }
    void Visit(const Reference& ref) { sink_.Reference(ref.idRef); }
    void Visit(const StringRecord& s) { sink_.String(s.id, s.value); }
    void Visit(const Header& h) { sink_.Header(h); }
    void Visit(const PrimitiveRecord& p) {
        // Compares the type with itself, so only its validity is tested: no member declares what
        // it should be.
        CheckPrimitive(p.value, p.value.type);
        sink_.PrimitiveTyped(p.value);
    }
    void Visit(const NullRecord& n) {
        // Each kind has its own range: a plain null stands for exactly one, the 256 kind stops at
        // 255 because its count is a single byte, and other kinds are refused.
        const bool fits = n.kind == RecordType::kObjectNull              ? n.count == 1
                          : n.kind == RecordType::kObjectNullMultiple256 ? n.count >= 1 && n.count <= 255
                          : n.kind == RecordType::kObjectNullMultiple    ? n.count >= 1
                                                                         : false;
        if (!fits) Bad("invalid null record");
        sink_.Nulls(n.kind, n.count);
    }
    void Visit(const ClassRecord& c);
    void Visit(const Boxed<ArrayRecord>& a) { Visit(*a); }
    void Visit(const ArrayRecord& a);

    void CheckPrimitive(const Primitive& value, PrimitiveType type) const;
    void CheckType(const TypeInfo& type) const;
    void CheckRaw(const ArrayRecord& a) const;

    RecordSink& sink_;
    int depth_ = 0;
};

void Walker::CheckPrimitive(const Primitive& value, PrimitiveType type) const {
    if (value.type != type || !IsValid(type)) Bad("primitive value of the wrong type");
}

void Walker::CheckType(const TypeInfo& type) const {
    const bool primitive =
        type.binary == BinaryType::kPrimitive || type.binary == BinaryType::kPrimitiveArray;
    // The primitive code has a meaning only for these two types, so it is not looked at for
    // others.
    if (primitive && !IsValid(type.primitive)) Bad("invalid primitive type");
}

void Walker::Visit(const ClassRecord& c) {
    if (!c.layout) Bad("class record without a layout");
    const ClassLayout& layout = *c.layout;
    // A ClassWithId record borrows the layout of an earlier class, typed or not, so its kind
    // cannot disagree with it.
    if (c.kind != RecordType::kClassWithId && layout.typed != IsTypedKind(c.kind)) {
        Bad("class " + layout.name + ": typed layout and record kind disagree");
    }
    for (const MemberInfo& member : layout.members) CheckType(member.type);
    // Must come before the loop below, which uses one index for both vectors.
    if (c.values.size() != layout.members.size())
        Bad("class " + layout.name + " has the wrong number of values");
    sink_.BeginClass(c.kind, c.id, c.metadataId, c.layout);
    for (size_t i = 0; i < c.values.size(); ++i) {
        const TypeInfo& type = layout.members[i].type;
        const Record& value = c.values[i];
        if (layout.typed && type.binary == BinaryType::kPrimitive) {
            const auto* raw = std::get_if<Primitive>(&value.body);
            // Raw bypasses Walk, so libraries attached to this value would be lost without notice;
            // they are refused instead.
            if (!raw || !value.libraries.empty())
                Bad("member " + layout.members[i].name + " needs a raw value");
            CheckPrimitive(*raw, type.primitive);
            sink_.Raw(*raw);
        } else {
            Walk(value);
        }
    }
    sink_.EndClass();
}

void Walker::CheckRaw(const ArrayRecord& a) const {
    const PrimitiveType type = a.element.primitive;
    if (!IsValid(type)) Bad("invalid primitive type");
    const int64_t count = a.ElementCount();
    const int width = PrimitiveWidth(type);
    // With a fixed width the size alone proves the count: three Int32 elements need exactly 12
    // bytes.
    if (width > 0) {
        if (static_cast<int64_t>(a.raw.size()) != count * width)
            Bad("raw array size does not match its length");
        return;
    }
    // Variable-width elements: walk them to be sure the count matches.
    ByteReader walk(a.raw);
    for (int64_t i = 0; i < count; ++i) {
        if (type == PrimitiveType::kChar)
            walk.Char();
        else
            walk.String();
    }
    // Bytes left over mean that raw holds more than the head's lengths promise.
    if (!walk.AtEnd()) Bad("raw array size does not match its length");
}

void Walker::Visit(const ArrayRecord& a) {
    if (a.kind == RecordType::kBinaryArray) {
        if (HasLowerBounds(a.shape) && a.lowerBounds.size() != a.lengths.size()) {
            Bad("array lower bounds do not match its rank");
        }
        CheckType(a.element);
    } else if (a.lengths.size() != 1) {
        Bad("single array with other than one length");
    }
    const bool primitive = a.element.binary == BinaryType::kPrimitive;
    if (primitive) CheckRaw(a);
    // The sink gets the primitive elements here in one piece; for other arrays the span is empty
    // and the elements follow as records.
    sink_.BeginArray(a, primitive ? std::span<const uint8_t>(a.raw) : std::span<const uint8_t>());
    int64_t slots = 0;
    for (const Record& element : a.elements) {
        slots += element.SlotCount();
        Walk(element);
    }
    // A null run counts for all its slots, so two strings and a run of three nulls fill a length
    // of 5 with three records.
    if (!primitive && slots != a.ElementCount()) Bad("array elements do not fill its length");
    sink_.EndArray();
}

}  // namespace

Status WalkStream(const Stream& stream, RecordSink& sink) {
    return detail::Guard<Ok>([&] {
        Walker(sink).Run(stream);
        return Ok{};
    });
}

}  // namespace nrbf
