// SPDX-License-Identifier: MIT
#include <string_view>
#include <unordered_set>

#include "nrbf/error.h"
#include "nrbf/record_parser.h"

namespace nrbf::detail {

// Reads class records: a layout, then one value per member. ReadClass builds the layout from the
// stream and keeps it in layouts_ under the class's id, where ReadClassWithId finds it for later
// objects of the same class. Both then call BeginClass, ReadValues and EndClass, and ReadValues
// goes back into ReadRecord, so nested objects reach the sink inside their owner.
void RecordParser::ReadClass(RecordType type) {
    const int32_t id = ReadObjectId();
    auto layout = std::make_shared<ClassLayout>();
    layout->name = in_.String();
    layout->members = ReadMemberNames();
    layout->typed =
        type == RecordType::kClassWithMembersAndTypes || type == RecordType::kSystemClassWithMembersAndTypes;
    if (layout->typed) ReadMemberTypes(layout->members);
    // System classes have no library id in the stream, so nothing is read for them.
    if (type == RecordType::kClassWithMembers || type == RecordType::kClassWithMembersAndTypes) {
        const size_t at = in_.offset();
        layout->libraryId = in_.I32();
        RequireLibrary(layout->libraryId, at);
    }
    // Stored before the values are read, because a value may already need it: a list node with id
    // 1 can hold the next node inline as a ClassWithId naming 1.
    layouts_.Insert(id, layout);
    sink_.BeginClass(type, id, 0, layout);
    ReadValues(*layout);
    sink_.EndClass();
}

void RecordParser::ReadClassWithId() {
    const int32_t id = ReadObjectId();
    const size_t at = in_.offset();
    const int32_t metadataId = in_.I32();
    const auto* layout = layouts_.Find(metadataId);
    if (!layout)
        Fail(ErrorCode::kInvalidId, "ClassWithId names no earlier class " + std::to_string(metadataId), at);
    sink_.BeginClass(RecordType::kClassWithId, id, metadataId, *layout);
    // Passes the layout itself, not the map's entry, since nested classes may insert into layouts_
    // while these values are read.
    ReadValues(**layout);
    sink_.EndClass();
}

std::vector<MemberInfo> RecordParser::ReadMemberNames() {
    const int32_t count = in_.I32();
    in_.Require(count, 1);
    std::vector<MemberInfo> members(static_cast<size_t>(count));
    for (auto& member : members) member.name = in_.String();
    RequireUniqueNames(members);
    return members;
}

void RecordParser::RequireUniqueNames(const std::vector<MemberInfo>& members) const {
    // Classes are small: compare pairwise, and fall back to a set for hostile member counts.
    if (members.size() <= 64) {
        for (size_t i = 0; i < members.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (members[i].name == members[j].name) {
                    Fail(ErrorCode::kInvalidRecord, "duplicate member name " + members[i].name);
                }
            }
        }
        return;
    }
    // The views point into the members' own strings, which outlive the set.
    std::unordered_set<std::string_view> seen;
    for (const MemberInfo& member : members) {
        if (!seen.insert(member.name).second)
            Fail(ErrorCode::kInvalidRecord, "duplicate member name " + member.name);
    }
}

// Takes two passes because the stream holds all the type codes first and the extras after them.
// For a primitive, a string and a class member that is three codes, then the primitive's type,
// nothing for the string, and the class name with its library id.
void RecordParser::ReadMemberTypes(std::vector<MemberInfo>& members) {
    std::vector<BinaryType> binaries;
    binaries.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        const size_t at = in_.offset();
        const uint8_t code = in_.U8();
        if (!IsBinaryType(code))
            Fail(ErrorCode::kInvalidType, "invalid binary type " + std::to_string(code), at);
        binaries.push_back(static_cast<BinaryType>(code));
    }
    for (size_t i = 0; i < members.size(); ++i) members[i].type = ReadTypeExtra(binaries[i]);
}

TypeInfo RecordParser::ReadTypeExtra(BinaryType binary) {
    TypeInfo info;
    info.binary = binary;
    switch (binary) {
        case BinaryType::kPrimitive:
        case BinaryType::kPrimitiveArray:
            info.primitive = ReadPrimitiveType();
            break;
        case BinaryType::kSystemClass:
            info.className = in_.String();
            break;
        case BinaryType::kClass: {
            info.className = in_.String();
            const size_t at = in_.offset();
            info.libraryId = in_.I32();
            RequireLibrary(info.libraryId, at);
            break;
        }
        // The remaining types are complete with their code and take no further bytes.
        default:
            break;
    }
    return info;
}

void RecordParser::ReadValues(const ClassLayout& layout) {
    for (const MemberInfo& member : layout.members) {
        // Only a typed layout tells the reader a primitive's type beforehand, so only there can
        // the value stand without a record around it.
        if (layout.typed && member.type.binary == BinaryType::kPrimitive) {
            sink_.Raw(ReadPrimitive(member.type.primitive));
        } else {
            ReadRecord(Slot::kMember);
        }
    }
}

}  // namespace nrbf::detail
