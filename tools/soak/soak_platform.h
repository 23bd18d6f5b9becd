// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "runtime/input/input.h"
#include "runtime/platform/platform.h"
#include "runtime/scene/scene.h"

// A window that is not there, with a keyboard the soak types on: keys queued before a frame go down
// and up within that frame, as the numeric keypad does when a player taps it.
class SoakPlatform final : public rt::Platform {
public:
    SoakPlatform(int width, int height) : width_(width), height_(height) {}

    void Queue(rt::Key key) { keys_.push_back(key); }

    bool PollEvents(rt::FrameInput& frame) override {
        for (rt::Key key : keys_) {
            frame.scene.GetInput().PressKey(key);
            frame.scene.GetInput().ReleaseKey(key);
        }
        keys_.clear();
        return true;
    }
    float Aspect() const override { return static_cast<float>(width_) / static_cast<float>(height_); }
    float PixelDensity(int, int) const override { return 1; }
    void Present(const rt::Image&) override {}
    float FrameSeconds() override { return 1.0f / 60.0f; }

private:
    int width_, height_;
    std::vector<rt::Key> keys_;
};
