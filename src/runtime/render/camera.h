// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

namespace rt {

// An orthographic camera looking down the z axis from its object's position.
class Camera : public Component {
public:
    float orthographicSize = 8;   // half the height of the view, in scene units
    float aspect = 9.0f / 16.0f;  // width / height; the platform sets it from the window
    Color background{0, 0, 0, 1};

    static void Describe(FieldSet<Camera>& fields) {
        fields.Add("orthographicSize", &Camera::orthographicSize, {0.5, 1'000})
            .Add("background", &Camera::background);
    }
};

}  // namespace rt
