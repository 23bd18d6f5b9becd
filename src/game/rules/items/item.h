// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/rules_enums.h"
#include "game/ui/window_sources.h"
#include "game/views/view_interfaces.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Spell;

// The numbers of an item as the character sheet counts them.
enum class ItemAttributes {
    MeleeMaxDamage = 0,
    MeleeMinDamage = 1,
    RangedMaxDamage = 2,
    RangedMinDamage = 3,
    ToHitBonus = 4,
    ArmorClass = 5,
    Resistance = 6,
    AwarenessBonus = 7,
    AccuracyBonus = 8,
    StrengthBonus = 9,
    ToughnessBonus = 10
};

// A piece of equipment or a usable object. Scene items are prototypes; the game hands out copies.
class Item : public rt::Component, public IInfoObject, public IWindowItem {
public:
    std::string itemName = "Item";
    WearableType type = WearableType::None;
    rt::SpriteRef sprite;
    rt::SpriteRef projectileSprite;
    int rarity = 1000;
    int chargesMin = -1;
    int chargesMax = -1;
    int charges = -1;
    int meleeMinDamage = 0;
    int meleeMaxDamage = 0;
    int rangedMinDamage = 0;
    int rangedMaxDamage = 0;
    int toHitBonus = 0;
    int armorClass = 0;
    int resistance = 0;
    int awarenessBonus = 0;
    int accuracyBonus = 0;
    int strengthBonus = 0;
    int toughnessBonus = 0;
    int extraMoves = 0;
    int extraAttacks = 0;
    std::string flavorText;  // empty: none
    Spell* spell = nullptr;
    Spell* combatSpell = nullptr;
    bool combatSpellUsed = false;
    Spell* hitSpell = nullptr;
    int baseValue = 0;
    int level = 1;
    int bonus = 0;
    std::vector<CharacterClass> isUsableBy;
    bool isUsable = false;
    std::vector<Group> groups;
    bool legendary = false;
    bool quest = false;
    bool specialUseItem = false;
    std::vector<Ability> abilities;

    // A quest's item stays with the party: it is never dropped or sold, and a companion who leaves
    // hands it back first.
    bool KeptByParty() const { return quest; }

    // Every item, prototype or copy, rolls its charges when it comes into existence.
    void Created() override;

    std::string GetDescription(Combatant* combatant, Item* item) override;
    rt::SpriteRef GetIcon() override { return sprite; }
    std::string ItemName() override { return itemName; }
    WearableType ItemType() override { return type; }
    std::string GetLabel() override;
    std::string GetLongLabel() override;
    virtual bool CanUse(Character* character, bool isEnemyAvailable, bool isEnemyInTouch, bool canSummon,
                        bool canTeleport, bool combat);
    virtual int getValue() const;
    virtual void UseSpecial(Character* character);

    bool CanUseClass(const Character* character) const;
    // The once-per-combat spell can be cast now: the item is worn, the spell is unused this fight and
    // of use in this situation.
    bool CombatSpellReady(Character* character, bool isEnemyAvailable, bool isEnemyInTouch, bool canSummon,
                          bool canTeleport);
    int GetAttribute(ItemAttributes attribute) const;
    int getShopValue(int modPerCent) const override;
    bool HasAbility(Ability ability) const;

    // Spends one charge of the item's spell; an emptied item leaves its holder and is destroyed.
    void SpendCharge(Character* holder);

    template <class T>
    static void Describe(rt::FieldSet<T>& fields);

protected:
    std::string BaseLabel() const;
};
