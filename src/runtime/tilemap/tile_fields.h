// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/scene/field_traits.h"

namespace rt {

struct Tile;

// A tile field names a tile of the scene's TileLibrary: "grass", "world/grass" or "world/#12".
template <>
struct FieldTraits<const Tile*> : PlainCopy<const Tile*> {
    static constexpr bool kReference = true;
    static std::string Name() { return "tile"; }
    static void Load(const nlohmann::json& j, const Tile*& v, LoadContext& c);
};

}  // namespace rt
