// SPDX-License-Identifier: MIT
#include "nrbf/graph_sink.h"

#include <cctype>

#include "nrbf/wire_type.h"

namespace nrbf::detail {
namespace {

// Builds a Graph from record events and stops at the first one that does not match the schema. A
// stack of frames follows the records and arrays that are open: Expected tells which type the next
// value must have, and Store puts the value into the top frame and moves its index on. Record ids
// map to nodes through NodeOf, which makes a node at the first mention, even if that is a
// reference ahead of its record. Define marks the record's arrival. End must come last: it checks
// that nothing referenced is still lacking and sets the root.
[[noreturn]] void Mismatch(const std::string& message) { Fail(ErrorCode::kSchemaMismatch, message); }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, so the chars pass through
        // unsigned char.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// An enum box is a record of the enum's name from a library, with the single member value__. A
// layout without types passes on its names; one with types must declare an Int32.
bool IsBoxedEnumLayout(const ClassLayout& layout, const std::string& enumName) {
    if (layout.name != enumName || layout.libraryId == 0 || layout.members.size() != 1) return false;
    const MemberInfo& value = layout.members[0];
    return value.name == "value__" && (!layout.typed || value.type == WireType(type::Int32(), 0));
}

// The kinds that may be null or be referred to by id: strings, records and arrays.
bool IsReferenceKind(Kind kind) {
    return kind != Kind::kInt32 && kind != Kind::kSingle && kind != Kind::kBoolean && kind != Kind::kEnum;
}

}  // namespace

void GraphSink::Library(const nrbf::Library& library) {
    // Only the simple names are compared, so the rest of the library's full name may differ.
    if (!SameNameIgnoringCase(SimpleLibraryName(library.name), graph_.schema().LibrarySimpleName())) {
        Mismatch("library " + library.name + " is not " + graph_.schema().library());
    }
}

// Null means top level, where nothing is expected. For enum and array frames the result points at
// element_, which the next call may overwrite.
const MemberType* GraphSink::Expected() {
    if (frames_.empty()) return nullptr;
    const Frame& top = frames_.back();
    if (top.type == Frame::Type::kObject) {
        // Stops a surplus value before its index reaches past the members.
        if (top.index >= top.def->members.size()) MismatchHere("more values than members");
        return &top.def->members[top.index].type;
    }
    if (top.type == Frame::Type::kEnum) {
        element_ = type::Int32();
        return &element_;
    }
    const ArrayNode& array = *graph_.array(top.node);
    // element_ holds its own copy, so the returned pointer stays valid when NodeOf adds a node and
    // the graph's storage moves.
    element_ = MemberType{ElementKind(array.kind), array.typeName};
    return &element_;
}

void GraphSink::Store(Value value) {
    // A top-level record belongs to no parent; it is found again by its id in nodeOf_.
    if (frames_.empty()) return;
    Frame& top = frames_.back();
    switch (top.type) {
        case Frame::Type::kObject:
            // Does not check the type: callers compare the value with Expected first.
            std::get<ObjectNode>(graph_.mutable_node(top.node)).members[top.index] = value;
            break;
        case Frame::Type::kEnum:
            // Only noted here; EndClass passes it on to the parent frame.
            top.valueSet = true;
            top.value = value.AsInt32();
            break;
        case Frame::Type::kArray: {
            ArrayNode& array = *std::get<Boxed<ArrayNode>>(graph_.mutable_node(top.node));
            if (array.kind == Kind::kEnumArray) {
                array.ints.push_back(value.AsInt32());
            } else {
                array.nodes.Append(value.AsNode());
            }
            break;
        }
    }
    // Moves on to the next member or element, so each value must be stored exactly once.
    ++top.index;
}

std::string GraphSink::Where() const {
    if (frames_.empty()) return "top level";
    const Frame& top = frames_.back();
    // Expected reports a surplus value with index equal to the member count, so the index is
    // tested before it is used.
    if (top.type == Frame::Type::kObject && top.index < top.def->members.size()) {
        return top.def->name + "." + top.def->members[top.index].name;
    }
    if (top.type == Frame::Type::kArray)
        return std::string(KindName(graph_.array(top.node)->kind)) + " element";
    return "enum value";
}

void GraphSink::MismatchHere(const std::string& message) const { Mismatch(Where() + ": " + message); }

const ClassDef& GraphSink::CheckLayout(const ClassLayout& layout, const std::string& expected) {
    // Checked ahead of the cache, because a layout that is known to be valid can still be the
    // wrong class for this place.
    if (layout.name != expected) MismatchHere("expected a " + expected + ", found a " + layout.name);
    // A stream has a handful of layouts; the last one found is the likeliest.
    for (auto it = checked_.rbegin(); it != checked_.rend(); ++it) {
        // Layouts are recognised by address, so records sharing one layout have its members
        // checked once.
        if (it->first == &layout) return *it->second;
    }
    const ClassDef* def = graph_.schema().Find(layout.name);
    if (!def) Mismatch("unknown class " + layout.name);
    if (layout.libraryId == 0) Mismatch(layout.name + " is declared as a system class");
    if (layout.members.size() != def->members.size()) {
        Mismatch(layout.name + " has " + std::to_string(layout.members.size()) + " members, expected " +
                 std::to_string(def->members.size()));
    }
    // The members must match in order, since values are later stored by position alone.
    for (size_t i = 0; i < def->members.size(); ++i) CheckMember(layout, i, def->members[i]);
    checked_.emplace_back(&layout, def);
    return *def;
}

void GraphSink::CheckMember(const ClassLayout& layout, size_t i, const MemberDef& def) const {
    const MemberInfo& member = layout.members[i];
    if (member.name != def.name) {
        Mismatch(layout.name + " member " + std::to_string(i + 1) + " is " + member.name + ", expected " +
                 def.name);
    }
    // The member's own library id goes into the type it is compared with, so the numbering of
    // libraries in the stream does not matter. A layout without types is checked by name only.
    if (layout.typed && member.type != WireType(def.type, member.type.libraryId)) {
        Mismatch(layout.name + "." + def.name + " has another type than the expected " +
                 KindName(def.type.kind) + (def.type.typeName.empty() ? "" : " of " + def.type.typeName));
    }
}

NodeId GraphSink::MakeNode(const MemberType& type) {
    NodeId node = kNoNode;
    if (type.kind == Kind::kString) {
        node = graph_.AddNode(StringNode{});
    } else if (type.kind == Kind::kObject) {
        const ClassDef* def = graph_.schema().Find(type.typeName);
        if (!def) Mismatch("unknown class " + type.typeName);
        // The members start as nulls, one per schema member, so that Store can write by index; the
        // record's values replace them when it arrives.
        node = graph_.AddNode(ObjectNode{def, std::vector<Value>(def->members.size(), Value::Null())});
    } else {
        ArrayNode array;
        array.kind = type.kind;
        array.typeName = type.typeName;
        node = graph_.AddNode(std::move(array));
    }
    // Grows in step with the graph, so a NodeId indexes defined_ too. The node counts as undefined
    // until Define sees its record.
    defined_.push_back(0);
    ++undefined_;
    return node;
}

// Holds every later mention of an id to the type of its node: if a string member refers to id 5
// first, a class record with id 5 is refused.
void GraphSink::CheckFits(NodeId node, const MemberType& type) const {
    bool fits = false;
    if (type.kind == Kind::kString) {
        fits = graph_.string(node) != nullptr;
    } else if (type.kind == Kind::kObject) {
        const ObjectNode* object = graph_.object(node);
        fits = object && object->cls->name == type.typeName;
    } else if (const ArrayNode* array = graph_.array(node)) {
        fits = array->kind == type.kind && array->typeName == type.typeName;
    }
    if (!fits)
        MismatchHere(std::string("record does not fit: expected ") + KindName(type.kind) +
                     (type.typeName.empty() ? "" : " of " + type.typeName));
}

// The node for a record id: the one made earlier, or a new one of the type the stream needs here.
NodeId GraphSink::NodeOf(int32_t id, const MemberType& type) {
    // Insert reserves the id with kNoNode, and only a fresh entry gets a node made for it.
    auto [node, fresh] = nodeOf_.Insert(id, kNoNode);
    if (fresh) {
        *node = MakeNode(type);
        return *node;
    }
    CheckFits(*node, type);
    return *node;
}

// Called when a record itself arrives, not for references. A reference to id 7 raises undefined_
// to 1, and record 7 brings it back to 0; a second record 7 fails.
void GraphSink::Define(NodeId node) {
    if (defined_[node]) Fail(ErrorCode::kInvalidId, "a record arrives twice");
    defined_[node] = 1;
    --undefined_;
}

void GraphSink::BeginClass(RecordType, int32_t id, int32_t,
                           const std::shared_ptr<const ClassLayout>& layout) {
    const MemberType* expected = Expected();
    if (expected && expected->kind == Kind::kEnum) {
        // An enum box becomes a plain value of its parent, so it gets no node and its id goes
        // unused.
        if (!IsBoxedEnumLayout(*layout, expected->typeName))
            MismatchHere("expected a 32-bit " + expected->typeName);
        frames_.push_back(Frame{Frame::Type::kEnum});
        return;
    }
    if (expected && expected->kind != Kind::kObject)
        MismatchHere(std::string("a record where a ") + KindName(expected->kind) + " belongs");
    // At top level the layout's own name stands in as the expected one, so the schema alone
    // decides whether the class is known.
    const ClassDef& def = CheckLayout(*layout, expected ? expected->typeName : layout->name);
    const NodeId node = NodeOf(id, type::Object(def.name));
    Define(node);
    // Must come before the push, while the parent is still the top frame; afterwards the record
    // would be stored into itself.
    Store(Value::Node(node));
    frames_.push_back(Frame{Frame::Type::kObject, node, &def});
}

void GraphSink::EndClass() {
    // A copy, because pop_back destroys the frame while its value is still needed.
    const Frame frame = frames_.back();
    frames_.pop_back();
    if (frame.type == Frame::Type::kEnum) {
        if (!frame.valueSet) MismatchHere("enum record without its value");
        // With the enum's frame gone, this writes to the parent: a box holding 3 becomes Enum(3)
        // in the member that was waiting for it.
        Store(Value::Enum(frame.value));
    }
}

void GraphSink::Raw(const Primitive& value) {
    const MemberType* expected = Expected();
    // At top level kObject stands for nothing expected; it matches none of the cases below, so a
    // bare value there is refused.
    const Kind kind = expected ? expected->kind : Kind::kObject;
    if (kind == Kind::kInt32 && value.type == PrimitiveType::kInt32)
        return Store(Value::Int32(value.AsInt32()));
    if (kind == Kind::kSingle && value.type == PrimitiveType::kSingle)
        return Store(Value::Single(value.AsSingle()));
    if (kind == Kind::kBoolean && value.type == PrimitiveType::kBoolean)
        return Store(Value::Boolean(value.AsBoolean()));
    MismatchHere("unexpected " + std::string(Name(value.type)) + " value");
}

void GraphSink::String(int32_t id, std::string_view text) {
    const MemberType* expected = Expected();
    if (expected && expected->kind != Kind::kString)
        MismatchHere("a string where a " + std::string(KindName(expected->kind)) + " belongs");
    const NodeId node = NodeOf(id, type::String());
    Define(node);
    // The node is fetched only after NodeOf, which may have added to the graph and moved its
    // storage.
    std::get<StringNode>(graph_.mutable_node(node)).text = text;
    Store(Value::Node(node));
}

void GraphSink::Reference(int32_t id) {
    const MemberType* expected = Expected();
    if (!expected || !IsReferenceKind(expected->kind)) MismatchHere("a reference where a value belongs");
    // The target's record may still be to come; it then gets a node of the expected type, and End
    // fails if the record never arrives.
    Store(Value::Node(NodeOf(id, *expected)));
}

void GraphSink::Nulls(RecordType, int32_t count) {
    const MemberType* expected = Expected();
    if (!expected || !IsReferenceKind(expected->kind)) MismatchHere("a null where a value belongs");
    // Expected returned a type, so there is an open frame.
    Frame& top = frames_.back();
    if (top.type != Frame::Type::kArray) {
        if (count != 1) MismatchHere("a null run stands for one value");
        return Store(Value::Null());
    }
    // A run stays a run: its nulls cost nothing one by one.
    (*std::get<Boxed<ArrayNode>>(graph_.mutable_node(top.node)))
        .nodes.AppendNulls(static_cast<size_t>(count));
    // Store is bypassed, so the index moves here by the whole run: five nulls advance it by 5.
    top.index += static_cast<size_t>(count);
}

void GraphSink::End() {
    // Every node made for a reference must have had its record by now.
    if (undefined_ != 0) Fail(ErrorCode::kDanglingReference, "a reference names a record the stream lacks");
    const NodeId* root = nodeOf_.Find(rootId_);
    if (!root) Fail(ErrorCode::kDanglingReference, "root id names no record");
    const ObjectNode* object = graph_.object(*root);
    if (!object) Mismatch("the root is not a record");
    // An empty rootClass accepts a root of any class in the schema.
    if (!options_.rootClass.empty() && object->cls->name != options_.rootClass) {
        Mismatch("the root is a " + object->cls->name + ", expected a " + options_.rootClass);
    }
    graph_.SetRoot(*root);
    // Set last, so it stays false when one of the checks above fails.
    ended_ = true;
}

}  // namespace nrbf::detail
