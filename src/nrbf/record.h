// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "nrbf/boxed.h"
#include "nrbf/primitive.h"
#include "nrbf/types.h"

// The stream as a tree of records, kept exactly as written: reading and writing it again gives the
// same bytes. Member values and array elements that are records nest inside their owner.
namespace nrbf {

struct TypeInfo {
    BinaryType binary = BinaryType::kObject;
    PrimitiveType primitive = PrimitiveType::kNone;  // Primitive and PrimitiveArray
    std::string className;                           // SystemClass and Class
    int32_t libraryId = 0;                           // Class

    bool operator==(const TypeInfo&) const = default;
};

struct MemberInfo {
    std::string name;
    TypeInfo type;  // meaningful only when the layout is typed

    bool operator==(const MemberInfo&) const = default;
};

// What a full class record declares; ClassWithId records share the layout they point at.
struct ClassLayout {
    std::string name;
    int32_t libraryId = 0;  // 0 for system classes
    bool typed = true;      // member types travel with the record
    std::vector<MemberInfo> members;
};

struct Record;

struct Header {
    int32_t rootId = 1;
    int32_t headerId = -1;
    int32_t majorVersion = 1;
    int32_t minorVersion = 0;
};

struct Library {
    int32_t id = 0;
    std::string name;
};

struct ClassRecord {
    RecordType kind = RecordType::kClassWithMembersAndTypes;
    int32_t id = 0;
    int32_t metadataId = 0;  // ClassWithId only
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Record> values;  // one per member, in order
};

struct StringRecord {
    int32_t id = 0;
    std::string value;
};

struct PrimitiveRecord {  // MemberPrimitiveTyped
    Primitive value;
};

struct Reference {
    int32_t idRef = 0;
};

struct NullRecord {
    RecordType kind = RecordType::kObjectNull;
    int32_t count = 1;
};

struct ArrayRecord {
    RecordType kind = RecordType::kBinaryArray;
    int32_t id = 0;
    ArrayShape shape = ArrayShape::kSingle;
    std::vector<int32_t> lengths;      // one per dimension
    std::vector<int32_t> lowerBounds;  // only for the offset shapes
    TypeInfo element;                  // implied by the kind for the ArraySingle records
    std::vector<uint8_t> raw;          // primitive elements, as on the wire
    std::vector<Record> elements;      // other elements, as written: a null run is one record

    int64_t ElementCount() const;
};

struct MessageEnd {};

// Primitive is a raw member value without a record header, for typed primitive members.
using RecordBody = std::variant<Primitive, Header, ClassRecord, StringRecord, PrimitiveRecord, Reference,
                                NullRecord, Boxed<ArrayRecord>, MessageEnd>;

struct Record {
    std::vector<Library> libraries;  // BinaryLibrary records that come just before this one
    RecordBody body;

    // The array record, or nullptr for other records.
    ArrayRecord* Array();
    const ArrayRecord* Array() const;
    // The record's type code; a raw primitive reports kMemberPrimitiveTyped, the record it stands for.
    RecordType Type() const;
    // The object id of a class, string or array record; 0 for the others.
    int32_t ObjectId() const;
    // How many element slots the record fills in an array: a null run fills several.
    int32_t SlotCount() const;
};

struct Stream {
    std::vector<Record> records;  // the header first, MessageEnd last
};

}  // namespace nrbf
