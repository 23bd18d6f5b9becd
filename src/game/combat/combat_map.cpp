// SPDX-License-Identifier: MIT
#include "game/combat/combat_map.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/world/map_manager.h"
#include "runtime/core/errors.h"

void CombatMap::Describe(rt::FieldSet<CombatMap>& fields) {
    fields.Add("mapSprite", &CombatMap::mapSprite)
        .Add("walkable", &CombatMap::walkable)
        .Add("blockers", &CombatMap::blockers)
        .Add("playerPositions", &CombatMap::playerPositions)
        .Add("enemyPositions", &CombatMap::enemyPositions)
        .Add("defaultMap", &CombatMap::defaultMap);
}

namespace {
// A start cell for each place of the party's formation.
constexpr size_t kFormationPlaces = 6;

// The lowest and the highest cell of a rectangle that holds at least one.
std::pair<GridPos, GridPos> Corners(const GridRect& r) {
    const long long x0 = r.x, x1 = static_cast<long long>(r.x) + r.width;
    const long long y0 = r.y, y1 = static_cast<long long>(r.y) + r.height;
    return {{static_cast<int>(std::min(x0, x1)), static_cast<int>(std::min(y0, y1))},
            {static_cast<int>(std::max(x0, x1) - 1), static_cast<int>(std::max(y0, y1) - 1)}};
}

std::string CellText(GridPos cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

// A party member starting inside a wall, or monsters with no cell to appear on, would strand the fight.
void CheckLayout(const CombatMap& map) {
    const std::string where = " on battlefield " + map.Object().Name();
    const std::vector<GridPos>& starts = map.playerPositions;
    if (starts.size() < kFormationPlaces)
        throw rt::AuthoringError("Fewer than " + std::to_string(kFormationPlaces) + " party start cells" +
                                 where);
    for (GridPos cell : starts) {
        if (!map.isWalkable(cell))
            throw rt::AuthoringError("Party start cell " + CellText(cell) + " is not walkable" + where);
        if (std::count(starts.begin(), starts.end(), cell) > 1)
            throw rt::AuthoringError("Two party start cells share " + CellText(cell) + where);
    }
    const GridRect& monsters = map.enemyPositions;
    if (monsters.width == 0 || monsters.height == 0) throw rt::AuthoringError("No monster cells" + where);
    // Both rectangles are whole, so the monsters' lies inside the walkable one when its corners do.
    const auto [low, high] = Corners(monsters);
    for (GridPos corner : {low, high})
        if (!map.walkable.Contains(corner))
            throw rt::AuthoringError("Monster cell " + CellText(corner) + " is not walkable" + where);
    for (GridPos blocker : map.blockers)
        if (monsters.Contains(blocker))
            throw rt::AuthoringError("Monster cell " + CellText(blocker) + " is not walkable" + where);
}
}  // namespace

// A battlefield that would strand a fight is refused when the scene starts. With several marked
// default, the last to start wins.
void CombatMap::Started() {
    CheckLayout(*this);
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
