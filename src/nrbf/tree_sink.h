// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "nrbf/record_sink.h"

namespace nrbf {

// Collects records into a Stream, nesting values and elements in their owners.
class TreeSink final : public RecordSink {
public:
    void Header(const nrbf::Header& header) override { Next().body = header; }
    void Library(const nrbf::Library& library) override { libraries_.push_back(library); }
    void BeginClass(RecordType kind, int32_t id, int32_t metadataId,
                    const std::shared_ptr<const ClassLayout>& layout) override;
    void EndClass() override { open_.pop_back(); }
    void Raw(const Primitive& value) override { Next().body = value; }
    void PrimitiveTyped(const Primitive& value) override { Next().body = PrimitiveRecord{value}; }
    void String(int32_t id, std::string_view text) override {
        Next().body = StringRecord{id, std::string(text)};
    }
    void Reference(int32_t id) override { Next().body = nrbf::Reference{id}; }
    void Nulls(RecordType kind, int32_t count) override { Next().body = NullRecord{kind, count}; }
    void BeginArray(const ArrayRecord& head, std::span<const uint8_t> raw) override;
    void EndArray() override { open_.pop_back(); }
    void End() override { Next().body = MessageEnd{}; }

    Stream Take() { return std::move(stream_); }

private:
    // A new record in the innermost open class or array, or at the top level.
    Record& Next();

    Stream stream_;
    std::vector<nrbf::Library> libraries_;
    // Only the innermost container grows while it is open, so these pointers stay valid.
    std::vector<std::vector<Record>*> open_;
};

}  // namespace nrbf
