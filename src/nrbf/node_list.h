// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nrbf {

// Index of a node in its graph.
using NodeId = uint32_t;
inline constexpr NodeId kNoNode = 0xFFFFFFFF;  // a null reference

// The elements of a string or record array, in order. A run of nulls is kept as one entry, as the
// stream writes it, so a few bytes that claim a billion nulls cost a few bytes here too.
class NodeList {
public:
    NodeList() = default;
    // One node per element, kNoNode for a null.
    explicit NodeList(const std::vector<NodeId>& elements);

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The element at index (kNoNode for a null), for index < size().
    NodeId operator[](size_t index) const;
    // The elements that are not null, in order.
    const std::vector<NodeId>& present() const { return present_; }

    void Append(NodeId node);
    void AppendNulls(size_t count);

    // Calls visit(node, count) once per run in order: a run of nulls as (kNoNode, count), any other
    // element as (node, 1).
    template <class Visit>
    void ForEachRun(Visit&& visit) const {
        size_t next = 0;  // into present_
        size_t index = 0;
        for (const Gap& gap : gaps_) {
            for (; index < gap.at; ++index) visit(present_[next++], size_t{1});
            visit(kNoNode, gap.count);
            index += gap.count;
        }
        for (; next < present_.size(); ++next) visit(present_[next], size_t{1});
    }

private:
    struct Gap {
        size_t at;           // index of the run's first null
        size_t count;        // nulls in the run
        size_t nullsBefore;  // nulls in the runs before it
    };

    std::vector<NodeId> present_;
    std::vector<Gap> gaps_;  // in order, never two adjacent
    size_t size_ = 0;
};

}  // namespace nrbf
