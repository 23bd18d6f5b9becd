// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/rules_enums.h"
#include "runtime/render/sprite.h"

// What the text windows read of the game's items, spells, combatants and party. The windows draw
// from these roles only, so the rules' classes take them on (or are wrapped) without the windows
// knowing them. Names and signatures follow the rules' own operations where there is one, so those
// answer for the roles as they are.

// An item as a list line, an equipment slot and the selected-item icon show it.
class IWindowItem {
public:
    virtual ~IWindowItem() = default;
    virtual std::string GetLabel() = 0;  // name with bonus and charges
    virtual rt::SpriteRef GetIcon() = 0;
    virtual std::string ItemName() = 0;  // the bare name
    virtual WearableType ItemType() = 0;
    virtual int getShopValue(int modPerCent) const = 0;
};

// A spell as a line of the spell list and as the subject of the party target selector.
class IWindowSpell {
public:
    virtual ~IWindowSpell() = default;
    virtual std::string SpellName() = 0;
    virtual int SpellPoints() = 0;
    virtual SpellType SpellKind() = 0;
    // The spell's own situation check, asked without an item and without rage.
    virtual bool CanBeCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                           bool combat) = 0;
};

// A party member or a creature as the lists, slots and target texts read it.
class IWindowCombatant {
public:
    virtual ~IWindowCombatant() = default;
    virtual rt::SpriteRef GetIcon() = 0;
    virtual std::string Label() = 0;
    virtual bool isDead() const = 0;
    // An adventurer, as opposed to a creature: only adventurers show their spell points.
    virtual bool IsCharacter() = 0;
    virtual int SP() = 0;
    virtual int FullSP() const = 0;
    virtual int HPActual() const = 0;
    virtual int FullHP() const = 0;
    virtual std::vector<IWindowItem*> WindowInventory() = 0;   // carried items in order
    virtual std::vector<IWindowSpell*> WindowSpells() = 0;     // empty when it has no spells
    virtual IWindowItem* EquippedItem(WearableType type) = 0;  // null for an empty slot
    virtual int GetInventorySize() = 0;
    virtual bool CanUse(IWindowItem* item, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon,
                        bool canTeleport, bool combat) = 0;
    virtual bool CanEquip(IWindowItem* item) = 0;
    virtual bool IsEquipped(IWindowItem* item) = 0;
};

// The party: three places, the formation, the turn order, the purse and where it stands.
class IWindowParty {
public:
    virtual ~IWindowParty() = default;
    virtual int MemberCount() const = 0;                    // places, empty ones included
    virtual IWindowCombatant* Member(int place) const = 0;  // null for an empty place
    virtual std::vector<int> FormationPlaces() const = 0;   // formation place of each member place
    virtual std::vector<int> TurnOrder() const = 0;         // the member place acting at each turn
    virtual int GetTurnOrder(int playerId) const = 0;       // a member's position in the turn order
    virtual int Gold() const = 0;
    virtual rt::SpriteRef CellVignette() const = 0;  // the picture of the map cell the party stands on
};
