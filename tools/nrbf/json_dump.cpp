// SPDX-License-Identifier: MIT
#include "json_records.h"

namespace nrbf::tool {
namespace {

// Writes a Stream as JSON that StreamFromJson can build again. RecordToJson puts down the
// libraries and the record name, then visits the body with BodyToJson, which adds the keys of that
// kind to the same object; class members and array elements lead back into RecordToJson. Several
// keys depend on the record kind or type, and the builder reads them under matching conditions, so
// a change to one side needs the same change on the other.
Json TypeToJson(const TypeInfo& type) {
    Json json{{"type", Name(type.binary)}};
    if (type.binary == BinaryType::kPrimitive || type.binary == BinaryType::kPrimitiveArray) {
        json["primitive"] = Name(type.primitive);
    }
    if (type.binary == BinaryType::kSystemClass || type.binary == BinaryType::kClass)
        json["className"] = type.className;
    if (type.binary == BinaryType::kClass) json["library"] = type.libraryId;
    return json;
}

Json RecordToJson(const Record& record);

// A raw primitive becomes a bare value without its type. The builder recovers the type from the
// class layout, not from the look of the JSON.
Json ValueToJson(const Record& value) {
    if (auto* raw = std::get_if<Primitive>(&value.body)) return PrimitiveToJson(*raw);
    return RecordToJson(value);
}

void ClassToJson(const ClassRecord& c, Json& json) {
    json["id"] = c.id;
    const ClassLayout& layout = *c.layout;
    // A ClassWithId leaves out class name, library and member types, which the record named by
    // metadataId already gives. Member names are still written, and the builder checks them
    // against that layout.
    const bool full = c.kind != RecordType::kClassWithId;
    if (!full) json["metadataId"] = c.metadataId;
    if (full) json["class"] = layout.name;
    if (full &&
        (c.kind == RecordType::kClassWithMembers || c.kind == RecordType::kClassWithMembersAndTypes)) {
        json["library"] = layout.libraryId;
    }
    Json members = Json::array();
    for (size_t i = 0; i < layout.members.size(); ++i) {
        Json member{{"name", layout.members[i].name}};
        if (full && layout.typed) member.update(TypeToJson(layout.members[i].type));
        // Needs one value per layout member, in the same order; ValuesFrom ensures this for
        // streams built from JSON.
        member["value"] = ValueToJson(c.values[i]);
        members.push_back(std::move(member));
    }
    json["members"] = std::move(members);
}

// One entry per record, which need not be one per array slot: a value followed by an
// ObjectNullMultiple with count 4 fills five slots with two entries.
Json ElementsToJson(const std::vector<Record>& elements) {
    Json list = Json::array();
    for (const Record& element : elements) list.push_back(RecordToJson(element));
    return list;
}

void ArrayToJson(const ArrayRecord& a, Json& json) {
    json["id"] = a.id;
    if (a.kind == RecordType::kBinaryArray) {
        json["arrayType"] = Name(a.shape);
        json["lengths"] = a.lengths;
        if (HasLowerBounds(a.shape)) json["lowerBounds"] = a.lowerBounds;
        json["elementType"] = TypeToJson(a.element);
    } else {
        json["length"] = a.lengths.at(0);
        if (a.kind == RecordType::kArraySinglePrimitive) json["primitive"] = Name(a.element.primitive);
    }
    if (a.element.binary == BinaryType::kPrimitive) {
        // The count is passed along because Char and Decimal elements vary in size, so the byte
        // length does not give it.
        json["values"] = RawToJson(a.raw, a.element.primitive, a.ElementCount());
    } else {
        json["elements"] = ElementsToJson(a.elements);
    }
}

struct BodyToJson {
    Json& json;
    // Class members never get here, since ValueToJson takes their raw values out first. A raw
    // value in an array or at the top level has no record form and is refused.
    void operator()(const Primitive&) const { Invalid("raw value outside a class"); }
    void operator()(const Header& h) const {
        json["rootId"] = h.rootId;
        json["headerId"] = h.headerId;
        json["majorVersion"] = h.majorVersion;
        json["minorVersion"] = h.minorVersion;
    }
    void operator()(const ClassRecord& c) const { ClassToJson(c, json); }
    void operator()(const StringRecord& s) const {
        json["id"] = s.id;
        json["value"] = s.value;
    }
    void operator()(const PrimitiveRecord& p) const {
        json["primitive"] = Name(p.value.type);
        json["value"] = PrimitiveToJson(p.value);
    }
    void operator()(const Reference& r) const { json["idRef"] = r.idRef; }
    void operator()(const NullRecord& n) const {
        // A plain ObjectNull always stands for one null, so its count is left out.
        if (n.kind != RecordType::kObjectNull) json["count"] = n.count;
    }
    void operator()(const Boxed<ArrayRecord>& a) const { ArrayToJson(*a, json); }
    void operator()(const MessageEnd&) const {}
};

Json RecordToJson(const Record& record) {
    Json json;
    if (!record.libraries.empty()) {
        Json libraries = Json::array();
        for (const Library& library : record.libraries)
            libraries.push_back({{"id", library.id}, {"name", library.name}});
        json["libraries"] = std::move(libraries);
    }
    json["record"] = Name(record.Type());
    std::visit(BodyToJson{json}, record.body);
    return json;
}

}  // namespace

Json StreamToJson(const Stream& stream) { return Json{{"records", ElementsToJson(stream.records)}}; }

}  // namespace nrbf::tool
