// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "nrbf/byte_reader.h"
#include "nrbf/id_map.h"
#include "nrbf/record.h"
#include "nrbf/record_sink.h"
#include "nrbf/stream_reader.h"

namespace nrbf::detail {

// Recursive descent over the records, bounded by ReadLimits::maxDepth, handing each record to a
// sink as soon as it is read: records to keep them, or straight into a graph. Throws Failure.
class RecordParser {
public:
    RecordParser(std::span<const uint8_t> bytes, const ReadLimits& limits, RecordSink& sink)
        : in_(bytes), limits_(limits), sink_(sink) {}

    void Run();

private:
    // Where a record stands decides which kinds may appear there.
    enum class Slot { kTopLevel, kMember, kElement };

    // Returns the record's type and how many array slots it fills.
    std::pair<RecordType, int32_t> ReadRecord(Slot slot);
    int32_t ReadBody(RecordType type);
    Header ReadHeader();
    void ReadLibrary();
    void ReadClass(RecordType type);
    void ReadClassWithId();
    std::vector<MemberInfo> ReadMemberNames();
    void RequireUniqueNames(const std::vector<MemberInfo>& members) const;
    void ReadMemberTypes(std::vector<MemberInfo>& members);
    TypeInfo ReadTypeExtra(BinaryType binary);
    void ReadValues(const ClassLayout& layout);
    Primitive ReadPrimitive(PrimitiveType type);
    PrimitiveType ReadPrimitiveType();
    int32_t ReadNulls(RecordType type);

    void ReadBinaryArray();
    void ReadSingleArray(RecordType type);
    void ReadElements(const ArrayRecord& head);
    std::span<const uint8_t> ReadRawElements(PrimitiveType type, int64_t count);

    void RegisterId(int32_t id, size_t at);
    int32_t ReadObjectId();
    void RequireLibrary(int32_t id, size_t at);
    void CheckReferences(const Header& header);
    bool Allowed(RecordType type, Slot slot) const;
    bool IsObject(int32_t id);

    ByteReader in_;
    ReadLimits limits_;
    RecordSink& sink_;
    int depth_ = 0;
    IdMap<uint8_t> ids_;  // 1 for libraries
    IdMap<std::shared_ptr<const ClassLayout>> layouts_;
    std::vector<std::pair<int32_t, size_t>> references_;  // id and where it was read
};

}  // namespace nrbf::detail
