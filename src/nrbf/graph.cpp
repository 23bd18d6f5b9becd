// SPDX-License-Identifier: MIT
#include "nrbf/graph.h"

#include <bit>

namespace nrbf {

// The builtin, as std::bit_cast is missing from the libc++ of the browser build.
Value Value::Single(float v) { return Value(Tag::kSingle, __builtin_bit_cast(uint32_t, v)); }
// Reads the stored bits back as a float without looking at the tag: 0x3F800000 gives 1.0f however
// the value was made.
float Value::AsSingle() const { return __builtin_bit_cast(float, bits_); }

// Counts only the container that belongs to kind; the default covers kInt32Array and kEnumArray,
// which both keep their elements in ints.
size_t ArrayNode::size() const {
    switch (kind) {
        case Kind::kSingleArray:
            return floats.size();
        case Kind::kBooleanArray:
            return bools.size();
        case Kind::kStringArray:
        case Kind::kObjectArray:
            return nodes.size();
        default:
            return ints.size();
    }
}

// The graph shares ownership of the schema because its ObjectNodes keep raw ClassDef pointers into
// it.
Graph::Graph(std::shared_ptr<const Schema> schema) : schema_(std::move(schema)) {}

// A node's id is its index in nodes_, so the first node gets 0 and nodes must not be removed or
// reordered. Growth can move the storage, which invalidates pointers taken earlier from object()
// or string().
NodeId Graph::AddNode(Node node) {
    nodes_.push_back(std::move(node));
    return static_cast<NodeId>(nodes_.size() - 1);
}

// The first error stays when others follow, so the message points at the earliest misuse.
void Graph::Misuse(std::string message) {
    if (!build_error_) build_error_ = Error{ErrorCode::kBadGraph, std::move(message)};
}

const ObjectNode* Graph::object(NodeId id) const {
    return id < nodes_.size() ? std::get_if<ObjectNode>(&nodes_[id]) : nullptr;
}
const StringNode* Graph::string(NodeId id) const {
    return id < nodes_.size() ? std::get_if<StringNode>(&nodes_[id]) : nullptr;
}
const ArrayNode* Graph::array(NodeId id) const {
    // Arrays sit in the variant inside a Boxed, so that is the alternative to ask for. A bad id
    // and a node of another type both give null.
    const auto* boxed = id < nodes_.size() ? std::get_if<Boxed<ArrayNode>>(&nodes_[id]) : nullptr;
    return boxed ? boxed->get() : nullptr;
}

NodeId Graph::NewObject(std::string_view className) {
    // An unknown class adds no node and yields kNoNode, which Value::Node turns into a null.
    const ClassDef* cls = schema_->Find(className);
    if (!cls) {
        Misuse("unknown class " + std::string(className));
        return kNoNode;
    }
    ObjectNode object{cls, {}};
    // One value per MemberDef, in schema order, because Set uses a single index for both lists.
    // Number kinds start at zero with the tag Fits demands of them; strings, arrays and records
    // start as null.
    for (const MemberDef& member : cls->members) {
        switch (member.type.kind) {
            case Kind::kInt32:
                object.members.push_back(Value::Int32(0));
                break;
            case Kind::kSingle:
                object.members.push_back(Value::Single(0));
                break;
            case Kind::kBoolean:
                object.members.push_back(Value::Boolean(false));
                break;
            case Kind::kEnum:
                object.members.push_back(Value::Enum(0));
                break;
            default:
                object.members.push_back(Value::Null());
                break;
        }
    }
    return AddNode(std::move(object));
}

NodeId Graph::NewString(std::string text) { return AddNode(StringNode{std::move(text)}); }

// Only nodes made here are found again: two calls with "a" give one id, while NewString("a") gives
// another that this map never learns about.
NodeId Graph::InternString(std::string_view text) {
    auto it = interned_.find(std::string(text));
    if (it != interned_.end()) return it->second;
    const NodeId id = NewString(std::string(text));
    interned_.emplace(std::string(text), id);
    return id;
}

NodeId Graph::NewInt32Array(std::vector<int32_t> values) {
    ArrayNode a;
    a.kind = Kind::kInt32Array;
    a.ints = std::move(values);
    return AddNode(std::move(a));
}

NodeId Graph::NewSingleArray(std::vector<float> values) {
    ArrayNode a;
    a.kind = Kind::kSingleArray;
    a.floats = std::move(values);
    return AddNode(std::move(a));
}

NodeId Graph::NewBooleanArray(std::vector<uint8_t> values) {
    ArrayNode a;
    a.kind = Kind::kBooleanArray;
    // The encoder sends these bytes as they are, so 7 has to become 1 here.
    for (uint8_t& v : values) v = v ? 1 : 0;
    a.bools = std::move(values);
    return AddNode(std::move(a));
}

NodeId Graph::NewStringArray(const std::vector<NodeId>& strings) {
    // After a misuse the array is still added and its id returned, so building can go on; the
    // recorded error then makes EncodeGraph refuse the graph.
    if (!ValidRefs(strings, true, {})) Misuse("string array holds a node that is not a string");
    ArrayNode a;
    a.kind = Kind::kStringArray;
    a.nodes = NodeList(strings);
    return AddNode(std::move(a));
}

NodeId Graph::NewObjectArray(std::string className, const std::vector<NodeId>& objects) {
    // Both checks read className, so they must run before it is moved into the node.
    if (!schema_->Find(className)) Misuse("array of unknown class " + className);
    if (!ValidRefs(objects, false, className)) Misuse("array of " + className + " holds another node");
    ArrayNode a;
    a.kind = Kind::kObjectArray;
    a.typeName = std::move(className);
    a.nodes = NodeList(objects);
    return AddNode(std::move(a));
}

NodeId Graph::NewEnumArray(std::string enumName, std::vector<int32_t> values) {
    ArrayNode a;
    a.kind = Kind::kEnumArray;
    a.typeName = std::move(enumName);
    a.ints = std::move(values);
    return AddNode(std::move(a));
}

// An empty list passes, and kNoNode passes as a null element. With strings set, className is not
// looked at.
bool Graph::ValidRefs(const std::vector<NodeId>& nodes, bool strings, std::string_view className) const {
    for (NodeId id : nodes) {
        if (id == kNoNode) continue;
        if (strings ? !IsString(id) : !IsObjectOf(id, className)) return false;
    }
    return true;
}

bool Graph::IsObjectOf(NodeId id, std::string_view className) const {
    const ObjectNode* o = object(id);
    return o && o->cls->name == className;
}

// Number kinds need exactly their own tag: Int32(3) does not fit an enum member although its bits
// equal those of Enum(3).
bool Graph::Fits(const MemberType& type, Value value) const {
    using Tag = Value::Tag;
    switch (type.kind) {
        case Kind::kInt32:
            return value.tag() == Tag::kInt32;
        case Kind::kSingle:
            return value.tag() == Tag::kSingle;
        case Kind::kBoolean:
            return value.tag() == Tag::kBoolean;
        case Kind::kEnum:
            return value.tag() == Tag::kEnum;
        default:
            break;
    }
    // From here on the member is a string, record or array, and each of these may be null.
    if (value.tag() == Tag::kNull) return true;
    if (value.tag() != Tag::kNode) return false;
    const NodeId id = value.AsNode();
    if (type.kind == Kind::kString) return IsString(id);
    if (type.kind == Kind::kObject) return IsObjectOf(id, type.typeName);
    // For arrays both the kind and the element type name must agree, so an array of one record
    // class does not fit a member meant for another.
    const ArrayNode* a = array(id);
    return a && a->kind == type.kind && a->typeName == type.typeName;
}

void Graph::Set(NodeId object_id, std::string_view member, Value value) {
    // This check makes the std::get below certain to find an ObjectNode.
    if (!object(object_id))
        return Misuse("setting " + std::string(member) + " on a node that is not a record");
    auto& o = std::get<ObjectNode>(nodes_[object_id]);
    const int index = o.cls->IndexOf(member);
    if (index < 0) return Misuse(o.cls->name + " has no member " + std::string(member));
    const MemberType& type = o.cls->members[index].type;
    if (!Fits(type, value)) {
        return Misuse(o.cls->name + "." + std::string(member) + " cannot hold that value, it is a " +
                      KindName(type.kind));
    }
    // Reached only after every check has passed, so a refused Set leaves the old value in place.
    o.members[index] = value;
}

void Graph::SetString(NodeId object, std::string_view member, std::string_view text) {
    // The text is interned before Set checks the member, so a refused Set still leaves the string
    // node in the graph.
    Set(object, member, Value::Node(InternString(text)));
}

void Graph::SetRoot(NodeId id) {
    // A refused id leaves the previous root unchanged.
    if (!object(id)) return Misuse("the root must be a record");
    root_ = id;
}

}  // namespace nrbf
