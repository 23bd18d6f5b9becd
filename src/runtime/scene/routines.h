// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

namespace rt {

class Component;

// Timed routines: actions that run once a number of seconds of scene time have passed.
class Routines {
public:
    int Start(const Component* owner, float seconds, std::function<void()> action);
    void Stop(int id);
    void StopAllOf(const Component* owner);
    // Advances time and runs every routine that is due, in the order they fall due.
    void Advance(float deltaSeconds);
    size_t Pending() const { return entries_.size(); }
    float Now() const { return now_; }

private:
    struct Entry {
        int id;
        const Component* owner;
        double due;
        std::function<void()> action;
    };
    std::vector<Entry> entries_;
    double now_ = 0;
    int nextId_ = 1;
};

}  // namespace rt
