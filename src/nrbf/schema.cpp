// SPDX-License-Identifier: MIT
#include "nrbf/schema.h"

namespace nrbf {

// Describes the record classes a stream may hold. The functions in namespace type build
// MemberTypes, Schema::Add files them under a class name, and Find and IndexOf look classes and
// members up. Add does not check the names that members refer to, so classes may be added in any
// order and may refer to each other; Validate checks those names once the schema is complete.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::kInt32:
            return "Int32";
        case Kind::kSingle:
            return "Single";
        case Kind::kBoolean:
            return "Boolean";
        case Kind::kString:
            return "String";
        case Kind::kEnum:
            return "enum";
        case Kind::kObject:
            return "record";
        case Kind::kInt32Array:
            return "Int32 array";
        case Kind::kSingleArray:
            return "Single array";
        case Kind::kBooleanArray:
            return "Boolean array";
        case Kind::kStringArray:
            return "String array";
        case Kind::kObjectArray:
            return "record array";
        case Kind::kEnumArray:
            return "enum array";
    }
    // Reached only by a value outside the enum, since the switch names every Kind.
    return "?";
}

// Relies on the order of Kind: the array kinds come last, starting with kInt32Array, so a new
// scalar kind has to go before it.
bool IsArray(Kind kind) { return kind >= Kind::kInt32Array; }

Kind ElementKind(Kind array) {
    switch (array) {
        case Kind::kInt32Array:
            return Kind::kInt32;
        case Kind::kSingleArray:
            return Kind::kSingle;
        case Kind::kBooleanArray:
            return Kind::kBoolean;
        case Kind::kStringArray:
            return Kind::kString;
        case Kind::kObjectArray:
            return Kind::kObject;
        case Kind::kEnumArray:
            return Kind::kEnum;
        default:
            // A kind that is not an array comes back unchanged: kInt32 gives kInt32.
            return array;
    }
}

namespace type {
// Only enums, objects and arrays of them carry a type name; the other kinds leave it empty.
MemberType Int32() { return {Kind::kInt32, {}}; }
MemberType Single() { return {Kind::kSingle, {}}; }
MemberType Boolean() { return {Kind::kBoolean, {}}; }
MemberType String() { return {Kind::kString, {}}; }
MemberType Enum(std::string name) { return {Kind::kEnum, std::move(name)}; }
MemberType Object(std::string className) { return {Kind::kObject, std::move(className)}; }
MemberType Int32Array() { return {Kind::kInt32Array, {}}; }
MemberType SingleArray() { return {Kind::kSingleArray, {}}; }
MemberType BooleanArray() { return {Kind::kBooleanArray, {}}; }
MemberType StringArray() { return {Kind::kStringArray, {}}; }
MemberType ObjectArray(std::string className) { return {Kind::kObjectArray, std::move(className)}; }
MemberType EnumArray(std::string name) { return {Kind::kEnumArray, std::move(name)}; }
}  // namespace type

int ClassDef::IndexOf(std::string_view member) const {
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == member) return static_cast<int>(i);
    }
    return -1;
}

Schema& Schema::Add(std::string className, std::vector<MemberDef> members) {
    // Copies the name, because the next line moves className away to become the key.
    ClassDef def{className, std::move(members)};
    classes_.insert_or_assign(std::move(className), std::move(def));
    return *this;
}

const ClassDef* Schema::Find(std::string_view className) const {
    // The map's std::less<> lets it search by string_view without building a string. The pointer
    // returned stays valid while other classes are added, but adding the same name again
    // overwrites what it points to.
    auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : &it->second;
}

std::string_view Schema::LibrarySimpleName() const { return SimpleLibraryName(library_); }

Status Schema::Validate() const {
    for (const auto& [name, def] : classes_) {
        for (const MemberDef& member : def.members) {
            const Kind kind = member.type.kind;
            const bool names_class = kind == Kind::kObject || kind == Kind::kObjectArray;
            // Enums are not listed in the schema, so their names cannot be looked up; the check
            // below only asks that they are not empty.
            if (names_class && !Find(member.type.typeName)) {
                return Error{ErrorCode::kBadGraph,
                             name + "." + member.name + " names unknown class " + member.type.typeName};
            }
            const bool needs_name = names_class || kind == Kind::kEnum || kind == Kind::kEnumArray;
            if (needs_name && member.type.typeName.empty()) {
                return Error{ErrorCode::kBadGraph, name + "." + member.name + " needs a type name"};
            }
        }
    }
    return Ok{};
}

// Without a comma, find gives npos and the whole name is returned. The result is a view into
// displayName and must not outlive it.
std::string_view SimpleLibraryName(std::string_view displayName) {
    return displayName.substr(0, displayName.find(','));
}

}  // namespace nrbf
