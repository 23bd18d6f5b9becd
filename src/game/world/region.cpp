// SPDX-License-Identifier: MIT
#include "game/world/region.h"

#include <algorithm>

#include "game/combat/combat_encounter.h"
#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/util.h"
#include "game/rules/items/item.h"
#include "game/rules/rounding.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace {
// Decides whether a step leads to a random fight and makes up that fight. CheckRandomEncounter
// finds the row for the ground and rolls its chance; GetRandomEncounter writes scenery, monster
// groups and loot into the one CombatEncounter that Created found. The order inside it matters:
// the groups take their area from the battlefield, and the loot is rolled for each monster in the
// groups. A new roll overwrites the last fight, so two cannot be held at once.
constexpr int kChanceMax = 1000;
constexpr int kHighestSoftenedLevel = 9;
constexpr int kMostGroups = 3;
constexpr int kPlayerFirstPercent = 75;
}  // namespace

// Regions below the same parent can end up with the same encounter, and then a roll by one
// replaces the fight of the other.
void Region::Created() {
    combatEncounter = nullptr;
    for (rt::SceneObject* at = &Object(); at && !combatEncounter; at = at->Parent())
        combatEncounter = at->GetComponent<CombatEncounter>();
}

// A region without a table would go quiet unnoticed, and one without an encounter could never fight.
void Region::Started() {
    if (randomEncounters.empty()) throw rt::AuthoringError("No random encounters in " + Object().Name());
    if (!combatEncounter) throw rt::AuthoringError("No combat encounter mapped to " + Object().Name());
}

// Two passes let a row for this very tile win even when a catch-all row stands before it. Among
// several matching rows the first counts.
const RandomEncounter* Region::GetEntry(const std::vector<RandomEncounter>& table, const TileData* tile) {
    for (const RandomEncounter& entry : table)
        if (entry.tile == tile) return &entry;
    for (const RandomEncounter& entry : table)
        if (!entry.tile) return &entry;
    return nullptr;
}

// For a party 4 levels above the row, 4 - 1.5 = 2.5 rounds half to even to 2, so a chance of 100
// becomes 50. The floor of 1 keeps the full chance for a party that is not far ahead and keeps the
// divisor from reaching zero. Rows above level 9 are not softened.
int Region::SoftenedChance(const RandomEncounter& entry) {
    if (entry.level > kHighestSoftenedLevel || !Party::instance) return entry.chance;
    const float over = static_cast<float>(Party::instance->GatAverageCharacterLevel() - entry.level) - 1.5f;
    return entry.chance / RoundHalfEven(std::max(over, 1.0f));
}

bool Region::CheckRandomEncounter(TileData* tile, const std::vector<RandomEncounter>* encounters) {
    const RandomEncounter* entry = GetEntry(encounters ? *encounters : randomEncounters, tile);
    // Chance 0 is turned away before the roll, so a peaceful row cannot come up however the roll
    // treats a chance of 0.
    if (!entry || entry->chance == 0) return false;
    return Util::RandomChance(SoftenedChance(*entry), kChanceMax);
}

CombatEncounter* Region::GetRandomEncounter(TileData* tile, const std::vector<RandomEncounter>* encounters) {
    if (!tile || !combatEncounter) return nullptr;
    const RandomEncounter* entry = GetEntry(encounters ? *encounters : randomEncounters, tile);
    if (!entry) return nullptr;
    CombatEncounter& fight = *combatEncounter;
    // The region's own picture and battlefield win over the ground's; nothing of the last fight stays.
    fight.combatVignete = regionTile ? regionTile->vignette : nullptr;
    if (!fight.combatVignete) fight.combatVignete = tile->vignette;
    fight.combatMap = regionTile ? regionTile->combatMap : nullptr;
    if (!fight.combatMap) fight.combatMap = tile->combatMap;
    // The last fallback for the battlefield, which has to be settled before RollGroup reads its
    // enemy positions.
    if (!fight.combatMap) fight.combatMap = MapManager::defaultCombatMap;
    fight.enemiesFixed.clear();
    fight.enemiesRandom.clear();
    // Range leaves out its upper bound, so this gives one to three groups.
    const int groups = rt::Random::Range(1, kMostGroups + 1);
    for (int i = 0; i < groups; ++i) fight.enemiesRandom.push_back(RollGroup(entry->level, entry->groups));
    // Runs even when every group stayed empty, so the last fight's items and gold are cleared in
    // that case too.
    RollLoot(entry->level);
    const bool anyone = std::any_of(fight.enemiesRandom.begin(), fight.enemiesRandom.end(),
                                    [](const EnemyRandom& group) { return group.creature != nullptr; });
    if (!anyone) return nullptr;
    fight.playerGoesFirst = rt::Random::Range(0, 100) < kPlayerFirstPercent;
    return &fight;
}

// Looks further down the levels until some monster of the groups turns up; a group may stay empty.
EnemyRandom Region::RollGroup(int level, const std::vector<Group>& groups) const {
    EnemyRandom group;
    int near = DataManager::GetLevelNear(level);
    // The search goes down one level at a time and tries level 0 last: starting from 3 it asks for
    // 3, 2, 1 and 0.
    std::vector<Creature*> candidates = CreatureManager::GetCreatures(near, groups);
    while (candidates.empty() && near >= 1) candidates = CreatureManager::GetCreatures(--near, groups);
    if (candidates.empty()) return group;
    Creature* creature = candidates[rt::Random::Range(0, static_cast<int>(candidates.size()))];
    const int most = GetCreatureQuantity(creature->level, level);
    int bound = most + 1;
    if (creature->limited > 0 && creature->limited <= most + 1) bound = creature->limited;
    group.creature = creature;
    // The bound itself is left out of the roll: with most = 4 and no limit it is 5, and the amount
    // is 1 to 4. A bound of 1 would leave nothing to roll, so the amount is then set to 1
    // directly.
    group.amount = bound <= 1 ? 1 : rt::Random::Range(1, bound);
    if (group.amount > 2 && creature->CanSummon()) group.amount = 2;
    const GridRect area =
        combatEncounter->combatMap ? combatEncounter->combatMap->enemyPositions : GridRect{};
    // Sorting the corners allows a rectangle with a negative width or height, and the -1 makes
    // maxPos the last cell inside. With x = 4 and width = -3, the cells run from 1 to 3.
    group.minPos = {std::min(area.x, area.x + area.width), std::min(area.y, area.y + area.height)};
    group.maxPos = {std::max(area.x, area.x + area.width) - 1, std::max(area.y, area.y + area.height) - 1};
    return group;
}

// Gives the most a group may hold, not its size, which RollGroup rolls afterwards. The weaker the
// monster is for the map, the higher this goes: 3 to 9 at three or more levels below, 1 to 3 at
// the same level, and a stronger monster comes alone.
int Region::GetCreatureQuantity(int creatureLevel, int mapLevel) {
    const int d = creatureLevel - mapLevel;
    if (d <= -3) return rt::Random::Range(3, 10);
    if (d == -2) return rt::Random::Range(2, 6);
    if (d == -1) return rt::Random::Range(1, 5);
    if (d == 0) return rt::Random::Range(1, 4);
    return 1;
}

int Region::GoldBound(int creatureLevel) {
    float factor = 2.0f;
    for (int j = 0; j < creatureLevel; ++j) factor *= j < 3 ? 1.8f : j < 10 ? 1.4f : 1.1f;
    return RoundHalfEven(factor);
}

void Region::RollLoot(int level) {
    ClearLoot();
    CombatEncounter& fight = *combatEncounter;
    fight.gold = 0;
    const size_t mostItems = static_cast<size_t>(std::max(DataManager::maximumItemsPerLoot, 0));
    for (const EnemyRandom& group : fight.enemiesRandom) {
        if (!group.creature) continue;
        const int c = group.creature->level;
        // The level is held to 1 to 10 and turned into an index of 0 to 9, so a level 14 monster
        // uses index 9.
        const int chance = DataManager::treasureChance[static_cast<size_t>(std::max(std::min(c, 10), 1) - 1)];
        for (int n = 0; n < group.amount; ++n) {
            fight.gold += rt::Random::Range(0, GoldBound(c));
            if (!Util::RandomChance(chance, kChanceMax)) continue;
            Item* item = ItemManager::GetRandomItem(c, level, group.creature->groups);
            if (!item) continue;
            // A legendary item may turn up once in a fight's loot; the comparison goes by
            // itemName, as each roll has its own object.
            const bool twice =
                item->legendary && std::any_of(fight.items.begin(), fight.items.end(),
                                               [&](Item* i) { return i->itemName == item->itemName; });
            if (twice || fight.items.size() > mostItems) {
                // The item never reaches fight.items, so ClearLoot would not find it later; it has
                // to be destroyed here or it would stay in the scene.
                GetScene().Destroy(item->Object());
                continue;
            }
            fight.items.push_back(item);
        }
    }
}

// The last roll's items are copies of this region's own; prototypes written into the encounter stay.
void Region::ClearLoot() {
    for (Item* item : combatEncounter->items)
        if (item && !ItemManager::IsPrototype(item)) GetScene().Destroy(item->Object());
    combatEncounter->items.clear();
}
