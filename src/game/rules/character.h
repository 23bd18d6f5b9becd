// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rules/combatant.h"

class CharacterTemplate;
class EncounterInn;

// An adventurer: a party member or a companion waiting at an inn. Every derived number is worked out
// when asked, from the sheet, the equipment and the active effects.
class Character : public Combatant {
public:
    EncounterInn* home = nullptr;
    rt::SpriteRef spriteOriginal;
    CharacterClass characterClass = CharacterClass::warrior;
    CharacterClass characterClassOriginal = CharacterClass::warrior;
    CharacterTemplate* characterTemplate = nullptr;
    CharacterTemplate* characterTemplateOriginal = nullptr;
    std::string characterName;
    bool isMale = true;
    bool isBlack = false;
    int xp = 0;
    int attributeAccuracy = 0;
    int attributeStrength = 0;
    int attributeAwareness = 0;
    int attributeToughness = 0;
    Attribute bestAttribute = Attribute::strength;
    int spFull = 0;
    int spActual = 0;
    Item* itemWeapon = nullptr;
    Item* itemShield = nullptr;
    Item* itemHat = nullptr;
    Item* itemArmour = nullptr;
    Item* itemAmulet = nullptr;
    std::string innText;
    std::vector<Ability> abilities;
    std::vector<Character*> inspiredBy;

    void Started() override;

    // Combatant answers.
    std::string Label() override;
    bool isPlayer() override;
    int Moves() override;
    int Attacks() override;
    rt::SpriteRef ProjectileSprite() override;
    int SP() override;
    int GetPotency() override;
    int GetResistance() override;
    int HitModifier() override;
    int ArmorClass() override;
    bool Ranged() override;
    Spell* HitSpell() override;
    void SpendSP(int points) override;
    void DoRestore(int sp, bool overshoot) override;
    void EndCombat() override;
    bool HasAbility(Ability ability) override;
    int GetDamage(AttackType attackType) override;
    bool CanCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                 bool combat) override;
    bool CanCast(Spell* spell, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                 bool combat) override;
    std::string GetLabel() override;
    std::string GetDescription(Combatant* combatant, Item* item) override;

    // The sheet.
    int level() const;
    bool GainExperience(int expGained, bool suppressLeveling);
    std::vector<Ability> GetAbilities() const;
    int GetStrength(const Item* itemToSwap = nullptr) const;
    int GetAccuracy(const Item* itemToSwap = nullptr) const;
    int GetToughness(const Item* itemToSwap = nullptr) const;
    int GetAwareness(const Item* itemToSwap = nullptr) const;
    int GetAttribute(Attribute attribute, const Item* itemToSwap = nullptr) const;
    // The base value of an attribute, as rolled and raised, without equipment or effects.
    int& BaseAttribute(Attribute attribute);
    int GetStrengthBonus(const Item* itemToSwap = nullptr) const;
    int GetAccuracyBonus(const Item* itemToSwap = nullptr) const;
    int GetToughnessBonus(const Item* itemToSwap = nullptr) const;
    int GetAwarenessBonus(const Item* itemToSwap = nullptr) const;
    int ArmorClass(const Item* itemToSwap) const;
    int GetResistance(const Item* itemToSwap) const;
    int FullHP() const override { return hpFull; }
    int FullSP() const override { return spFull; }
    bool IsCharacter() override { return true; }
    IWindowItem* EquippedItem(WearableType type) override;
    int GetNextLevelHP() const;
    int GetNextLevelSP() const;
    std::string GetDescriptionFull() const;
    std::string GetInnText() const { return innText; }
    void ReturnHome();
    void LeaveHome();
    bool KnowsSpell(const Spell* spell) const;
    // HasAbility for callers holding a const character.
    bool AbilityPresent(Ability ability) const;

    // Attribute bonus of an attribute value: (A - 1) / 2.4 - 4 in single precision, towards zero.
    static int AttributeBonus(int attributeValue);

    // Carrying and wearing (character_equipment.cpp).
    int GetInventorySize() override;
    bool CanEquip(Item* item) override;
    bool IsEquipped(WearableType type) override;
    bool IsEquipped(Item* item) override;
    bool CanUse(Item* item, bool isEnemyAvailable, bool isEnemyInTouch, bool canSummon, bool canTeleport,
                bool combat) override;
    bool CanUseItem(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                    bool combat) override;
    bool CanEquipWeapon() override;
    std::vector<Item*> GetEquippedItems() const;
    bool isEquipped(const Item* item) const;
    Item* Equipped(WearableType type) const;
    void Equip(Item* item, bool forced);
    void UnEquip(const Item* item);
    void UnEquip(WearableType type);
    bool HasEquipable(WearableType type) const;
    Item* AddItem(Item* item, bool instantiate, bool overFlowAllowed);
    void RemoveItem(Item* item, bool destroy);
    // Every carried item of that name: copies match the catalogue item they were made from.
    void RemoveItemsNamed(std::string itemName, bool destroy);
    void ResetInventory();
    std::optional<std::string> CompareItem(Item* item);
    int GetMaxDamage(const Item* item = nullptr) const;

    template <class T>
    static void Describe(rt::FieldSet<T>& fields);

private:
    Item** Slot(WearableType type);
    // What the swap item and the rest of the equipment add to one of the item numbers.
    int EquipmentSum(const Item* itemToSwap, int (*number)(const Item&)) const;
    int InspiredBonus() const;
};
