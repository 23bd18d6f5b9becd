// SPDX-License-Identifier: MIT
#include "nrbf/view.h"

namespace nrbf {
namespace {

// Reads typed members and array elements out of a graph. Record getters go through Member, which
// compares the kind the class declares with the kind asked for; array accessors go through Is. A
// mismatch goes to the shared log and yields a neutral value, so chained reads carry on and the
// caller checks the log afterwards. Views hold bare pointers, so the graph and the log must
// outlive them.
Error AccessError(std::string message) { return Error{ErrorCode::kAccess, std::move(message)}; }

}  // namespace

View::View(const Graph& graph, NodeId node, ErrorLog& log)
    : graph_(&graph), object_(graph.object(node)), log_(&log) {}

std::string_view View::className() const { return object_ ? std::string_view(object_->cls->name) : ""; }

// Returns an empty optional so that Member can log and leave in one statement.
std::optional<Value> View::Fail(std::string message) const {
    log_->Add(AccessError(std::move(message)));
    return std::nullopt;
}

std::optional<Value> View::Member(std::string_view member, Kind kind) const {
    if (!object_) return Fail("reading " + std::string(member) + " of a null record");
    const ClassDef& cls = *object_->cls;
    const int index = cls.IndexOf(member);
    if (index < 0) return Fail(cls.name + " has no member " + std::string(member));
    const Kind actual = cls.members[index].type.kind;
    // GetArray passes kInt32Array to mean an array of any kind, so a float array gets through here
    // and is checked later by ArrayView::Is.
    const bool any_array = kind == Kind::kInt32Array && IsArray(actual);
    if (actual != kind && !any_array) {
        return Fail(cls.name + "." + std::string(member) + " is a " + KindName(actual) + ", not a " +
                    KindName(kind));
    }
    // The class's member list and the object's values share one order, so the index found by name
    // serves both.
    return object_->members[index];
}

int32_t View::GetInt(std::string_view member) const {
    auto v = Member(member, Kind::kInt32);
    return v ? v->AsInt32() : 0;
}

float View::GetFloat(std::string_view member) const {
    auto v = Member(member, Kind::kSingle);
    return v ? v->AsSingle() : 0.0f;
}

bool View::GetBool(std::string_view member) const {
    auto v = Member(member, Kind::kBoolean);
    return v && v->AsBoolean();
}

int32_t View::GetEnum(std::string_view member) const {
    auto v = Member(member, Kind::kEnum);
    return v ? v->AsInt32() : 0;
}

std::optional<std::string_view> View::GetString(std::string_view member) const {
    auto v = Member(member, Kind::kString);
    // A null string and a failed access both end as nullopt; only the failed access leaves an
    // entry in the log.
    const StringNode* s = v ? graph_->string(v->AsNode()) : nullptr;
    if (!s) return std::nullopt;
    return std::string_view(s->text);
}

View View::GetObject(std::string_view member) const {
    auto v = Member(member, Kind::kObject);
    // A null member logs nothing here; the error comes when something is read from the resulting
    // null view.
    return View(*graph_, v ? v->AsNode() : kNoNode, *log_);
}

ArrayView View::GetArray(std::string_view member) const {
    // Any array kind is accepted here; the element accessors check the kind.
    auto v = Member(member, Kind::kInt32Array);
    return ArrayView(*graph_, v ? v->AsNode() : kNoNode, *log_);
}

ArrayView::ArrayView(const Graph& graph, NodeId node, ErrorLog& log)
    : graph_(&graph), array_(graph.array(node)), log_(&log) {}

bool ArrayView::Is(Kind kind) const {
    if (!array_) return false;  // a null array reads as empty
    if (array_->kind == kind) return true;
    log_->Add(AccessError(std::string("a ") + KindName(array_->kind) + " is not a " + KindName(kind)));
    return false;
}

bool ArrayView::InRange(size_t index) const {
    // A null array has size 0, so every index would fail; callers run Is first, which turns a null
    // array away without an error.
    if (index < size()) return true;
    log_->Add(AccessError("array index " + std::to_string(index) + " out of range"));
    return false;
}

std::span<const int32_t> ArrayView::Ints() const {
    if (!Is(Kind::kInt32Array)) return {};
    return array_->ints;
}

std::span<const float> ArrayView::Floats() const {
    if (!Is(Kind::kSingleArray)) return {};
    return array_->floats;
}

std::span<const uint8_t> ArrayView::Bools() const {
    if (!Is(Kind::kBooleanArray)) return {};
    return array_->bools;
}

std::span<const int32_t> ArrayView::Enums() const {
    if (!Is(Kind::kEnumArray)) return {};
    // Enum arrays share the ints storage with Int32 arrays, so only the kind check keeps Ints and
    // Enums apart.
    return array_->ints;
}

std::optional<std::string_view> ArrayView::String(size_t index) const {
    if (!Is(Kind::kStringArray) || !InRange(index)) return std::nullopt;
    const StringNode* s = graph_->string(array_->nodes[index]);
    if (!s) return std::nullopt;
    return std::string_view(s->text);
}

std::vector<std::string_view> ArrayView::NonNullStrings() const {
    std::vector<std::string_view> strings;
    if (!Is(Kind::kStringArray)) return strings;
    // Sized by the entries present rather than by size(), which also counts the nulls.
    strings.reserve(array_->nodes.present().size());
    for (NodeId node : array_->nodes.present()) {
        if (const StringNode* s = graph_->string(node)) strings.emplace_back(s->text);
    }
    return strings;
}

View ArrayView::Object(size_t index) const {
    if (!Is(Kind::kObjectArray) || !InRange(index)) return View(*graph_, kNoNode, *log_);
    return View(*graph_, array_->nodes[index], *log_);
}

}  // namespace nrbf
