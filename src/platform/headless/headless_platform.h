// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/platform/platform.h"

// No window: frames land in an offscreen picture, time runs at a fixed 60 frames per second.
class HeadlessPlatform final : public rt::Platform {
public:
    HeadlessPlatform(int width, int height);

    bool PollEvents(rt::FrameInput&) override { return true; }
    float Aspect() const override;
    float PixelDensity(int, int) const override { return 1; }
    void Present(const rt::Image& frame) override;
    float FrameSeconds() override { return 1.0f / 60.0f; }

    // The frame last presented; it stays owned by the app that drew it.
    const rt::Image* LastFrame() const { return lastFrame_; }
    void Resize(int width, int height);
    void ResizeWindow(int width, int height) override { Resize(width, height); }

private:
    int width_, height_;
    const rt::Image* lastFrame_ = nullptr;
};
