// SPDX-License-Identifier: MIT
#include "game/combat/creature.h"

#include <algorithm>

#include "game/rules/spells/spell.h"

void Creature::Describe(rt::FieldSet<Creature>& fields) {
    Combatant::Describe(fields);
    fields.Add("creatureName", &Creature::creatureName)
        .Add("level", &Creature::level)
        .Add("armorClass", &Creature::armorClass)
        .Add("resistance", &Creature::resistance)
        .Add("hitModifier", &Creature::hitModifier)
        .Add("potency", &Creature::potency)
        .Add("bonus", &Creature::bonus)
        .Add("monster", &Creature::monster)
        .Add("abilities", &Creature::abilities);
}

int Creature::GetPotency() { return potency != -1 ? potency : level / 2 + bonus; }

int Creature::GetResistance() { return resistance + GetEffect(SpellEffect::Resistant) + bonus; }

int Creature::HitModifier() {
    return hitModifier + GetEffect(SpellEffect::Eagleeyed) - GetEffect(SpellEffect::Blinded);
}

int Creature::ArmorClass() {
    return armorClass + GetEffect(SpellEffect::Protected) - GetEffect(SpellEffect::Sluggish) + bonus;
}

bool Creature::HasAbility(Ability ability) {
    return std::find(abilities.begin(), abilities.end(), ability) != abilities.end();
}
