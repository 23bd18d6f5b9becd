// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/rules_enums.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Creature;

// The monster catalogue: every creature template below this object, inactive ones included, in scene
// order. Random fights pick templates by level and group, the bestiary by name.
class CreatureManager : public rt::Component {
public:
    inline static std::vector<Creature*> creatures;

    void Created() override;
    void Started() override;

    // Templates of that level sharing a group with groups, in catalogue order; none for absent groups.
    static std::vector<Creature*> GetCreatures(int level, const std::vector<Group>* groups);
    static std::vector<Creature*> GetCreatures(int level, const std::vector<Group>& groups) {
        return GetCreatures(level, &groups);
    }
    // The first template of that exact name, or none.
    static Creature* GetCreature(const std::string& name);
    // The template a fighting copy was made from (by its name), or none.
    static Creature* GetCreature(const Creature* creature);

    static void Describe(rt::FieldSet<CreatureManager>&) {}
};
