// SPDX-License-Identifier: MIT
#include "game/rules/spells/spell_summon_random_creature.h"

#include "game/combat/creature.h"
#include "game/rules/spells/spell_texts.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

// Draws a random creature from a directory in the scene and leaves it in the inherited creature
// field. Setting the type here overrides whatever the scene data gave, so the base Cast takes its
// summon branch.
void SpellSummonRandomCreature::Started() {
    type = SpellType::Summon;
    ChooseCreature();
}

void SpellSummonRandomCreature::ChooseCreature() {
    if (!CreatureDirectory) return;
    std::vector<Creature*> candidates;
    for (auto& child : CreatureDirectory->Children()) {
        auto found = child->GetComponentsInChildren<Creature>(false);
        candidates.insert(candidates.end(), found.begin(), found.end());
    }
    // The size is passed as the upper argument, so the index is valid only while Range excludes
    // that bound.
    if (!candidates.empty()) creature = candidates[rt::Random::Range(0, static_cast<int>(candidates.size()))];
}

bool SpellSummonRandomCreature::Cast(Combatant* caster, Combatant* target, Item* item, bool free,
                                     int drainAmount, bool noSaves) {
    // The draw comes before the base cast checks the cost, so even a refused cast may change the
    // creature.
    ChooseCreature();
    return Spell::Cast(caster, target, item, free, drainAmount, noSaves);
}

std::string SpellSummonRandomCreature::GetShortDescription(Combatant*, Item*, bool indented, bool) {
    return SpellTexts::Line(indented, TextContainer::SpellInfoSummons + randomCreatureText) +
           SpellTexts::FastLine(*this, indented);
}
