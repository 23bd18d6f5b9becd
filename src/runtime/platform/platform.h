// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/graphics/image.h"
#include "runtime/input/pointer.h"
#include "runtime/render/renderer.h"

namespace rt {

class Mixer;
class Scene;

// What a platform hands its events to during one frame.
struct FrameInput {
    Scene& scene;
    PointerRouter& pointer;
    const FrameMapping& mapping;  // of the frame last presented, for turning pointer pixels into scene units
};

// A window (or none): it feeds input to the scene and shows the frames the runtime renders.
class Platform {
public:
    virtual ~Platform() = default;
    // Feeds this frame's keyboard and pointer events; returns false when the player closed the window.
    virtual bool PollEvents(FrameInput& input) = 0;
    // Width / height of the area the frame is shown in.
    virtual float Aspect() const = 0;
    // How many times finer than the base frame (baseWidth x baseHeight) to draw: the frame is drawn
    // at the size it is shown rather than scaled afterwards, so text and scanlines stay sharp.
    virtual float PixelDensity(int baseWidth, int baseHeight) const = 0;
    virtual void Present(const Image& frame) = 0;
    // Seconds since the last call; the headless platform runs on a fixed clock.
    virtual float FrameSeconds() = 0;
    // Plays the mixer on the platform's audio device, if it has one.
    virtual void AttachAudio(Mixer&) {}
    // A new size for the window, or fullscreen on or off, as a script asks (the player uses the window).
    virtual void ResizeWindow(int, int) {}
    virtual void ToggleFullscreen() {}
    // Tells the player something outside the game's own screens (where a screenshot went).
    virtual void Notify(const std::string& message);
};

}  // namespace rt
