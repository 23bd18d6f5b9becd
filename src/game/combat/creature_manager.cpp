// SPDX-License-Identifier: MIT
#include "game/combat/creature_manager.h"

#include <algorithm>

#include "game/combat/creature.h"
#include "game/persistence/save_manager.h"
#include "runtime/scene/scene_object.h"

// Collects the creature templates below this object into one static list and answers lookups over
// it by level and group or by name. Created has to run first, since the list is empty until then
// and the lookups find nothing.
void CreatureManager::Created() { creatures = Object().GetComponentsInChildren<Creature>(true); }

// The bestiary names catalogue creatures, so it is read once the catalogue is complete.
void CreatureManager::Started() { SaveManager::LoadBestiary(); }

std::vector<Creature*> CreatureManager::GetCreatures(int level, const std::vector<Group>* groups) {
    std::vector<Creature*> found;
    if (!groups) return found;
    for (Creature* creature : creatures) {
        if (creature->level != level) continue;
        const auto& own = creature->groups;
        // One shared group is enough, and a creature sharing several is still added only once.
        if (std::any_of(own.begin(), own.end(), [&](Group g) {
                return std::find(groups->begin(), groups->end(), g) != groups->end();
            }))
            found.push_back(creature);
    }
    return found;
}

Creature* CreatureManager::GetCreature(const std::string& name) {
    for (Creature* creature : creatures)
        if (creature->creatureName == name) return creature;
    return nullptr;
}

Creature* CreatureManager::GetCreature(const Creature* creature) {
    // The result is the catalogue's own entry, not the creature passed in, unless that is the
    // entry itself.
    return creature ? GetCreature(creature->creatureName) : nullptr;
}
