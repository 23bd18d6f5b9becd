// SPDX-License-Identifier: MIT
#include "nrbf/node_list.h"

#include <algorithm>

namespace nrbf {

NodeList::NodeList(const std::vector<NodeId>& elements) {
    for (NodeId node : elements) Append(node);
}

NodeId NodeList::operator[](size_t index) const {
    // The last run that starts at or before index decides: inside it, or past it by its nulls.
    auto after = std::upper_bound(gaps_.begin(), gaps_.end(), index,
                                  [](size_t i, const Gap& gap) { return i < gap.at; });
    if (after == gaps_.begin()) return present_[index];
    const Gap& gap = *(after - 1);
    if (index < gap.at + gap.count) return kNoNode;
    return present_[index - gap.nullsBefore - gap.count];
}

void NodeList::Append(NodeId node) {
    if (node == kNoNode) return AppendNulls(1);
    present_.push_back(node);
    ++size_;
}

void NodeList::AppendNulls(size_t count) {
    if (count == 0) return;
    if (!gaps_.empty() && gaps_.back().at + gaps_.back().count == size_) {
        gaps_.back().count += count;
    } else {
        gaps_.push_back(Gap{size_, count, size_ - present_.size()});
    }
    size_ += count;
}

}  // namespace nrbf
