// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/error.h"
#include "nrbf/graph.h"

namespace nrbf {

// Collects the first failed access, so mapping code can read a record in straight lines and check
// once at the end.
class ErrorLog {
public:
    void Add(Error error) {
        if (!first_) first_ = std::move(error);
    }
    bool ok() const { return !first_.has_value(); }
    const std::optional<Error>& first() const { return first_; }

private:
    std::optional<Error> first_;
};

class ArrayView;

// Typed, checked access to one record of a graph. A failed access logs an error and returns a
// neutral value (0, false, an empty or null view) instead of crashing.
class View {
public:
    View(const Graph& graph, NodeId node, ErrorLog& log);
    static View Root(const Graph& graph, ErrorLog& log) { return View(graph, graph.root(), log); }

    bool IsNull() const { return object_ == nullptr; }
    std::string_view className() const;

    int32_t GetInt(std::string_view member) const;
    float GetFloat(std::string_view member) const;
    bool GetBool(std::string_view member) const;
    int32_t GetEnum(std::string_view member) const;
    // nullopt for a null string.
    std::optional<std::string_view> GetString(std::string_view member) const;
    View GetObject(std::string_view member) const;
    ArrayView GetArray(std::string_view member) const;

private:
    friend class ArrayView;
    // The member's value if it exists and has the kind asked for; logs and returns nullopt if not.
    std::optional<Value> Member(std::string_view member, Kind kind) const;
    std::optional<Value> Fail(std::string message) const;

    const Graph* graph_;
    const ObjectNode* object_;
    ErrorLog* log_;
};

class ArrayView {
public:
    ArrayView(const Graph& graph, NodeId node, ErrorLog& log);

    bool IsNull() const { return array_ == nullptr; }
    size_t size() const { return array_ ? array_->size() : 0; }

    std::span<const int32_t> Ints() const;                       // an Int32 array
    std::span<const float> Floats() const;                       // a Single array
    std::span<const uint8_t> Bools() const;                      // a Boolean array, 0 or 1
    std::span<const int32_t> Enums() const;                      // an enum array
    std::optional<std::string_view> String(size_t index) const;  // nullopt for a null element
    // The elements of a string array that are not null, in order: a walk that costs what the
    // stream holds, however many nulls the array claims.
    std::vector<std::string_view> NonNullStrings() const;
    View Object(size_t index) const;

private:
    bool Is(Kind kind) const;
    bool InRange(size_t index) const;

    const Graph* graph_;
    const ArrayNode* array_;
    ErrorLog* log_;
};

}  // namespace nrbf
