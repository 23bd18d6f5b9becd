// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/combat/creature.h"
#include "game/rules/rules_enums.h"
#include "game/rules/rules_ranges.h"
#include "game/ui/window_sources.h"
#include "game/views/view_interfaces.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Item;

// One castable effect, authored in the scene.
class Spell : public rt::Component, public IInfoObject, public IWindowSpell {
public:
    std::string spellName;
    int level = 0;
    int spellPoints = 0;
    int minAmount = 0;
    int maxAmount = 0;
    SpellType type = SpellType::Heal;
    SpellTarget target = SpellTarget::Touch;
    SpellEffect effect = SpellEffect::Protected;
    int modifyAmount = 0;
    Creature* creature = nullptr;
    rt::SpriteRef sprite;
    bool isFast = false;
    int value = 0;

    std::string SpellName() override { return spellName; }
    int SpellPoints() override { return spellPoints; }
    SpellType SpellKind() override { return type; }
    bool CanBeCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                   bool combat) override {
        return CanBeCast(isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, combat, false, nullptr);
    }
    std::string GetLabel() override { return spellName; }
    std::string GetLongLabel() override { return spellName; }
    std::string GetDescription(Combatant* combatant, Item* item) override;
    rt::SpriteRef GetIcon() override;
    virtual bool IsFriendly();
    virtual bool CanBeCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                           bool combat, bool enraged, Item* item);
    virtual bool Cast(Combatant* caster, Combatant* target, Item* item, bool free, int drainAmount,
                      bool noSaves);
    virtual std::string GetShortDescription(Combatant* combatant, Item* item, bool indented,
                                            bool targetVisible);

    int GetSpellRangeMin(Combatant* caster, const Item* item) const;
    int GetSpellRangeMax(Combatant* caster, const Item* item) const;
    static int ResistDamage(Combatant* caster, Combatant* target, int min, int max);
    static bool DoSavingThrow(Combatant* caster, Combatant* target);

    template <class T>
    static void Describe(rt::FieldSet<T>& fields);

protected:
    // The cost is paid from the caster's points unless an item or a free cast carries it.
    static bool PayCost(Combatant* caster, const Item* item, bool free, int cost);
    // Damage, afflictions and the like reach a target without a save only when caster and target fight
    // on one side.
    static bool Saves(Combatant* caster, Combatant* target, bool noSaves);
    // Touch needs an enemy next to the caster; range and area need one on the field.
    bool OffensiveTargetAvailable(bool isEnemyAvailable, bool isEnemyTouch) const;
    int ScaledAmount(Combatant* caster, const Item* item, int amount) const;

private:
    bool CastHealing(Combatant* caster, Combatant* target, Item* item, int amount);
    bool CastDamage(Combatant* caster, Combatant* target, int lo, int hi);
    bool CastDrain(Combatant* caster, Combatant* target, int lo, int hi, int drainAmount);
    bool CastRemove(Combatant* caster, Combatant* target, bool noSaves);
    bool CastEffect(Combatant* caster, Combatant* target, bool noSaves);
    bool CastTeleport(Combatant* caster, Combatant* target);
};

// Scene data names the kind of spell "spellType": "type" is the component's own type there.
template <class T>
void Spell::Describe(rt::FieldSet<T>& fields) {
    fields.Add("spellName", &Spell::spellName)
        .Add("level", &Spell::level, rules_range::kLevel)
        .Add("spellPoints", &Spell::spellPoints, rules_range::kHitPoints)
        .Add("minAmount", &Spell::minAmount, rules_range::kDamage)
        .Add("maxAmount", &Spell::maxAmount, rules_range::kDamage)
        .Add("spellType", &Spell::type)
        .Add("target", &Spell::target)
        .Add("effect", &Spell::effect)
        .Add("modifyAmount", &Spell::modifyAmount, rules_range::kDamage)
        .Add("creature", &Spell::creature)
        .Add("sprite", &Spell::sprite)
        .Add("isFast", &Spell::isFast)
        .Add("value", &Spell::value, rules_range::kDamage);
}
