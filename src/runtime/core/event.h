// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

namespace rt {

// A multicast event: listeners are called in the order they were added.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // A copy, so a listener may add or remove listeners while the event runs.
        auto snapshot = listeners_;
        for (auto& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace rt
