// SPDX-License-Identifier: MIT
#include "support/canonical_text.h"

#include <bit>
#include <cstdio>
#include <unordered_map>

namespace nrbf::test {
namespace {

// Printer walks a graph depth first from the root and appends to one string, sending each node to
// the string, array or object form. Nodes are numbered in the order they are first met and later
// meetings print only that number, so sharing stays visible and cycles end. The text is compared
// with that of a C# program, so a change of spacing or wording here needs the same change there.
const char* ElementName(const ArrayNode& a) {
    switch (a.kind) {
        case Kind::kInt32Array:
            return "Int32";
        case Kind::kSingleArray:
            return "Single";
        case Kind::kBooleanArray:
            return "Boolean";
        case Kind::kStringArray:
            return "String";
        // Object and enum arrays carry their own type name. The pointer borrows from the node and
        // is valid only while the node is.
        default:
            return a.typeName.c_str();
    }
}

// Bits keep apart what decimal text could blur, such as 0.0 (0x00000000) and -0.0 (0x80000000), or
// different NaNs.
std::string Bits(float f) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08x", std::bit_cast<uint32_t>(f));
    return buffer;
}

// A newline becomes \x0a, while UTF-8 bytes from 0x80 up pass unchanged. The unsigned cast matters
// for those: as signed chars they would be negative and count as control characters.
std::string Quote(const std::string& s) {
    std::string quoted = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            quoted += buffer;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

class Printer {
public:
    explicit Printer(const Graph& graph) : graph_(graph) {}

    std::string Run() {
        Node(graph_.root(), 0);
        return text_ + "\n";
    }

private:
    // Writes the prefix either way, "String#1" at first and "String@1" afterwards, and returns
    // true if the caller must leave out the body.
    bool Seen(NodeId node, const std::string& prefix) {
        // The size is read before the insertion, so numbering starts at 1; an existing entry keeps
        // its number.
        auto [it, first] = ids_.emplace(node, ids_.size() + 1);
        text_ += prefix + (first ? "#" : "@") + std::to_string(it->second);
        return !first;
    }

    void Indent(int n) { text_.append(static_cast<size_t>(n), ' '); }

    void Node(NodeId node, int indent) {
        if (node == kNoNode) {
            text_ += "null";
        } else if (const StringNode* s = graph_.string(node)) {
            if (!Seen(node, "String")) text_ += " " + Quote(s->text);
        } else if (const ArrayNode* a = graph_.array(node)) {
            Array(node, *a, indent);
        } else {
            Object(node, *graph_.object(node), indent);
        }
    }

    void Member(const MemberType& type, Value value, int indent) {
        switch (type.kind) {
            case Kind::kInt32:
                text_ += "Int32 " + std::to_string(value.AsInt32());
                break;
            case Kind::kSingle:
                text_ += "Single " + Bits(value.AsSingle());
                break;
            case Kind::kBoolean:
                text_ += value.AsBoolean() ? "Boolean true" : "Boolean false";
                break;
            case Kind::kEnum:
                text_ += type.typeName + " " + std::to_string(value.AsInt32());
                break;
            // The remaining kinds hold a node, possibly none.
            default:
                Node(value.AsNode(), indent);
                break;
        }
    }

    void Object(NodeId node, const ObjectNode& o, int indent) {
        // The id is taken before any member is visited, so an object that reaches itself prints a
        // back reference instead of recursing for ever.
        if (Seen(node, o.cls->name)) return;
        text_ += " {\n";
        // Values and member declarations are matched by index, so both must be in the same order.
        for (size_t i = 0; i < o.members.size(); ++i) {
            Indent(indent + 2);
            text_ += o.cls->members[i].name + ": ";
            Member(o.cls->members[i].type, o.members[i], indent + 2);
            text_ += "\n";
        }
        Indent(indent);
        text_ += "}";
    }

    void Array(NodeId node, const ArrayNode& a, int indent) {
        if (Seen(node, std::string(ElementName(a)) + "[" + std::to_string(a.size()) + "]")) return;
        // Elements that are nodes get a line each, since they can span several; plain values share
        // one line.
        if (a.kind == Kind::kStringArray || a.kind == Kind::kObjectArray) {
            text_ += " {\n";
            for (size_t i = 0; i < a.nodes.size(); ++i) {
                Indent(indent + 2);
                Node(a.nodes[i], indent + 2);
                text_ += "\n";
            }
            Indent(indent);
            text_ += "}";
            return;
        }
        text_ += " {";
        if (a.kind == Kind::kBooleanArray) {
            // Flags are printed without separators: 1, 0, 1 gives {101}.
            for (uint8_t b : a.bools) text_ += b ? '1' : '0';
        } else if (a.kind == Kind::kSingleArray) {
            for (size_t i = 0; i < a.floats.size(); ++i) text_ += (i ? ", " : "") + Bits(a.floats[i]);
        } else {
            // Int32 and enum arrays both keep their values in ints.
            for (size_t i = 0; i < a.ints.size(); ++i) text_ += (i ? ", " : "") + std::to_string(a.ints[i]);
        }
        text_ += "}";
    }

    // Not owned; the graph must outlive the printer.
    const Graph& graph_;
    std::unordered_map<NodeId, size_t> ids_;
    std::string text_;
};

}  // namespace

std::string CanonicalText(const Graph& graph) { return Printer(graph).Run(); }

}  // namespace nrbf::test
