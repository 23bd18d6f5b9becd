// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/field_traits.h"

// A rectangle of the scene: minimum corner and size, written [x, y, width, height] in scene data.
struct SceneRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(const rt::Vec3& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

namespace rt {
template <>
struct FieldTraits<SceneRect> : PlainCopy<SceneRect> {
    static std::string Name() { return "rectangle"; }
    static void Load(const nlohmann::json& j, SceneRect& v, LoadContext& c) {
        if (!j.is_array() || j.size() != 4)
            return c.Error("expected [x, y, width, height], found " + JsonTypeName(j));
        for (const auto& number : j)
            if (!number.is_number()) return c.Error("expected numbers in [x, y, width, height]");
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    }
};
}  // namespace rt
