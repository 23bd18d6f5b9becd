// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/combatant.h"

// A monster, or a creature fighting for the party. The catalogue holds the templates; fights use copies,
// and every new object rolls its own hit points. `bonus` makes a tougher copy of the same creature.
class Creature : public Combatant {
public:
    std::string creatureName;
    int hpMax = 0;
    int hpMin = 0;
    int meleeMinDamage = 0;
    int meleeMaxDamage = 0;
    int rangeMinDamage = 0;
    int rangeMaxDamage = 0;
    bool areaAttack = false;
    int level = 0;
    int experienceValue = 0;
    int numAttacks = 1;
    int numMoves = 1;
    int armorClass = 0;
    int resistance = 0;
    int hitModifier = 0;
    int potency = -1;  // -1: follows the level
    rt::SpriteRef projectileSprite;
    std::string description;
    std::vector<Group> groups;
    std::vector<int> spellWeights;  // how often the spell at the same place in `spells` is chosen
    Spell* hitSpell = nullptr;
    int limited = 0;
    int bonus = 0;
    bool monster = true;
    std::vector<Ability> abilities;

    void Created() override;

    // Combatant answers.
    std::string Label() override { return creatureName; }
    bool isPlayer() override { return !monster; }
    int Moves() override;
    int Attacks() override;
    rt::SpriteRef ProjectileSprite() override { return projectileSprite; }
    int GetPotency() override;
    int GetResistance() override;
    int HitModifier() override;
    int ArmorClass() override;
    bool Ranged() override { return rangeMaxDamage > 0; }
    bool Area() override { return areaAttack; }
    Spell* HitSpell() override { return hitSpell; }
    void EndCombat() override;
    bool HasAbility(Ability ability) override;
    int GetDamage(AttackType attackType) override;
    bool CanCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                 bool combat) override;
    bool CanCast(Spell* spell, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                 bool combat) override;
    std::string GetLabel() override { return creatureName; }
    std::string GetLongLabel() override;
    std::string GetDescription(Combatant* combatant, Item* item) override;
    // A creature has no spell points to run out of.
    int FullSP() const override { return 999; }

    // 0 for a spell it does not know or has no weight for.
    int GetSpellWeight(const Spell* spell) const;
    // Moves the hit points along with the bonus, never down to nothing.
    void SetBonus(int newBonus);
    bool CanSummon() const;
    void setPlayer(bool player) { monster = !player; }

    template <class T>
    static void Describe(rt::FieldSet<T>& fields);

protected:
    // Wounds as any combatant is wounded; true only for the blow that kills, since the dead take no more.
    bool WoundKills(int damage, int& dealt);
    // A chance in percent that comes off: a draw from 1 to 100 no greater than it.
    static bool PercentChance(int chance);
};
