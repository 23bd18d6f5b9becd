// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/error.h"

namespace nrbf {

// What a member of one of our record classes holds.
enum class Kind : uint8_t {
    kInt32,
    kSingle,
    kBoolean,
    kString,      // may be null
    kEnum,        // a 32-bit enum of our library, never null
    kObject,      // a record of our library, may be null
    kInt32Array,  // the arrays may be null
    kSingleArray,
    kBooleanArray,
    kStringArray,  // elements may be null
    kObjectArray,  // elements may be null
    kEnumArray,
};

const char* KindName(Kind kind);
bool IsArray(Kind kind);
// The kind of an array's elements, e.g. kInt32 for kInt32Array.
Kind ElementKind(Kind array);

struct MemberType {
    Kind kind = Kind::kInt32;
    std::string typeName;  // the class or enum of kObject, kEnum, kObjectArray and kEnumArray

    bool operator==(const MemberType&) const = default;
};

namespace type {
MemberType Int32();
MemberType Single();
MemberType Boolean();
MemberType String();
MemberType Enum(std::string name);
MemberType Object(std::string className);
MemberType Int32Array();
MemberType SingleArray();
MemberType BooleanArray();
MemberType StringArray();
MemberType ObjectArray(std::string className);
MemberType EnumArray(std::string name);
}  // namespace type

struct MemberDef {
    std::string name;
    MemberType type;
};

struct ClassDef {
    std::string name;
    std::vector<MemberDef> members;

    // Index of the member, or -1.
    int IndexOf(std::string_view member) const;
};

// The record classes a stream may hold, by name, with their members in declaration order, and the
// one library that defines them and their enums.
class Schema {
public:
    explicit Schema(std::string library) : library_(std::move(library)) {}

    // Later additions of the same name replace earlier ones.
    Schema& Add(std::string className, std::vector<MemberDef> members);

    const ClassDef* Find(std::string_view className) const;
    const std::string& library() const { return library_; }
    // The library's name up to its first comma, which is all a reader compares.
    std::string_view LibrarySimpleName() const;

    // Fails when a member names a class the schema does not hold.
    Status Validate() const;

private:
    std::string library_;
    std::map<std::string, ClassDef, std::less<>> classes_;
};

// The simple name of a library display name: "Game, Version=1.0..." gives "Game".
std::string_view SimpleLibraryName(std::string_view displayName);

}  // namespace nrbf
