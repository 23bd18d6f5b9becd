// SPDX-License-Identifier: MIT
#include "game/combat/combat_map.h"

#include <algorithm>

#include "game/world/map_manager.h"

void CombatMap::Describe(rt::FieldSet<CombatMap>& fields) {
    fields.Add("mapSprite", &CombatMap::mapSprite)
        .Add("walkable", &CombatMap::walkable)
        .Add("blockers", &CombatMap::blockers)
        .Add("playerPositions", &CombatMap::playerPositions)
        .Add("enemyPositions", &CombatMap::enemyPositions)
        .Add("defaultMap", &CombatMap::defaultMap);
}

// With several marked, the last to start wins.
void CombatMap::Started() {
    if (defaultMap) MapManager::defaultCombatMap = this;
}

// A later scene must not find a battlefield that is gone.
void CombatMap::Destroyed() {
    if (MapManager::defaultCombatMap == this) MapManager::defaultCombatMap = nullptr;
}

bool CombatMap::isWalkable(GridPos position) const {
    if (std::find(blockers.begin(), blockers.end(), position) != blockers.end()) return false;
    return walkable.Contains(position);
}

namespace {
bool LoadInts(const nlohmann::json& j, int* out, size_t count, const char* shape, rt::LoadContext& c) {
    if (!j.is_array() || j.size() != count) {
        c.Error(std::string("expected ") + shape + ", found " + rt::JsonTypeName(j));
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number_integer()) {
            c.Error(std::string("expected whole cells in ") + shape + ", found " + rt::JsonTypeName(j[i]));
            return false;
        }
    }
    for (size_t i = 0; i < count; ++i) rt::FieldTraits<int>::Load(j[i], out[i], c);
    return true;
}
}  // namespace

namespace rt {
void FieldTraits<GridPos>::Load(const nlohmann::json& j, GridPos& v, LoadContext& c) {
    int n[2] = {};
    if (LoadInts(j, n, 2, "[x, y]", c)) v = {n[0], n[1]};
}

void FieldTraits<GridRect>::Load(const nlohmann::json& j, GridRect& v, LoadContext& c) {
    int n[4] = {};
    if (LoadInts(j, n, 4, "[x, y, width, height]", c)) v = {n[0], n[1], n[2], n[3]};
}
}  // namespace rt
