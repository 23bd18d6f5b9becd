// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/combat/combat_encounter.h"
#include "game/rules/rules_enums.h"
#include "game/world/tile_data.h"
#include "runtime/scene/enum_field.h"
#include "runtime/scene/field_traits.h"

// One row of a region's table of random fights: on which ground it applies (none: every ground
// without a row of its own), the chance per step out of 1001, the level of the fight and the
// monster groups it draws from.
struct RandomEncounter {
    TileData* tile = nullptr;
    int chance = 0;
    int level = 1;
    std::vector<Group> groups;

    template <class F>
    static void Members(F&& member) {
        member("tile", &RandomEncounter::tile);
        member("chance", &RandomEncounter::chance);
        member("level", &RandomEncounter::level);
        member("groups", &RandomEncounter::groups);
    }
};

namespace rt {
// A row is refused when its numbers leave their ranges or it names no group to draw monsters from.
template <>
struct FieldTraits<RandomEncounter> : RecordTraits<RandomEncounter> {
    static void Load(const nlohmann::json& j, RandomEncounter& v, LoadContext& c);
};

// A table is refused when it is empty: a place without fights says so with a row of chance 0. Each
// row's problems name it by its place in the table.
template <>
struct FieldTraits<std::vector<RandomEncounter>> {
    static std::string Name() { return "table of random encounters"; }
    static void Load(const nlohmann::json& j, std::vector<RandomEncounter>& v, LoadContext& c);
    static void Copy(const std::vector<RandomEncounter>& source, std::vector<RandomEncounter>& target,
                     CopyContext& c);
};
}  // namespace rt
