// SPDX-License-Identifier: MIT
#pragma once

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
    // Frame pixels per art pixel: bigger windows get finer frames so that shrunken text stays legible.
    virtual int PixelDensity(int baseWidth, int baseHeight) const = 0;
    virtual void Present(const Image& frame) = 0;
    // Seconds since the last call; the headless platform runs on a fixed clock.
    virtual float FrameSeconds() = 0;
    // Plays the mixer on the platform's audio device, if it has one.
    virtual void AttachAudio(Mixer&) {}
};

}  // namespace rt
