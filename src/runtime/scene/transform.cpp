// SPDX-License-Identifier: MIT
#include "runtime/scene/transform.h"

namespace rt {

// Builds and chains the transforms that place scene objects. Local scales first, then turns, then
// moves, taking sines and cosines from whole-number tables so that turns stay exact; Then applies
// the child's map first and this one after it.
Transform2D Transform2D::Local(const Vec3& position, const Vec3& scale, int quarterTurns) {
    static constexpr int kCos[4] = {1, 0, -1, 0};
    static constexpr int kSin[4] = {0, 1, 0, -1};
    // % keeps the sign of its left side, so -1 stays -1, becomes 3 with the 4 added, and indexes
    // the tables validly.
    const int q = ((quarterTurns % 4) + 4) % 4;
    Transform2D t;
    t.a = kCos[q] * scale.x;
    t.b = kSin[q] * scale.x;
    t.c = -kSin[q] * scale.y;
    t.d = kCos[q] * scale.y;
    t.tx = position.x;
    t.ty = position.y;
    t.tz = position.z;
    return t;
}

Transform2D Transform2D::Then(const Transform2D& child) const {
    Transform2D r;
    r.a = a * child.a + c * child.b;
    r.b = b * child.a + d * child.b;
    r.c = a * child.c + c * child.d;
    r.d = b * child.c + d * child.d;
    r.tx = a * child.tx + c * child.ty + tx;
    r.ty = b * child.tx + d * child.ty + ty;
    // Depth is only added up; no scale touches it.
    r.tz = tz + child.tz;
    return r;
}

float Transform2D::ScaleX() const { return std::sqrt(a * a + b * b); }
float Transform2D::ScaleY() const { return std::sqrt(c * c + d * d); }

}  // namespace rt
