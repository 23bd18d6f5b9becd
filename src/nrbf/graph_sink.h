// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nrbf/graph.h"
#include "nrbf/graph_decoder.h"
#include "nrbf/id_map.h"
#include "nrbf/record_sink.h"

namespace nrbf::detail {

// Builds the graph straight from records as they arrive, checking each against the schema. A
// reference to a record not seen yet makes a node of the expected type at once, which the record
// fills when it comes; so forward references cost no second pass, and nothing recurses. Throws
// Failure.
class GraphSink final : public RecordSink {
public:
    GraphSink(std::shared_ptr<const Schema> schema, const DecodeOptions& options)
        : graph_(std::move(schema)), options_(options) {}

    void Header(const nrbf::Header& header) override { rootId_ = header.rootId; }
    void Library(const nrbf::Library& library) override;
    void BeginClass(RecordType kind, int32_t id, int32_t metadataId,
                    const std::shared_ptr<const ClassLayout>& layout) override;
    void EndClass() override;
    void Raw(const Primitive& value) override;
    void PrimitiveTyped(const Primitive& value) override { Raw(value); }
    void String(int32_t id, std::string_view text) override;
    void Reference(int32_t id) override;
    void Nulls(RecordType kind, int32_t count) override;
    void BeginArray(const ArrayRecord& head, std::span<const uint8_t> raw) override;
    void EndArray() override;
    void End() override;

    // Whether MessageEnd has arrived, and with it the root.
    bool ended() const { return ended_; }
    Graph Take() { return std::move(graph_); }

private:
    struct Frame {
        enum class Type { kObject, kArray, kEnum } type;
        NodeId node = kNoNode;
        const ClassDef* def = nullptr;  // kObject
        size_t index = 0;               // next member of a record, or elements filled
        int64_t length = 0;             // kArray
        bool valueSet = false;          // kEnum
        int32_t value = 0;              // kEnum
    };

    // The type the next value must have: a member, an array element, or nothing at the top level.
    const MemberType* Expected();
    void Store(Value value);
    std::string Where() const;
    [[noreturn]] void MismatchHere(const std::string& message) const;

    const ClassDef& CheckLayout(const ClassLayout& layout, const std::string& expected);
    void CheckMember(const ClassLayout& layout, size_t i, const MemberDef& def) const;
    NodeId NodeOf(int32_t id, const MemberType& type);
    NodeId MakeNode(const MemberType& type);
    void Define(NodeId node);
    void CheckFits(NodeId node, const MemberType& type) const;
    MemberType InferArray(const ArrayRecord& head) const;
    void FillRaw(ArrayNode& node, std::span<const uint8_t> raw) const;
    void CheckLength(const ArrayRecord& head) const;

    Graph graph_;
    DecodeOptions options_;
    int32_t rootId_ = 0;
    IdMap<NodeId> nodeOf_;
    std::vector<uint8_t> defined_;  // per node: its record has arrived
    size_t undefined_ = 0;
    std::vector<std::pair<const ClassLayout*, const ClassDef*>> checked_;
    std::vector<Frame> frames_;
    MemberType element_;  // scratch for Expected() inside arrays
    bool ended_ = false;
};

}  // namespace nrbf::detail
