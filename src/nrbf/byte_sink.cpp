// SPDX-License-Identifier: MIT
#include "nrbf/byte_sink.h"

namespace nrbf {
namespace {

// Turns each record call into a type code followed by the record's fields. Nothing but the bytes
// is kept between calls, so the caller's order is the stream's order: BeginClass writes only the
// head, and the member values must follow through later calls. Classes and arrays share TypeExtra,
// which adds what a type code alone cannot tell.
bool HasLibrary(RecordType kind) {
    return kind == RecordType::kClassWithMembersAndTypes || kind == RecordType::kClassWithMembers;
}

}  // namespace

void ByteSink::Header(const nrbf::Header& h) {
    Code(RecordType::kSerializedStreamHeader);
    for (int32_t v : {h.rootId, h.headerId, h.majorVersion, h.minorVersion}) out_.I32(v);
}

void ByteSink::Library(const nrbf::Library& library) {
    Code(RecordType::kBinaryLibrary);
    out_.I32(library.id);
    out_.String(library.name);
}

void ByteSink::BeginClass(RecordType kind, int32_t id, int32_t metadataId,
                          const std::shared_ptr<const ClassLayout>& layout) {
    Code(kind);
    out_.I32(id);
    // This kind points to an earlier class record by metadataId instead of repeating names and
    // types. The layout is not touched here, while every other kind needs one that is not null.
    if (kind == RecordType::kClassWithId) {
        out_.I32(metadataId);
    } else {
        Layout(kind, *layout);
    }
}

void ByteSink::Layout(RecordType kind, const ClassLayout& layout) {
    out_.String(layout.name);
    out_.I32(static_cast<int32_t>(layout.members.size()));
    for (const MemberInfo& member : layout.members) out_.String(member.name);
    if (IsTypedKind(kind)) {
        // All type codes come before the first extra, hence two passes. A primitive member
        // followed by a system class gives both codes, then the primitive's own code, then the
        // class name.
        for (const MemberInfo& member : layout.members) out_.U8(static_cast<uint8_t>(member.type.binary));
        for (const MemberInfo& member : layout.members) TypeExtra(member.type);
    }
    if (HasLibrary(kind)) out_.I32(layout.libraryId);
}

void ByteSink::TypeExtra(const TypeInfo& type) {
    switch (type.binary) {
        case BinaryType::kPrimitive:
        case BinaryType::kPrimitiveArray:
            out_.U8(static_cast<uint8_t>(type.primitive));
            break;
        case BinaryType::kSystemClass:
            out_.String(type.className);
            break;
        case BinaryType::kClass:
            out_.String(type.className);
            out_.I32(type.libraryId);
            break;
        // The remaining types are fully told by their code and add no bytes.
        default:
            break;
    }
}

void ByteSink::Raw(const Primitive& value) {
    // A Char goes out as bare UTF-8, since its first byte tells its length, while a Decimal is
    // text with a length prefix. Other values are bits cut to the width of their type.
    if (value.type == PrimitiveType::kChar) {
        out_.Raw(value.text);
    } else if (value.type == PrimitiveType::kDecimal) {
        out_.String(value.text);
    } else {
        out_.Fixed(value.bits, PrimitiveWidth(value.type));
    }
}

void ByteSink::PrimitiveTyped(const Primitive& value) {
    Code(RecordType::kMemberPrimitiveTyped);
    out_.U8(static_cast<uint8_t>(value.type));
    Raw(value);
}

void ByteSink::String(int32_t id, std::string_view text) {
    Code(RecordType::kBinaryObjectString);
    out_.I32(id);
    out_.String(text);
}

void ByteSink::Reference(int32_t id) {
    Code(RecordType::kMemberReference);
    out_.I32(id);
}

void ByteSink::Nulls(RecordType kind, int32_t count) {
    Code(kind);
    // The count is a single byte here, so it must not pass 255: 256 would go out as 0. A kind
    // matching neither line writes its code alone.
    if (kind == RecordType::kObjectNullMultiple256) out_.U8(static_cast<uint8_t>(count));
    if (kind == RecordType::kObjectNullMultiple) out_.I32(count);
}

void ByteSink::BeginArray(const ArrayRecord& a, std::span<const uint8_t> raw) {
    Code(a.kind);
    out_.I32(a.id);
    if (a.kind == RecordType::kBinaryArray) {
        out_.U8(static_cast<uint8_t>(a.shape));
        out_.I32(static_cast<int32_t>(a.lengths.size()));
        for (int32_t length : a.lengths) out_.I32(length);
        if (HasLowerBounds(a.shape)) {
            for (int32_t bound : a.lowerBounds) out_.I32(bound);
        }
        out_.U8(static_cast<uint8_t>(a.element.binary));
        TypeExtra(a.element);
    } else {
        // These kinds write neither rank nor shape, so lengths must hold at least one entry, and
        // only the first is written.
        out_.I32(a.lengths[0]);
        if (a.kind == RecordType::kArraySinglePrimitive) out_.U8(static_cast<uint8_t>(a.element.primitive));
    }
    // The bytes go out unchanged, so they must already be in stream form. An empty span writes
    // just the head.
    out_.Bytes(raw);
}

void ByteSink::End() { Code(RecordType::kMessageEnd); }

}  // namespace nrbf
