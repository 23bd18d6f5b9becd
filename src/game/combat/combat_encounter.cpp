// SPDX-License-Identifier: MIT
#include "game/combat/combat_encounter.h"

#include <algorithm>
#include <string>

#include "game/rules/items/item.h"
#include "game/world/map_manager.h"
#include "runtime/core/errors.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

// Turns an authored fight into a concrete list of monsters and their cells. Describe names the
// fields that scene data can set, Started refuses fixed monsters on unwalkable cells, and
// GetEnemies builds the list with the fixed monsters first and the random groups after them.
// Scatter adds each monster it places to the same list its helpers test against, so a drawn cell
// is never one already taken.
void CombatEncounter::Describe(rt::FieldSet<CombatEncounter>& fields) {
    fields.Add("enemiesFixed", &CombatEncounter::enemiesFixed)
        .Add("enemiesRandom", &CombatEncounter::enemiesRandom)
        .Add("combatMap", &CombatEncounter::combatMap)
        .Add("combatVignete", &CombatEncounter::combatVignete)
        .Add("playerGoesFirst", &CombatEncounter::playerGoesFirst)
        .Add("gold", &CombatEncounter::gold)
        .Add("items", &CombatEncounter::items)
        .Add("won", &CombatEncounter::won)
        .Add("lost", &CombatEncounter::lost);
}

// A monster written onto a wall of its own battlefield would stand where nobody can reach it.
void CombatEncounter::Started() {
    // Only a battlefield named by the encounter is checked; the default one is filled in
    // afterwards.
    if (combatMap)
        for (const EnemyFixed& enemy : enemiesFixed)
            if (!combatMap->isWalkable(enemy.position))
                throw rt::AuthoringError("Monster cell [" + std::to_string(enemy.position.x) + ", " +
                                         std::to_string(enemy.position.y) +
                                         "] is not walkable on battlefield " + combatMap->Object().Name() +
                                         " in " + Object().Path());
    if (!combatMap) combatMap = MapManager::defaultCombatMap;
}

GridRect EnemyRandom::Area() const {
    // Corners (4, 5) and (1, 3) give left 1, bottom 3, width 4 and height 3; the 1 added counts
    // the far corner's own cell.
    const int left = std::min(minPos.x, maxPos.x), bottom = std::min(minPos.y, maxPos.y);
    return {left, bottom, std::max(minPos.x, maxPos.x) - left + 1, std::max(minPos.y, maxPos.y) - bottom + 1};
}

std::vector<EnemyFixed> CombatEncounter::GetEnemies() {
    std::vector<EnemyFixed> enemies;
    // The default battlefield may have registered itself only after this encounter started, so the
    // fallback is tried again.
    if (!combatMap) combatMap = MapManager::defaultCombatMap;
    enemies.insert(enemies.end(), enemiesFixed.begin(), enemiesFixed.end());
    for (const EnemyRandom& group : enemiesRandom) Scatter(group, enemies);
    return enemies;
}

void CombatEncounter::Scatter(const EnemyRandom& group, std::vector<EnemyFixed>& enemies) const {
    const GridRect area = group.Area();
    for (int n = 0; n < group.amount; ++n) {
        // Drawing again on a full rectangle would never end; an authoring mistake, so say where.
        if (!HasFreeCell(area, enemies)) {
            // With an amount of 5 and 3 already placed, n is 3 and 2 are reported. Only this group
            // is cut short; GetEnemies still goes on to the next.
            rt::Log::Error(Object().Path() + ": no free cell left for a random group; " +
                           std::to_string(group.amount - n) + " left out");
            return;
        }
        GridPos cell;
        do {
            cell.x = rt::Random::Range(area.x, area.x + area.width);
            cell.y = rt::Random::Range(area.y, area.y + area.height);
        } while (!IsFree(cell, enemies));
        enemies.emplace_back(cell, group.creature, group.bonus);
    }
}

bool CombatEncounter::IsFree(GridPos cell, const std::vector<EnemyFixed>& enemies) const {
    const bool taken = std::any_of(enemies.begin(), enemies.end(),
                                   [&](const EnemyFixed& enemy) { return enemy.position == cell; });
    // With no battlefield at all, not even a default, only the other monsters block a cell.
    return !taken && (!combatMap || combatMap->isWalkable(cell));
}

bool CombatEncounter::HasFreeCell(const GridRect& area, const std::vector<EnemyFixed>& enemies) const {
    for (int x = area.x; x < area.x + area.width; ++x)
        for (int y = area.y; y < area.y + area.height; ++y)
            if (IsFree({x, y}, enemies)) return true;
    return false;
}
