// SPDX-License-Identifier: MIT
#include "nrbf/graph_encoder.h"

#include <bit>
#include <deque>
#include <string_view>
#include <utility>

#include "nrbf/byte_sink.h"
#include "nrbf/tree_sink.h"
#include "nrbf/wire_type.h"

namespace nrbf {
namespace {

// Writes a Graph as a sequence of record events to a RecordSink, which turns them into a record
// tree or bytes. Encoder::Run starts at the root and works through a queue: records and arrays met
// on the way are referenced at once and written later, while strings and boxed enums are written
// in place. Ids come from one shared counter, so the order of the Lookup calls decides the ids in
// the output. The entry points refuse a graph with a build error or without a root before anything
// is sent.
static_assert(std::endian::native == std::endian::little, "raw arrays are sent as they lie in memory");

template <class T>
std::span<const uint8_t> RawBytes(const std::vector<T>& values) {
    // The span only views the vector, so the vector must stay unchanged until the sink has
    // consumed it. Three int32 values give 12 bytes.
    return {reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(T)};
}

class Encoder {
public:
    // ids_ has one slot per node, with 0 meaning no id yet; this works because the counter starts
    // at 1. The graph must not grow while it is being encoded.
    Encoder(const Graph& graph, RecordSink& sink) : graph_(graph), sink_(sink), ids_(graph.size(), 0) {}

    void Run();

private:
    // What has been written of each class or enum; a stream has few, so a list beats a map.
    struct TypeEntry {
        // A view into the schema's or the graph's own strings, which both outlive the encoder.
        std::string_view name;
        int32_t firstId = 0;  // the record that carried the layout; 0 before that
        std::shared_ptr<const ClassLayout> layout;
    };

    // The formatter asks its id generator about every object it meets and bumps its counter each
    // time, even for objects it has seen, except when it meets the same object twice in a row.
    std::pair<int32_t, bool> Lookup(NodeId node);
    TypeEntry& Entry(const std::string& name);
    void BeginClass(int32_t id, TypeEntry& entry);
    void EncodeObject(NodeId node, const ObjectNode& object);
    void EncodeArray(NodeId node, const ArrayNode& array);
    void EncodeMember(const MemberType& type, Value value);
    void EncodeString(NodeId node);
    void EncodeQueued(NodeId node);
    void EncodeEnum(const std::string& enumName, int32_t value);
    void EncodeElements(const NodeList& nodes, bool strings);
    void NullRun(int32_t count);
    std::shared_ptr<const ClassLayout> LayoutOf(const ClassDef& cls) const;
    // Uses libraryId_, so no layout may be built before Run has assigned it.
    TypeInfo TypeOf(const MemberType& type) const { return WireType(type, libraryId_); }

    const Graph& graph_;
    RecordSink& sink_;
    std::vector<int32_t> ids_;
    int32_t counter_ = 1;
    NodeId previous_ = kNoNode;
    int32_t libraryId_ = 0;
    std::deque<NodeId> queue_;
    std::vector<TypeEntry> types_;
};

// Returns the node's id and whether this call gave it. With the counter at 5, a new node gets 5;
// asking again at once changes nothing; asking after another node has taken 6 uses up 7 and still
// returns 5, so the next new node gets 8.
std::pair<int32_t, bool> Encoder::Lookup(NodeId node) {
    if (node == previous_) return {ids_[node], false};
    const int32_t candidate = counter_++;
    previous_ = node;
    if (ids_[node] != 0) return {ids_[node], false};
    ids_[node] = candidate;
    return {candidate, true};
}

void Encoder::Run() {
    sink_.Header(Header{});
    // The root is asked for before the library, which gives the root id 1 and the library id 2.
    Lookup(graph_.root());
    // The library's id comes from the same counter, asked with a key no node can equal.
    libraryId_ = counter_++;
    // The library was the last thing asked about, so a first member that refers to the root must
    // use up a number again.
    previous_ = kNoNode;
    sink_.Library(Library{libraryId_, graph_.schema().library()});
    // The root is queued directly since Lookup has already given it an id; other nodes enter the
    // queue through EncodeQueued.
    queue_.push_back(graph_.root());
    while (!queue_.empty()) {
        const NodeId node = queue_.front();
        queue_.pop_front();
        if (const ObjectNode* object = graph_.object(node)) {
            EncodeObject(node, *object);
        } else {
            // Strings are never queued, so a node that is not a record is an array here.
            EncodeArray(node, *graph_.array(node));
        }
    }
    sink_.End();
}

// The reference points into types_ and can dangle as soon as another name is added, so callers
// must finish with it before they encode anything that may call Entry again.
Encoder::TypeEntry& Encoder::Entry(const std::string& name) {
    for (TypeEntry& entry : types_) {
        // Comparing addresses first settles the usual repeat, where the same string object comes
        // in again, without comparing text.
        if (entry.name.data() == name.data() || entry.name == name) return entry;
    }
    return types_.emplace_back(TypeEntry{name, 0, nullptr});
}

// The first record of a class carries its layout; later ones point back at that record.
void Encoder::BeginClass(int32_t id, TypeEntry& entry) {
    if (entry.firstId == 0) {
        entry.firstId = id;
        sink_.BeginClass(RecordType::kClassWithMembersAndTypes, id, 0, entry.layout);
    } else {
        sink_.BeginClass(RecordType::kClassWithId, id, entry.firstId, entry.layout);
    }
}

std::shared_ptr<const ClassLayout> Encoder::LayoutOf(const ClassDef& cls) const {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = cls.name;
    layout->libraryId = libraryId_;
    for (const MemberDef& member : cls.members) layout->members.push_back({member.name, TypeOf(member.type)});
    return layout;
}

void Encoder::EncodeObject(NodeId node, const ObjectNode& object) {
    TypeEntry& entry = Entry(object.cls->name);
    // Built once per class and shared by all its records, which then pass the same layout pointer
    // to the sink.
    if (!entry.layout) entry.layout = LayoutOf(*object.cls);
    // The last use of entry: encoding an enum member below may add to types_ and move it.
    BeginClass(ids_[node], entry);
    for (size_t i = 0; i < object.members.size(); ++i)
        EncodeMember(object.cls->members[i].type, object.members[i]);
    sink_.EndClass();
}

void Encoder::EncodeMember(const MemberType& type, Value value) {
    switch (type.kind) {
        case Kind::kInt32:
            return sink_.Raw(Primitive::Int32(value.AsInt32()));
        case Kind::kEnum:
            return EncodeEnum(type.typeName, value.AsInt32());
        case Kind::kSingle:
            return sink_.Raw(Primitive::Single(value.AsSingle()));
        case Kind::kBoolean:
            return sink_.Raw(Primitive::Boolean(value.AsBoolean()));
        default:
            break;
    }
    // Number kinds have returned above, so the value is now a null or a node.
    if (value.tag() == Value::Tag::kNull) return sink_.Nulls(RecordType::kObjectNull, 1);
    if (type.kind == Kind::kString) return EncodeString(value.AsNode());
    EncodeQueued(value.AsNode());
}

void Encoder::EncodeString(NodeId node) {
    auto [id, fresh] = Lookup(node);
    // The text goes out only where the string is first met; later uses refer to its id.
    if (fresh) return sink_.String(id, graph_.string(node)->text);
    sink_.Reference(id);
}

void Encoder::EncodeQueued(NodeId node) {
    auto [id, fresh] = Lookup(node);
    // Only the first meeting queues the node, so each is written once and a cycle ends. The
    // reference goes out either way, usually ahead of the record it names.
    if (fresh) queue_.push_back(node);
    sink_.Reference(id);
}

void Encoder::EncodeEnum(const std::string& enumName, int32_t value) {
    TypeEntry& entry = Entry(enumName);
    if (!entry.layout) entry.layout = std::make_shared<ClassLayout>(BoxedEnumLayout(enumName, libraryId_));
    // The box takes the negated counter value: at 7 it gets -7 and the counter moves to 8. It
    // bypasses Lookup, so previous_ stays, and the same string before and after an enum still
    // counts as met twice in a row.
    BeginClass(-counter_++, entry);
    sink_.Raw(Primitive::Int32(value));
    sink_.EndClass();
}

void Encoder::EncodeArray(NodeId node, const ArrayNode& a) {
    ArrayRecord head;
    // EncodeQueued or Run has already given the id, before the array came off the queue.
    head.id = ids_[node];
    head.lengths = {static_cast<int32_t>(a.size())};
    std::span<const uint8_t> raw;
    switch (a.kind) {
        case Kind::kInt32Array:
        case Kind::kSingleArray:
        case Kind::kBooleanArray:
            head.kind = RecordType::kArraySinglePrimitive;
            head.element = TypeOf(MemberType{ElementKind(a.kind), {}});
            // bools holds one byte per element, so it can be sent raw like the numbers.
            raw = a.kind == Kind::kInt32Array    ? RawBytes(a.ints)
                  : a.kind == Kind::kSingleArray ? RawBytes(a.floats)
                                                 : RawBytes(a.bools);
            break;
        case Kind::kStringArray:
            head.kind = RecordType::kArraySingleString;
            head.element.binary = BinaryType::kString;
            break;
        default:
            // Enum arrays come here too: their element type is described by name as for an object
            // array, and their elements follow as boxed enums.
            head.element = TypeOf(type::Object(a.typeName));
            break;
    }
    // raw is empty for string, object and enum arrays, whose elements follow as records before
    // EndArray.
    sink_.BeginArray(head, raw);
    if (a.kind == Kind::kStringArray || a.kind == Kind::kObjectArray) {
        EncodeElements(a.nodes, a.kind == Kind::kStringArray);
    } else if (a.kind == Kind::kEnumArray) {
        for (int32_t v : a.ints) EncodeEnum(a.typeName, v);
    }
    sink_.EndArray();
}

void Encoder::NullRun(int32_t count) {
    if (count == 1) return sink_.Nulls(RecordType::kObjectNull, 1);
    // The 256 form stores its count in one byte, so 255 nulls still use it and 256 need the longer
    // form.
    sink_.Nulls(count <= 255 ? RecordType::kObjectNullMultiple256 : RecordType::kObjectNullMultiple, count);
}

void Encoder::EncodeElements(const NodeList& nodes, bool strings) {
    // Nulls arrive as runs, so a thousand nulls in a row cost one record.
    nodes.ForEachRun([&](NodeId node, size_t count) {
        if (node == kNoNode) return NullRun(static_cast<int32_t>(count));
        if (strings) return EncodeString(node);
        // Elements are only referenced here; their records come after this array, when the queue
        // reaches them.
        EncodeQueued(node);
    });
}

}  // namespace

Status EncodeGraph(const Graph& graph, RecordSink& sink) {
    // A build error goes first, as a misuse may also be the reason that the root is absent.
    if (graph.build_error()) return *graph.build_error();
    if (!graph.object(graph.root())) return Error{ErrorCode::kBadGraph, "the graph has no root record"};
    return detail::Guard<Ok>([&] {
        Encoder(graph, sink).Run();
        return Ok{};
    });
}

Result<Stream> EncodeGraph(const Graph& graph) {
    TreeSink sink;
    if (auto status = EncodeGraph(graph, sink); !status) return status.error();
    return sink.Take();
}

// Enough for the whole stream, so the buffer is allocated once: what arrays and strings hold
// plus a generous allowance for each record's header.
static size_t SizeHint(const Graph& graph) {
    size_t bytes = 1024;
    // A node is one of the three types, so one branch applies to each. A record with 3 members
    // adds 3 * 16 + 16 = 64 bytes, a 20-byte string 30, and an array of 100 floats 432.
    for (NodeId id = 0; id < graph.size(); ++id) {
        if (const StringNode* s = graph.string(id)) bytes += s->text.size() + 10;
        if (const ArrayNode* a = graph.array(id))
            bytes += a->ints.size() * 4 + a->floats.size() * 4 + a->bools.size() +
                     a->nodes.present().size() * 5 + 32;
        if (const ObjectNode* o = graph.object(id)) bytes += o->members.size() * 16 + 16;
    }
    return bytes;
}

Status WriteGraph(const Graph& graph, std::vector<uint8_t>& out) {
    ByteSink sink(std::move(out), SizeHint(graph));
    auto status = EncodeGraph(graph, sink);
    // The buffer is taken back before the status is looked at, so the caller gets it back on
    // failure too; clear() then drops the partial output but keeps the capacity.
    out = sink.Take();
    if (!status) out.clear();
    return status;
}

Result<std::vector<uint8_t>> WriteGraph(const Graph& graph) {
    std::vector<uint8_t> out;
    if (auto status = WriteGraph(graph, out); !status) return status.error();
    return out;
}

}  // namespace nrbf
