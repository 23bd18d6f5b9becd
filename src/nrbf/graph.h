// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "nrbf/boxed.h"
#include "nrbf/error.h"
#include "nrbf/node_list.h"
#include "nrbf/schema.h"

namespace nrbf {

// A member value: a number inline, or a reference to a string, array or record node.
class Value {
public:
    enum class Tag : uint8_t { kNull, kInt32, kSingle, kBoolean, kEnum, kNode };

    static Value Null() { return Value(Tag::kNull, 0); }
    static Value Int32(int32_t v) { return Value(Tag::kInt32, static_cast<uint32_t>(v)); }
    static Value Single(float v);
    static Value Boolean(bool v) { return Value(Tag::kBoolean, v ? 1 : 0); }
    static Value Enum(int32_t v) { return Value(Tag::kEnum, static_cast<uint32_t>(v)); }
    static Value Node(NodeId node) { return node == kNoNode ? Null() : Value(Tag::kNode, node); }

    Tag tag() const { return tag_; }
    int32_t AsInt32() const { return static_cast<int32_t>(bits_); }
    float AsSingle() const;
    bool AsBoolean() const { return bits_ != 0; }
    NodeId AsNode() const { return tag_ == Tag::kNode ? bits_ : kNoNode; }
    uint32_t bits() const { return bits_; }

    bool operator==(const Value&) const = default;

private:
    Value(Tag tag, uint32_t bits) : tag_(tag), bits_(bits) {}
    Tag tag_;
    uint32_t bits_;
};

struct ObjectNode {
    const ClassDef* cls = nullptr;
    std::vector<Value> members;  // in the class's member order
};

struct StringNode {
    std::string text;
};

struct ArrayNode {
    Kind kind = Kind::kInt32Array;
    std::string typeName;        // element class or enum
    std::vector<int32_t> ints;   // kInt32Array and kEnumArray
    std::vector<float> floats;   // kSingleArray
    std::vector<uint8_t> bools;  // kBooleanArray, 0 or 1
    NodeList nodes;              // kStringArray and kObjectArray

    size_t size() const;
};

using Node = std::variant<ObjectNode, StringNode, Boxed<ArrayNode>>;

// An object graph of our record classes. Strings, arrays and records are nodes with identity, as
// objects are in the runtime that wrote the stream: two members naming the same node share it.
// Building checks every value against the schema; the first misuse is kept in build_error() and
// makes the graph unwritable instead of crashing.
class Graph {
public:
    explicit Graph(std::shared_ptr<const Schema> schema);

    const Schema& schema() const { return *schema_; }
    const std::shared_ptr<const Schema>& shared_schema() const { return schema_; }

    NodeId NewObject(std::string_view className);
    // A string node of its own, like a string built at run time.
    NodeId NewString(std::string text);
    // One node per text, like a string literal.
    NodeId InternString(std::string_view text);
    NodeId NewInt32Array(std::vector<int32_t> values);
    NodeId NewSingleArray(std::vector<float> values);
    NodeId NewBooleanArray(std::vector<uint8_t> values);
    NodeId NewStringArray(const std::vector<NodeId>& strings);
    NodeId NewObjectArray(std::string className, const std::vector<NodeId>& objects);
    NodeId NewEnumArray(std::string enumName, std::vector<int32_t> values);

    void Set(NodeId object, std::string_view member, Value value);
    void SetInt(NodeId object, std::string_view member, int32_t v) { Set(object, member, Value::Int32(v)); }
    void SetFloat(NodeId object, std::string_view member, float v) { Set(object, member, Value::Single(v)); }
    void SetBool(NodeId object, std::string_view member, bool v) { Set(object, member, Value::Boolean(v)); }
    void SetEnum(NodeId object, std::string_view member, int32_t v) { Set(object, member, Value::Enum(v)); }
    void SetString(NodeId object, std::string_view member, std::string_view text);
    void SetNode(NodeId object, std::string_view member, NodeId node) {
        Set(object, member, Value::Node(node));
    }

    void SetRoot(NodeId object);
    NodeId root() const { return root_; }

    size_t size() const { return nodes_.size(); }
    const Node& node(NodeId id) const { return nodes_[id]; }
    const ObjectNode* object(NodeId id) const;
    const StringNode* string(NodeId id) const;
    const ArrayNode* array(NodeId id) const;

    const std::optional<Error>& build_error() const { return build_error_; }

    // Used by the decoder, which has already checked what it adds.
    NodeId AddNode(Node node);
    Node& mutable_node(NodeId id) { return nodes_[id]; }

private:
    void Misuse(std::string message);
    bool Fits(const MemberType& type, Value value) const;
    bool IsObjectOf(NodeId id, std::string_view className) const;
    bool IsString(NodeId id) const { return string(id) != nullptr; }
    bool ValidRefs(const std::vector<NodeId>& nodes, bool strings, std::string_view className) const;

    std::shared_ptr<const Schema> schema_;
    std::vector<Node> nodes_;
    std::unordered_map<std::string, NodeId> interned_;
    NodeId root_ = kNoNode;
    std::optional<Error> build_error_;
};

}  // namespace nrbf
