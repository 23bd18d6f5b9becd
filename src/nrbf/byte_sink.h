// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "nrbf/byte_writer.h"
#include "nrbf/record_sink.h"

namespace nrbf {

// Writes records as bytes. The one place that knows how each record is laid out on the wire; it
// trusts its caller to send consistent records.
class ByteSink final : public RecordSink {
public:
    explicit ByteSink(std::vector<uint8_t> buffer = {}, size_t sizeHint = 1 << 16) : out_(std::move(buffer)) {
        out_.Reserve(sizeHint);
    }

    void Header(const nrbf::Header& header) override;
    void Library(const nrbf::Library& library) override;
    void BeginClass(RecordType kind, int32_t id, int32_t metadataId,
                    const std::shared_ptr<const ClassLayout>& layout) override;
    void EndClass() override {}
    void Raw(const Primitive& value) override;
    void PrimitiveTyped(const Primitive& value) override;
    void String(int32_t id, std::string_view text) override;
    void Reference(int32_t id) override;
    void Nulls(RecordType kind, int32_t count) override;
    void BeginArray(const ArrayRecord& head, std::span<const uint8_t> raw) override;
    void EndArray() override {}
    void End() override;

    std::vector<uint8_t> Take() { return out_.Take(); }

private:
    void Code(RecordType type) { out_.U8(static_cast<uint8_t>(type)); }
    void Layout(RecordType kind, const ClassLayout& layout);
    void TypeExtra(const TypeInfo& type);

    ByteWriter out_;
};

}  // namespace nrbf
