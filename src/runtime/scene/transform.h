// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"

namespace rt {

// A 2D affine map restricted to scales and quarter turns, with z carried along.
struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float tx = 0, ty = 0, tz = 0;

    static Transform2D Local(const Vec3& position, const Vec3& scale, int quarterTurns);
    Transform2D Then(const Transform2D& child) const;  // this ∘ child
    Vec2 Apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Vec3 Origin() const { return {tx, ty, tz}; }
    float ScaleX() const;  // length of the image of the unit x vector
    float ScaleY() const;
};

}  // namespace rt
