// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/combat/combat_grid.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/scene/field_traits.h"

// A battlefield: its picture, the cells one may stand on, where the party lines up (by formation
// slot) and where monsters may appear.
class CombatMap : public rt::Component {
public:
    rt::SpriteRef mapSprite;
    GridRect walkable{0, 0, 7, 7};
    std::vector<GridPos> blockers;
    std::vector<GridPos> playerPositions{{2, 1}, {3, 1}, {4, 1}, {2, 0}, {3, 0}, {4, 0}};
    GridRect enemyPositions{0, 3, 7, 4};
    bool defaultMap = false;

    // Checks the layout, then registers the default battlefield, which serves every fight that names none.
    void Started() override;
    void Destroyed() override;

    bool isWalkable(GridPos position) const;

    static void Describe(rt::FieldSet<CombatMap>& fields);
};

namespace rt {
// Cells are written [x, y], rectangles [x, y, width, height], in whole cells.
template <>
struct FieldTraits<GridPos> : PlainCopy<GridPos> {
    static std::string Name() { return "cell"; }
    static void Load(const nlohmann::json& j, GridPos& v, LoadContext& c);
};
template <>
struct FieldTraits<GridRect> : PlainCopy<GridRect> {
    static std::string Name() { return "cell rectangle"; }
    static void Load(const nlohmann::json& j, GridRect& v, LoadContext& c);
};
}  // namespace rt
