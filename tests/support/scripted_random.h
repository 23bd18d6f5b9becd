// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "runtime/core/random.h"

// A random source that answers with the draws a test scripts, and records what was asked.
class ScriptedRandom final : public rt::RandomSource {
public:
    // Integers and floats wait in separate queues, so only the order within each kind matters, not
    // how the two are mixed.
    explicit ScriptedRandom(std::vector<int> ints, std::vector<float> floats = {})
        : ints_(ints.begin(), ints.end()), floats_(floats.begin(), floats.end()) {}

    // The call is recorded before anything can throw, so a failed draw still shows up in the
    // record. The upper bound is excluded: Range(2, 5) accepts 2 to 4. When max is not above min,
    // the scripted value passes unchecked.
    int Range(int min, int max) override {
        calls.emplace_back(min, max);
        if (ints_.empty()) throw std::logic_error("the test scripted too few integer draws");
        const int value = ints_.front();
        ints_.pop_front();
        if (max > min && (value < min || value >= max)) throw std::logic_error("scripted draw outside [min, max)");
        return value;
    }
    // Here both bounds are allowed, and the request is not recorded.
    float RangeFloat(float min, float max) override {
        if (floats_.empty()) throw std::logic_error("the test scripted too few float draws");
        const float value = floats_.front();
        floats_.pop_front();
        if (value < min || value > max) throw std::logic_error("scripted draw outside [min, max]");
        return value;
    }
    // Lets a test check that the code drew everything that was scripted.
    bool Exhausted() const { return ints_.empty() && floats_.empty(); }

    std::vector<std::pair<int, int>> calls;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
};

// Installs a scripted source for one test and puts a seeded one back afterwards.
class ScopedRandom {
public:
    explicit ScopedRandom(std::shared_ptr<ScriptedRandom> source) : source_(std::move(source)) {
        rt::Random::SetSource(source_);
    }
    // Installs a fresh source with seed 1, not whichever one was active before.
    ~ScopedRandom() { rt::Random::SetSource(std::make_shared<rt::SeededRandom>(1)); }
    ScriptedRandom& operator*() { return *source_; }
    ScriptedRandom* operator->() { return source_.get(); }

private:
    std::shared_ptr<ScriptedRandom> source_;
};
