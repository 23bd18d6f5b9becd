// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "nrbf/record.h"

namespace nrbf {

// Receives a stream one record at a time, in stream order: a class's values come between its
// BeginClass and EndClass, an array's elements between BeginArray and EndArray. The graph encoder
// talks to one of these, so laying a graph out is written once whether it ends as bytes or records.
class RecordSink {
public:
    virtual ~RecordSink() = default;

    virtual void Header(const nrbf::Header& header) = 0;
    // A library the next record needs.
    virtual void Library(const nrbf::Library& library) = 0;
    virtual void BeginClass(RecordType kind, int32_t id, int32_t metadataId,
                            const std::shared_ptr<const ClassLayout>& layout) = 0;
    virtual void EndClass() = 0;
    // A typed primitive member's value, without a record header.
    virtual void Raw(const Primitive& value) = 0;
    virtual void PrimitiveTyped(const Primitive& value) = 0;
    virtual void String(int32_t id, std::string_view text) = 0;
    virtual void Reference(int32_t id) = 0;
    virtual void Nulls(RecordType kind, int32_t count) = 0;
    // head holds everything but the elements; raw holds primitive elements as on the wire.
    virtual void BeginArray(const ArrayRecord& head, std::span<const uint8_t> raw) = 0;
    virtual void EndArray() = 0;
    virtual void End() = 0;
};

}  // namespace nrbf
