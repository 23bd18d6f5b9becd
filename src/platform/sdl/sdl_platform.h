// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "runtime/platform/platform.h"

// A window on SDL2: presents frames scaled by whole numbers with black bars, and turns mouse, touch
// and keyboard into the runtime's input.
class SdlPlatform final : public rt::Platform {
public:
    static std::unique_ptr<SdlPlatform> Create(const std::string& title, int width, int height, std::string* error);
    ~SdlPlatform() override;

    bool PollEvents(rt::FrameInput& input) override;
    float Aspect() const override;
    int PixelDensity(int baseWidth, int baseHeight) const override;
    void Present(const rt::Image& frame) override;
    float FrameSeconds() override;
    void AttachAudio(rt::Mixer& mixer) override;

private:
    struct State;
    explicit SdlPlatform(std::unique_ptr<State> state);
    void ToggleFullscreen();
    bool ToFramePixel(int windowX, int windowY, rt::Vec2* frame) const;
    std::unique_ptr<State> state_;
};
