// SPDX-License-Identifier: MIT
#include "game/console/camera_scaler.h"

#include <algorithm>

#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

// Fits a console nine units wide to the screen by setting the camera's view height and then moving
// and scaling the scene nodes around it. Started checks that the nodes and the camera exist and
// lays everything out once; Update repeats the layout when the camera's aspect ratio differs from
// the stored one. Rescale relies on those checks and tests no pointer itself.
void CameraScaler::Describe(rt::FieldSet<CameraScaler>& fields) {
    using C = CameraScaler;
    fields.Add("quorvikBottom", &C::quorvikBottom)
        .Add("quorvikButtonUI", &C::quorvikButtonUI)
        .Add("ButtonTop", &C::ButtonTop)
        .Add("ButtonMiddle", &C::ButtonMiddle)
        .Add("ButtonBottom", &C::ButtonBottom)
        .Add("Buttons", &C::Buttons)
        .Add("blackTop", &C::blackTop)
        .Add("blackBottom", &C::blackBottom)
        .Add("blackLeft", &C::blackLeft)
        .Add("blackRight", &C::blackRight);
}

void CameraScaler::Started() {
    cameraComponent = Object().GetComponent<rt::Camera>();
    for (rt::SceneObject* node : {quorvikBottom, quorvikButtonUI, ButtonTop, ButtonMiddle, ButtonBottom, Buttons,
                                  blackTop, blackBottom, blackLeft, blackRight})
        if (!node) throw rt::AuthoringError("Missing console node in camera scaler " + Object().Name());
    if (!cameraComponent) throw rt::AuthoringError("No camera in " + Object().Name());
    Rescale();
}

void CameraScaler::Update(float) {
    if (cameraComponent && cameraComponent->aspect != aspect) Rescale();
}

void CameraScaler::Rescale() {
    const float r = cameraComponent->aspect;
    // Nine units of width divided by width over height give the visible height: a ratio of 0.5
    // gives 18. The orthographic size is half of that.
    float a = 9.0f / r;
    aspect = r;
    cameraComponent->orthographicSize = a / 2;

    float b = std::min(a, MAXHEIGHT);
    if (b < MINHEIGHT) {
        // Too wide a screen: the view stays 13 units tall and grows sideways.
        cameraComponent->orthographicSize = 6.5f;
        a = b = 13.0f;
    }

    quorvikBottom->localPosition.y = CENTEROFFSET - b;
    blackBottom->localPosition = {quorvikBottom->localPosition.x, CENTEROFFSET - b, quorvikBottom->localPosition.z};
    Object().localPosition.y = CENTEROFFSET - b / 2;
    blackRight->localPosition = {4.5f, CENTEROFFSET - b / 2, 5};
    blackLeft->localPosition = {-4.5f, CENTEROFFSET - b / 2, 5};

    // At b = 16 this is exactly 1, so both branches below give the same layout and the keypad does
    // not jump between them.
    const float d = (b - 10) / 6;
    quorvikButtonUI->localScale.y = d;
    if (b >= 16) {
        ButtonTop->localPosition.y = -d;
        ButtonMiddle->localPosition.y = -3 * d;
        ButtonBottom->localPosition.y = -5 * d;
        Buttons->localScale = {1, 1, 1};
    } else {
        ButtonTop->localPosition = {0, -1, 1};
        ButtonMiddle->localPosition = {0, -3, 1};
        ButtonBottom->localPosition = {0, -5, 1};
        Buttons->localScale = {d, d, Buttons->localScale.z};
    }

    const float zTop = blackTop->localScale.z;
    // At a ratio of 0.45 the view is 20 units tall and the console 18, so each bar gets 1; up to
    // 18 they have no height.
    blackTop->localScale = {a * r, (a - b) / 2, zTop};
    blackBottom->localScale = {a * r, (a - b) / 2, zTop};
    const float zSide = blackLeft->localScale.z;
    // At a ratio of 1 the view is 13 by 13, leaving 2 units on each side.
    blackLeft->localScale = {a, (a * r - 9) / 2, zSide};
    blackRight->localScale = {a, (a * r - 9) / 2, zSide};
}
