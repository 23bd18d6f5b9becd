// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"
#include "runtime/graphics/image.h"
#include "runtime/scene/transform.h"

namespace rt {

class Camera;
class Scene;
class SpriteRenderer;
class TextLabel;

// Where the camera's view lands in a frame of pixels.
struct FrameMapping {
    Vec2 cameraCentre;
    float pixelsPerUnit = 32;
    int width = 0, height = 0;

    Vec2 ToFrame(float worldX, float worldY) const {
        return {(worldX - cameraCentre.x) * pixelsPerUnit + width * 0.5f,
                (cameraCentre.y - worldY) * pixelsPerUnit + height * 0.5f};
    }
    Vec2 ToFrame(Vec2 world) const { return ToFrame(world.x, world.y); }
    Vec2 ToWorld(float frameX, float frameY) const {
        return {(frameX - width * 0.5f) / pixelsPerUnit + cameraCentre.x,
                cameraCentre.y - (frameY - height * 0.5f) / pixelsPerUnit};
    }
};

// Draws the visible scene through a camera into one RGBA frame: the same pixels on screen and in tests.
class Renderer {
public:
    // The frame's size for a camera at a pixel density: the camera's view height and aspect decide it.
    static void FrameSize(const Camera& camera, float pixelsPerUnit, int* width, int* height);
    static FrameMapping Mapping(const Camera& camera, float pixelsPerUnit, int width, int height);

    // Renders into `frame`, which keeps its size.
    void Render(Scene& scene, const Camera& camera, float pixelsPerUnit, Image& frame);

private:
    void DrawSprite(const SpriteRenderer& sprite, const Transform2D& world, const FrameMapping& mapping,
                    Image& frame, IntRect clip);
    void DrawText(const TextLabel& label, const Transform2D& world, const FrameMapping& mapping,
                  Image& frame);
};

}  // namespace rt
