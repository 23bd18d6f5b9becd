// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/render/sprite.h"
#include "runtime/scene/field_traits.h"

namespace rt {

// A picture field: "file.png", or {"file": ..., "rect": [x, y, w, h], "pivot": [px, py], "ppu": n}.
template <>
struct FieldTraits<SpriteRef> : PlainCopy<SpriteRef> {
    static std::string Name() { return "picture"; }
    static void Load(const nlohmann::json& j, SpriteRef& v, LoadContext& c);
};

}  // namespace rt
