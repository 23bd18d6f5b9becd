// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/combat/combat_map.h"
#include "game/rules/rules_enums.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/tile_fields.h"

namespace rt {
struct Tile;
}

// What one kind of map tile is: land or water, its picture in the vignette window, its colour on
// the overview map and the battlefield of a fight on it. A tile is described by the first record that lists
// it.
class TileData : public rt::Component {
public:
    std::vector<const rt::Tile*> tiles;
    rt::SpriteRef vignette;
    bool isLand = false;
    bool isWater = false;
    C64Color mapColor = C64Color::black;
    CombatMap* combatMap = nullptr;  // none: the fight takes the region's or the default battlefield

    bool Describes(const rt::Tile* tile) const;

    static void Describe(rt::FieldSet<TileData>& fields) {
        fields.Add("tiles", &TileData::tiles)
            .Add("vignette", &TileData::vignette)
            .Add("isLand", &TileData::isLand)
            .Add("isWater", &TileData::isWater)
            .Add("mapColor", &TileData::mapColor)
            .Add("combatMap", &TileData::combatMap);
    }
};
