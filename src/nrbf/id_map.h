// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace nrbf::detail {

// A flat hash map from record ids to values: every record of a stream goes through a few of these,
// and node-based maps would cost an allocation each. Id 0 marks empty slots; streams never use it.
template <class V>
class IdMap {
public:
    V* Find(int32_t id) {
        if (keys_.empty() || id == 0) return nullptr;
        for (size_t i = Slot(id);; i = (i + 1) & mask_) {
            if (keys_[i] == id) return &values_[i];
            if (keys_[i] == 0) return nullptr;
        }
    }
    const V* Find(int32_t id) const { return const_cast<IdMap*>(this)->Find(id); }
    bool Contains(int32_t id) const { return Find(id) != nullptr; }

    // Inserts unless present; returns the slot and whether it is new.
    // Id 0 is the caller's to refuse before it gets here.
    std::pair<V*, bool> Insert(int32_t id, V value) {
        if ((count_ + 1) * 2 > keys_.size()) Grow();
        size_t i = Slot(id);
        while (keys_[i] != 0) {
            if (keys_[i] == id) return {&values_[i], false};
            i = (i + 1) & mask_;
        }
        keys_[i] = id;
        values_[i] = std::move(value);
        ++count_;
        return {&values_[i], true};
    }

    size_t size() const { return count_; }

private:
    size_t Slot(int32_t id) const { return (static_cast<uint32_t>(id) * 0x9E3779B1u) & mask_; }

    void Grow() {
        std::vector<int32_t> keys = std::move(keys_);
        std::vector<V> values = std::move(values_);
        const size_t capacity = keys.empty() ? 64 : keys.size() * 2;
        keys_.assign(capacity, 0);
        values_.assign(capacity, V{});
        mask_ = capacity - 1;
        count_ = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != 0) Insert(keys[i], std::move(values[i]));
        }
    }

    std::vector<int32_t> keys_;
    std::vector<V> values_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

}  // namespace nrbf::detail
