// SPDX-License-Identifier: MIT
#include <memory>
#include <unordered_map>

#include "json_records.h"

namespace nrbf::tool {
namespace {

// Builds a Stream by walking the "records" list once, in order. RecordFrom reads a record's
// libraries and kind, BodyFrom picks the body for that kind, and class members and array elements
// come back into RecordFrom, so nesting in the JSON becomes recursion here. Two things are carried
// through the walk: the class layouts met so far, by object id, and the current depth. Order
// matters, because a ClassWithId can borrow a layout only after the record that spells it out. Any
// failure leaves as an exception, so no partial stream is returned.
constexpr int kMaxDepth = 64;

// An empty result becomes an error that quotes the JSON at fault, so callers can use the returned
// value without a check of their own.
template <class T>
T ParseName(std::optional<T> parsed, const Json& json, const char* what) {
    if (!parsed) Invalid(std::string("unknown ") + what + " " + json.dump());
    return *parsed;
}

// The extra keys are read just for the kinds that carry them; a missing one throws from at(). For
// a class member, json is the member object itself, so these keys sit beside "name" and "value".
TypeInfo TypeFrom(const Json& json) {
    TypeInfo type;
    type.binary = ParseName(ParseBinaryType(json.at("type").get<std::string>()), json, "binary type");
    if (type.binary == BinaryType::kPrimitive || type.binary == BinaryType::kPrimitiveArray) {
        type.primitive =
            ParseName(ParsePrimitiveType(json.at("primitive").get<std::string>()), json, "primitive");
    }
    if (type.binary == BinaryType::kSystemClass || type.binary == BinaryType::kClass) {
        type.className = json.at("className").get<std::string>();
    }
    if (type.binary == BinaryType::kClass) type.libraryId = json.at("library").get<int32_t>();
    return type;
}

class Builder {
public:
    Stream Run(const Json& json) {
        Stream stream;
        for (const Json& record : json.at("records")) stream.records.push_back(RecordFrom(record));
        return stream;
    }

private:
    Record RecordFrom(const Json& json) {
        // Bounds the recursion, so that deeply nested input ends in an error and not in an
        // exhausted stack. A top-level record is at depth 1, so 64 levels pass and the 65th is
        // refused. The count is not restored on a throw, which abandons the whole Builder.
        if (++depth_ > kMaxDepth) Invalid("records nest too deeply");
        Record record;
        if (json.contains("libraries")) {
            for (const Json& library : json.at("libraries")) {
                record.libraries.push_back(
                    {library.at("id").get<int32_t>(), library.at("name").get<std::string>()});
            }
        }
        const Json& name = json.at("record");
        record.body = BodyFrom(ParseName(ParseRecordType(name.get<std::string>()), name, "record"), json);
        --depth_;
        return record;
    }

    RecordBody BodyFrom(RecordType kind, const Json& json) {
        switch (kind) {
            case RecordType::kSerializedStreamHeader:
                return Header{json.at("rootId").get<int32_t>(), json.at("headerId").get<int32_t>(),
                              json.at("majorVersion").get<int32_t>(), json.at("minorVersion").get<int32_t>()};
            case RecordType::kClassWithId:
                return ClassWithIdFrom(json);
            case RecordType::kSystemClassWithMembers:
            case RecordType::kClassWithMembers:
            case RecordType::kSystemClassWithMembersAndTypes:
            case RecordType::kClassWithMembersAndTypes:
                return ClassFrom(kind, json);
            case RecordType::kBinaryObjectString:
                return StringRecord{json.at("id").get<int32_t>(), json.at("value").get<std::string>()};
            case RecordType::kMemberPrimitiveTyped: {
                const Json& type = json.at("primitive");
                const auto primitive =
                    ParseName(ParsePrimitiveType(type.get<std::string>()), type, "primitive");
                // The primitive type has to be known first, since it decides which JSON values are
                // accepted and how they become bits.
                return PrimitiveRecord{PrimitiveFromJson(json.at("value"), primitive)};
            }
            case RecordType::kMemberReference:
                return Reference{json.at("idRef").get<int32_t>()};
            case RecordType::kObjectNull:
                return NullRecord{};
            case RecordType::kObjectNullMultiple256:
            case RecordType::kObjectNullMultiple:
                // The kind is kept with the count, because the count alone would not tell which of
                // the two forms the record had.
                return NullRecord{kind, json.at("count").get<int32_t>()};
            case RecordType::kMessageEnd:
                return MessageEnd{};
            case RecordType::kBinaryArray:
            case RecordType::kArraySinglePrimitive:
            case RecordType::kArraySingleObject:
            case RecordType::kArraySingleString:
                return ArrayFrom(kind, json);
            case RecordType::kBinaryLibrary:
                break;
        }
        Invalid("a BinaryLibrary goes in the \"libraries\" list of the record that follows it");
    }

    // Goes over the members twice: first for names and types, then, through ValuesFrom, for the
    // values, which need the finished layout to be read correctly.
    ClassRecord ClassFrom(RecordType kind, const Json& json) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = json.at("class").get<std::string>();
        layout->typed = kind == RecordType::kClassWithMembersAndTypes ||
                        kind == RecordType::kSystemClassWithMembersAndTypes;
        if (kind == RecordType::kClassWithMembers || kind == RecordType::kClassWithMembersAndTypes) {
            layout->libraryId = json.at("library").get<int32_t>();
        }
        for (const Json& member : json.at("members")) {
            layout->members.push_back({member.at("name").get<std::string>(), {}});
            if (layout->typed) layout->members.back().type = TypeFrom(member);
        }
        ClassRecord record{kind, json.at("id").get<int32_t>(), 0, layout, {}};
        // Registered before the values are read, so that an object nested in them can already
        // refer to this class: a member of class record 5 may hold a ClassWithId whose metadataId
        // is 5. A later class record with the same id replaces the entry.
        layouts_[record.id] = layout;
        ValuesFrom(json.at("members"), record);
        return record;
    }

    // Shares the earlier record's layout instead of copying it. The new object's own id is not
    // added to layouts_, so further objects must name the record that spelled the members out, not
    // this one.
    ClassRecord ClassWithIdFrom(const Json& json) {
        ClassRecord record{RecordType::kClassWithId,
                           json.at("id").get<int32_t>(),
                           json.at("metadataId").get<int32_t>(),
                           nullptr,
                           {}};
        auto it = layouts_.find(record.metadataId);
        if (it == layouts_.end())
            Invalid("ClassWithId names no earlier class " + std::to_string(record.metadataId));
        record.layout = it->second;
        const Json& members = json.at("members");
        // Values are matched to members by position, so a reordered or renamed member would land
        // in the wrong slot unnoticed. The loop stops at the shorter list; a difference in length
        // is reported by ValuesFrom.
        for (size_t i = 0; i < members.size() && i < record.layout->members.size(); ++i) {
            if (members[i].at("name").get<std::string>() != record.layout->members[i].name) {
                Invalid("member " + members[i].at("name").get<std::string>() + " is not " +
                        record.layout->members[i].name);
            }
        }
        ValuesFrom(members, record);
        return record;
    }

    void ValuesFrom(const Json& members, ClassRecord& record) {
        const ClassLayout& layout = *record.layout;
        if (members.size() != layout.members.size()) {
            Invalid("class " + layout.name + " has the wrong number of members");
        }
        for (size_t i = 0; i < members.size(); ++i) {
            const Json& value = members[i].at("value");
            const TypeInfo& type = layout.members[i].type;
            // A primitive member of a typed layout is a bare JSON value, such as true for a
            // kBoolean, because the layout already gives its type. Anything else, including every
            // member of an untyped layout, must be a full record object.
            if (layout.typed && type.binary == BinaryType::kPrimitive) {
                record.values.emplace_back().body = PrimitiveFromJson(value, type.primitive);
            } else {
                record.values.push_back(RecordFrom(value));
            }
        }
    }

    ArrayRecord ArrayFrom(RecordType kind, const Json& json) {
        ArrayRecord array;
        array.kind = kind;
        array.id = json.at("id").get<int32_t>();
        if (kind == RecordType::kBinaryArray) {
            const Json& shape = json.at("arrayType");
            array.shape = ParseName(ParseArrayShape(shape.get<std::string>()), shape, "array type");
            array.lengths = json.at("lengths").get<std::vector<int32_t>>();
            if (HasLowerBounds(array.shape))
                array.lowerBounds = json.at("lowerBounds").get<std::vector<int32_t>>();
            array.element = TypeFrom(json.at("elementType"));
        } else {
            // The single-dimension kinds have one length and an element type implied by the record
            // kind. The type set here is replaced below for kArraySinglePrimitive.
            array.lengths = {json.at("length").get<int32_t>()};
            array.element.binary =
                kind == RecordType::kArraySingleString ? BinaryType::kString : BinaryType::kObject;
            if (kind == RecordType::kArraySinglePrimitive) {
                const Json& type = json.at("primitive");
                array.element =
                    TypeInfo{BinaryType::kPrimitive,
                             ParseName(ParsePrimitiveType(type.get<std::string>()), type, "primitive"),
                             {},
                             0};
            }
        }
        // Decided by element type and not by record kind, so a kBinaryArray of primitives also
        // takes packed bytes from "values".
        if (array.element.binary == BinaryType::kPrimitive) {
            array.raw = RawFromJson(json.at("values"), array.element.primitive);
        } else {
            for (const Json& element : json.at("elements")) array.elements.push_back(RecordFrom(element));
        }
        return array;
    }

    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
    int depth_ = 0;
};

}  // namespace

// A new Builder for each call keeps the class ids of one stream from resolving in another.
Stream StreamFromJson(const Json& json) { return Builder().Run(json); }

}  // namespace nrbf::tool
