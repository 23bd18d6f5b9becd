// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/render/camera.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// Fits the console, the keypad and the black bars to the screen's aspect ratio.
class CameraScaler : public rt::Component {
public:
    // A taller view leaves the console at this height and fills the rest with black bars.
    static constexpr float MAXHEIGHT = 18.0f;
    static constexpr float MINHEIGHT = 13.0f;
    // The console's upper edge; its lower edge lies the console's height below it.
    static constexpr float CENTEROFFSET = 5.0f;

    // Taken from this object in Started, not from scene data.
    rt::Camera* cameraComponent = nullptr;
    rt::SceneObject* quorvikBottom = nullptr;
    rt::SceneObject* quorvikButtonUI = nullptr;
    rt::SceneObject* ButtonTop = nullptr;
    rt::SceneObject* ButtonMiddle = nullptr;
    rt::SceneObject* ButtonBottom = nullptr;
    rt::SceneObject* Buttons = nullptr;
    rt::SceneObject* blackTop = nullptr;
    rt::SceneObject* blackBottom = nullptr;
    rt::SceneObject* blackLeft = nullptr;
    rt::SceneObject* blackRight = nullptr;
    // The ratio of the last layout, 0 until the first one.
    float aspect = 0;

    void Started() override;
    void Update(float deltaSeconds) override;
    // Needs the camera and all ten nodes to be set.
    void Rescale();

    static void Describe(rt::FieldSet<CameraScaler>& fields);
};
