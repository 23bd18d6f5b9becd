// SPDX-License-Identifier: MIT
#include "game/combat/combat_encounter.h"

#include <algorithm>

#include "game/rules/items/item.h"
#include "game/world/map_manager.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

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

void CombatEncounter::Started() {
    if (!combatMap) combatMap = MapManager::defaultCombatMap;
}

std::vector<EnemyFixed> CombatEncounter::GetEnemies() {
    std::vector<EnemyFixed> enemies;
    if (!combatMap) combatMap = MapManager::defaultCombatMap;
    enemies.insert(enemies.end(), enemiesFixed.begin(), enemiesFixed.end());
    for (const EnemyRandom& group : enemiesRandom) Scatter(group, enemies);
    return enemies;
}

void CombatEncounter::Scatter(const EnemyRandom& group, std::vector<EnemyFixed>& enemies) const {
    for (int n = 0; n < group.amount; ++n) {
        // Drawing again on a full rectangle would never end; an authoring mistake, so say where.
        if (!HasFreeCell(group, enemies)) {
            rt::Log::Error(Object().Path() + ": no free cell left for a random group; " +
                           std::to_string(group.amount - n) + " left out");
            return;
        }
        GridPos cell;
        do {
            cell.x = rt::Random::Range(group.minPos.x, group.maxPos.x + 1);
            cell.y = rt::Random::Range(group.minPos.y, group.maxPos.y + 1);
        } while (!IsFree(cell, enemies));
        enemies.emplace_back(cell, group.creature, group.bonus);
    }
}

bool CombatEncounter::IsFree(GridPos cell, const std::vector<EnemyFixed>& enemies) const {
    const bool taken = std::any_of(enemies.begin(), enemies.end(),
                                   [&](const EnemyFixed& enemy) { return enemy.position == cell; });
    return !taken && (!combatMap || combatMap->isWalkable(cell));
}

bool CombatEncounter::HasFreeCell(const EnemyRandom& group, const std::vector<EnemyFixed>& enemies) const {
    for (int x = group.minPos.x; x <= group.maxPos.x; ++x)
        for (int y = group.minPos.y; y <= group.maxPos.y; ++y)
            if (IsFree({x, y}, enemies)) return true;
    return false;
}
