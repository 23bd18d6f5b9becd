// SPDX-License-Identifier: MIT
#include "nrbf/record_parser.h"

#include <string_view>

#include "nrbf/depth_guard.h"
#include "nrbf/error.h"
#include "nrbf/tree_sink.h"

namespace nrbf {
namespace detail {

// Drives the whole parse: the header, then records up to MessageEnd, each passed to the sink as it
// is read. The reference check has to come last, because a reference may stand before the record
// it names. By then the sink has already had its End() call.
void RecordParser::Run() {
    if (in_.U8() != static_cast<uint8_t>(RecordType::kSerializedStreamHeader)) {
        Fail(ErrorCode::kInvalidRecord, "the stream does not start with a header", 0);
    }
    const Header header = ReadHeader();
    sink_.Header(header);
    while (ReadRecord(Slot::kTopLevel).first != RecordType::kMessageEnd) {
    }
    if (!in_.AtEnd()) Fail(ErrorCode::kTrailingBytes, "bytes follow MessageEnd", in_.offset());
    CheckReferences(header);
}

// Returns the type of the next record and how many slots it fills, which is more than one only for
// a null run. Library records are handled inside the loop and fill no slot, so they may stand
// before any record without the caller noticing.
std::pair<RecordType, int32_t> RecordParser::ReadRecord(Slot slot) {
    while (true) {
        const size_t at = in_.offset();
        const uint8_t code = in_.U8();
        // The code is checked before the cast, so the switches below see only known record types.
        if (!IsRecordType(code))
            Fail(ErrorCode::kInvalidRecord, "unknown record type " + std::to_string(code), at);
        const auto type = static_cast<RecordType>(code);
        if (type == RecordType::kBinaryLibrary) {
            ReadLibrary();
            continue;
        }
        if (!Allowed(type, slot))
            Fail(ErrorCode::kInvalidRecord, std::string(Name(type)) + " cannot stand here", at);
        return {type, ReadBody(type)};
    }
}

bool RecordParser::Allowed(RecordType type, Slot slot) const {
    switch (type) {
        // Run() consumes the one header itself, so a second one is refused in every slot.
        case RecordType::kSerializedStreamHeader:
            return false;
        case RecordType::kMessageEnd:
            return slot == Slot::kTopLevel;
        case RecordType::kMemberPrimitiveTyped:
        case RecordType::kMemberReference:
        case RecordType::kObjectNull:
            return slot != Slot::kTopLevel;
        case RecordType::kObjectNullMultiple256:
        case RecordType::kObjectNullMultiple:
            // Runs may cover several slots, which only array elements can take; a member must be
            // given its null as ObjectNull.
            return slot == Slot::kElement;
        default:
            return true;
    }
}

int32_t RecordParser::ReadBody(RecordType type) {
    // The type code has already been read, so the record starts one byte back: with the offset at
    // 18, errors point at 17.
    const size_t at = in_.offset() - 1;
    // Held until the body is read, so that records nested inside this one count towards maxDepth.
    DepthGuard guard(depth_, limits_.maxDepth, at);
    switch (type) {
        case RecordType::kClassWithId:
            ReadClassWithId();
            return 1;
        case RecordType::kSystemClassWithMembers:
        case RecordType::kClassWithMembers:
        case RecordType::kSystemClassWithMembersAndTypes:
        case RecordType::kClassWithMembersAndTypes:
            ReadClass(type);
            return 1;
        case RecordType::kBinaryObjectString: {
            // Read in a statement of its own because the id precedes the text in the stream, and
            // C++ does not fix the order in which call arguments are evaluated.
            const int32_t id = ReadObjectId();
            sink_.String(id, in_.StringView());
            return 1;
        }
        case RecordType::kBinaryArray:
            ReadBinaryArray();
            return 1;
        case RecordType::kMemberPrimitiveTyped:
            sink_.PrimitiveTyped(ReadPrimitive(ReadPrimitiveType()));
            return 1;
        case RecordType::kMemberReference: {
            const int32_t id = in_.I32();
            // The target may not have arrived yet, so the id is kept with its offset for
            // CheckReferences.
            references_.emplace_back(id, at);
            sink_.Reference(id);
            return 1;
        }
        case RecordType::kObjectNull:
        case RecordType::kObjectNullMultiple256:
        case RecordType::kObjectNullMultiple:
            return ReadNulls(type);
        case RecordType::kMessageEnd:
            sink_.End();
            return 1;
        case RecordType::kArraySinglePrimitive:
        case RecordType::kArraySingleObject:
        case RecordType::kArraySingleString:
            ReadSingleArray(type);
            return 1;
        default:
            break;
    }
    Fail(ErrorCode::kInvalidRecord, std::string(Name(type)) + " cannot stand here", at);
}

Header RecordParser::ReadHeader() {
    Header h;
    h.rootId = in_.I32();
    h.headerId = in_.I32();
    h.majorVersion = in_.I32();
    h.minorVersion = in_.I32();
    if (h.majorVersion != 1 || h.minorVersion != 0) {
        Fail(ErrorCode::kUnsupported, "format version other than 1.0", in_.offset());
    }
    return h;
}

void RecordParser::ReadLibrary() {
    const size_t at = in_.offset();
    Library library;
    library.id = in_.I32();
    if (library.id <= 0) Fail(ErrorCode::kInvalidId, "library id must be positive", at);
    // Libraries and objects share ids_, so neither can take an id the other has. The value tells
    // them apart: 1 for a library, 0 for an object.
    if (!ids_.Insert(library.id, 1).second)
        Fail(ErrorCode::kInvalidId, "duplicate id " + std::to_string(library.id), at);
    library.name = in_.String();
    sink_.Library(library);
}

int32_t RecordParser::ReadNulls(RecordType type) {
    const size_t at = in_.offset();
    // ObjectNull carries no count and stands for one null. The other two read theirs, from one
    // byte or from a signed 32-bit integer, so zero and, in the latter, negative counts must be
    // refused.
    int32_t count = 1;
    if (type == RecordType::kObjectNullMultiple256) count = in_.U8();
    if (type == RecordType::kObjectNullMultiple) count = in_.I32();
    if (count < 1) Fail(ErrorCode::kInvalidLength, "null run of less than one", at);
    sink_.Nulls(type, count);
    return count;
}

PrimitiveType RecordParser::ReadPrimitiveType() {
    const size_t at = in_.offset();
    const uint8_t code = in_.U8();
    if (!IsValuePrimitive(code))
        Fail(ErrorCode::kInvalidType, "invalid primitive type " + std::to_string(code), at);
    return static_cast<PrimitiveType>(code);
}

// Char and Decimal fill text and leave bits at 0; the other types fill bits and leave text empty.
// The caller has to pass a type that ReadPrimitiveType would accept.
Primitive RecordParser::ReadPrimitive(PrimitiveType type) {
    const size_t at = in_.offset();
    Primitive value;
    value.type = type;
    if (type == PrimitiveType::kChar) {
        value.text = in_.Char();
    } else if (type == PrimitiveType::kDecimal) {
        value.text = in_.String();
    } else {
        value.bits = in_.Fixed(PrimitiveWidth(type));
        // Other bytes would read as true but not write back the same.
        if (type == PrimitiveType::kBoolean && value.bits > 1)
            Fail(ErrorCode::kInvalidType, "Boolean not 0 or 1", at);
    }
    return value;
}

void RecordParser::RegisterId(int32_t id, size_t at) {
    // IdMap marks its empty slots with 0, so that id must never be inserted. Negative ids are
    // accepted for objects, unlike for libraries.
    if (id == 0) Fail(ErrorCode::kInvalidId, "id 0", at);
    if (!ids_.Insert(id, 0).second) Fail(ErrorCode::kInvalidId, "duplicate id " + std::to_string(id), at);
}

int32_t RecordParser::ReadObjectId() {
    const size_t at = in_.offset();
    const int32_t id = in_.I32();
    RegisterId(id, at);
    return id;
}

void RecordParser::RequireLibrary(int32_t id, size_t at) {
    const uint8_t* library = ids_.Find(id);
    // Fails both for an unknown id and for one that belongs to an object. The library must come
    // earlier in the stream, as the check is made at once.
    if (!library || !*library)
        Fail(ErrorCode::kInvalidId, "library " + std::to_string(id) + " is not defined", at);
}

bool RecordParser::IsObject(int32_t id) {
    const uint8_t* library = ids_.Find(id);
    return library && !*library;
}

// Runs when ids_ is complete, so backward and forward references are treated alike. A reference to
// a library id counts as missing.
void RecordParser::CheckReferences(const Header& header) {
    for (const auto& [id, at] : references_) {
        if (!IsObject(id))
            Fail(ErrorCode::kDanglingReference, "reference to missing id " + std::to_string(id), at);
    }
    // Offset 1 is where the root id lies, just after the header's type byte.
    if (!IsObject(header.rootId)) Fail(ErrorCode::kDanglingReference, "root id names no record", 1);
}

}  // namespace detail

// Failures thrown while parsing come back as the Status. The sink receives records as they are
// read, so after an error it may hold part of a stream, and its contents count only on success.
Status ParseStream(std::span<const uint8_t> bytes, RecordSink& sink, const ReadLimits& limits) {
    return detail::Guard<Ok>([&] {
        detail::RecordParser(bytes, limits, sink).Run();
        return Ok{};
    });
}

Result<Stream> ReadStream(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    TreeSink sink;
    // The tree is taken only after a successful parse, so a partial one never reaches the caller.
    if (auto status = ParseStream(bytes, sink, limits); !status) return status.error();
    return sink.Take();
}

}  // namespace nrbf
