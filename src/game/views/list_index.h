// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// A selection stepped past either end of a list of `count` comes round at the other end; an empty
// list keeps 0.
inline int WrapIndex(int index, int count) { return count > 0 ? ((index % count) + count) % count : 0; }

// The selected entry of a list, or none when the selection lies outside it.
template <class T>
T* EntryAt(const std::vector<T*>& entries, int index) {
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : nullptr;
}
