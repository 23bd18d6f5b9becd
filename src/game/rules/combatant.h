// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/effect.h"
#include "game/rules/rules_enums.h"
#include "game/rules/rules_ranges.h"
#include "game/ui/window_sources.h"
#include "game/views/view_interfaces.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// Declares the common base of whatever fights: its state, the virtual questions the rules ask of
// it, and the effect and healing code that derived types share unchanged. The text windows ask
// through overloads taking IWindowItem, which pass the question on to the overloads taking Item. A
// derived class that overrides just one overload of CanUse, CanEquip or IsEquipped hides the
// others of that name for calls made through the derived type.
class Item;
class Spell;

// Anything that can stand on the combat grid: hit points, spells, carried items and timed effects.
// The virtual answers here are what a combatant without a character sheet gives.
class Combatant : public rt::Component, public IInfoObject, public ISelectableTarget, public IWindowCombatant {
public:
    rt::SpriteRef sprite;
    int hpFull = 0;
    // Exactly 0 means dead, and that is also the default, so a combatant counts as dead until this
    // is set. Negative values must be kept out, as isDead would take them for alive.
    int hpActual = 0;
    std::vector<Spell*> spells;
    Combatant* lastEnemy = nullptr;
    // The child object carrying the effect strip; null until SetupCombatant first makes it.
    rt::SceneObject* spellEffectObject = nullptr;
    // Change this through AddEffect, which keeps each type to a single entry; GetEffect reads only
    // the first one it meets.
    std::vector<Effect> effects;
    std::vector<Item*> inventory;

    // Final, so a derived type changes its icon by setting sprite.
    rt::SpriteRef GetIcon() final { return sprite; }
    std::string Label() override;
    virtual bool isPlayer();
    virtual int Moves();
    virtual int Attacks();
    virtual rt::SpriteRef ProjectileSprite();
    int SP() override;
    virtual int GetPotency();
    virtual int GetResistance();
    virtual int HitModifier();
    virtual int ArmorClass();
    virtual bool Ranged();
    virtual bool Area();
    virtual Spell* HitSpell();
    virtual bool CanEquip(Item* item);
    virtual bool IsEquipped(WearableType type);
    virtual bool IsEquipped(Item* item);
    int GetInventorySize() override;
    // The five flags stand in the same order in each overload here. Swapped arguments would still
    // compile, so check the order at the call.
    virtual bool CanUse(Item* item, bool isEnemyAvailable, bool isEnemyInTouch, bool canSummon,
                        bool canTeleport, bool combat);
    virtual int Wound(int damage);
    virtual void SpendSP(int points);
    virtual void DoRestore(int sp, bool overshoot);
    virtual void EndTurn();
    virtual void EndCombat();
    virtual void StartCombat();
    virtual bool HasAbility(Ability ability);
    virtual int GetDamage(AttackType attackType);
    virtual bool CanEquipWeapon();
    virtual bool CanUseItem(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                            bool combat);
    virtual bool CanCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                         bool combat);
    virtual bool CanCast(Spell* spell, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon,
                         bool canTeleport, bool combat);
    std::string GetLabel() override;
    std::string GetLongLabel() override;
    std::string GetDescription(Combatant* combatant, Item* item) override;

    rt::Vec3 position() const;
    void position(const rt::Vec3& worldPosition);
    bool isDead() const override { return hpActual == 0; }

    // What the text windows read of a combatant.
    bool IsCharacter() override { return false; }
    // Independent of SP(), which answers 999 by default, so the two do not form a current and
    // maximum pair until a derived type overrides them.
    int FullSP() const override { return 0; }
    int HPActual() const override { return hpActual; }
    int FullHP() const override { return hpFull; }
    std::vector<IWindowItem*> WindowInventory() override;
    std::vector<IWindowSpell*> WindowSpells() override;
    IWindowItem* EquippedItem(WearableType) override { return nullptr; }
    bool CanUse(IWindowItem* item, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                bool combat) override;
    bool CanEquip(IWindowItem* item) override;
    bool IsEquipped(IWindowItem* item) override;
    void SetupCombatant();
    void UpdateCombatant();
    // A value or duration of 0 or less is ignored.
    void AddEffect(SpellEffect effect, int value, int duration);
    // True removes just the effects that isNegative reports; false removes them all.
    void RemoveEffects(bool onlyNegatives);
    // Gives 0 for an effect that is absent, so the result can go straight into sums.
    int GetEffect(SpellEffect effect) const;
    // Types come in the order they were added, which is also the order of the squares in the
    // strip.
    std::vector<SpellEffect> GetEffects() const;
    // A damage roll from low to high after Strong multiplies and Weakened divides both ends (each end
    // at least 1 once either applies).
    int RollDamage(int low, int high) const;
    // "Effects: " and the listed effects' names, for the information screen; empty without effects.
    std::string EffectsLine() const;
    // With overshoot the result may exceed hpFull. Healing does nothing for the dead or for
    // amounts of 0 or less.
    void DoHeal(int hp, bool overshoot);

    // Templated on the owner type so that derived classes can hand their own field set down. The
    // effects, the inventory and lastEnemy are left out of it.
    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        fields.Add("sprite", &Combatant::sprite)
            .Add("hpFull", &Combatant::hpFull, rules_range::kHitPoints)
            .Add("hpActual", &Combatant::hpActual, rules_range::kHitPoints)
            .Add("spells", &Combatant::spells);
    }
};
