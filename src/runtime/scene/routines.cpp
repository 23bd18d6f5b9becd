// SPDX-License-Identifier: MIT
#include "runtime/scene/routines.h"

#include <algorithm>

namespace rt {

// Keeps a clock of scene time and a list of pending actions, each stored with its absolute due
// time. Advance moves the clock, then runs and removes the due ones; a negative delay counts as
// zero.
int Routines::Start(const Component* owner, float seconds, std::function<void()> action) {
    const int id = nextId_++;
    entries_.push_back({id, owner, now_ + std::max(0.0f, seconds), std::move(action)});
    return id;
}

void Routines::Stop(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void Routines::StopAllOf(const Component* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void Routines::Advance(float deltaSeconds) {
    now_ += deltaSeconds;
    // Routines started while advancing wait for a later frame, so a routine that restarts itself
    // cannot spin forever.
    const int limit = nextId_;
    for (;;) {
        auto due = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id >= limit || it->due > now_) continue;
            // Equal due times run in order of id, so the one started first goes first.
            if (due == entries_.end() || it->due < due->due || (it->due == due->due && it->id < due->id)) due = it;
        }
        if (due == entries_.end()) return;
        // The entry is taken out before the call because the action may start or stop routines,
        // which changes entries_. The search then begins afresh.
        auto action = std::move(due->action);
        entries_.erase(due);
        action();
    }
}

}  // namespace rt
