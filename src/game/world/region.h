// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/world/random_encounter.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class CombatEncounter;
class Creature;
class TileData;

// A stretch of the world marked by its own tile on the region layer, with its table of random fights
// by ground. A roll that comes up fills the region's one combat encounter with a fight of its own.
class Region : public rt::Component {
public:
    TileData* regionTile = nullptr;
    std::vector<RandomEncounter> randomEncounters;
    // Found at start-up on this object or its nearest ancestor that has one; every fight of the region
    // writes over it.
    CombatEncounter* combatEncounter = nullptr;

    void Created() override;
    void Started() override;

    // Does a fight happen on this step? `encounters` stands in for the region's own table.
    virtual bool CheckRandomEncounter(TileData* tile, const std::vector<RandomEncounter>* encounters);
    // Fills the region's combat encounter with a fight on this ground, or gives none.
    virtual CombatEncounter* GetRandomEncounter(TileData* tile,
                                                const std::vector<RandomEncounter>* encounters);

    // The row for a ground: its own, else the catch-all row; none without either.
    static const RandomEncounter* GetEntry(const std::vector<RandomEncounter>& table, const TileData* tile);
    // The upper bound of each monster's gold, by its level.
    static int GoldBound(int creatureLevel);

    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        fields.Add("regionTile", &Region::regionTile).Add("randomEncounters", &Region::randomEncounters);
    }

private:
    static int GetCreatureQuantity(int creatureLevel, int mapLevel);
    // The chance of a row, divided down for a party that has outgrown it.
    static int SoftenedChance(const RandomEncounter& entry);
    EnemyRandom RollGroup(int level, const std::vector<Group>& groups) const;
    void RollLoot(int level);
    void ClearLoot();
};
