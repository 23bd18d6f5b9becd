// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ui/journal_entry.h"
#include "game/ui/window_sources.h"
#include "game/views/view_interfaces.h"

// Stand-ins for items, spells, combatants, the party and journal entries, holding just what the windows read.

inline rt::SpriteRef Picture(const std::string& name) {
    // Each call makes a new sprite, so two pictures of the same name are different objects. Tests
    // tell them apart by source, not by pointer.
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->source = name;
    return sprite;
}

// The constructor parameters are moved from, so later initialisers read this->label. That works
// because label is declared before name and icon and is therefore set first. An empty name falls
// back to the label.
struct FakeItem : IWindowItem {
    FakeItem(std::string label, WearableType type = WearableType::None, std::string name = "")
        : label(std::move(label)),
          name(name.empty() ? this->label : name),
          type(type),
          icon(Picture(this->label)) {}
    std::string GetLabel() override { return label; }
    rt::SpriteRef GetIcon() override { return icon; }
    std::string ItemName() override { return name; }
    WearableType ItemType() override { return type; }
    // Integer division drops the fraction: with the default value 10, 50 per cent gives 5 and 33
    // per cent gives 330 / 100 = 3.
    int getShopValue(int modPerCent) const override { return value * modPerCent / 100; }
    std::string label, name;
    WearableType type;
    rt::SpriteRef icon;
    int value = 10;
};

struct FakeSpell : IWindowSpell {
    FakeSpell(std::string name, int points, SpellType type = SpellType::Damage, bool castable = true)
        : name(std::move(name)), points(points), type(type), castable(castable) {}
    std::string SpellName() override { return name; }
    int SpellPoints() override { return points; }
    SpellType SpellKind() override { return type; }
    // The five flags are ignored; the test fixes the answer through castable.
    bool CanBeCast(bool, bool, bool, bool, bool) override { return castable; }
    std::string name;
    int points;
    SpellType type;
    bool castable;
};

// A combatant whose answers come from public fields that a test sets directly. Items and spells
// are held as plain pointers, so the test must keep them alive while windows use them.
struct FakeCombatant : IWindowCombatant, ISelectableTarget {
    explicit FakeCombatant(std::string name = "Hero") : name(std::move(name)), icon(Picture(this->name)) {}
    rt::SpriteRef GetIcon() override { return icon; }
    std::string Label() override { return name; }
    // Follows from hp, so a test makes a combatant dead by setting hp to 0.
    bool isDead() const override { return hp == 0; }
    bool IsCharacter() override { return character; }
    int SP() override { return sp; }
    int FullSP() const override { return spFull; }
    int HPActual() const override { return hp; }
    int FullHP() const override { return hpFull; }
    // Builds a new vector on each call because the element type changes to the interface pointer.
    // Changing the result does not change items.
    std::vector<IWindowItem*> WindowInventory() override { return {items.begin(), items.end()}; }
    std::vector<IWindowSpell*> WindowSpells() override { return {spells.begin(), spells.end()}; }
    // Looks before indexing, since worn[type] on a missing type would insert an empty entry.
    IWindowItem* EquippedItem(WearableType type) override { return worn.count(type) ? worn[type] : nullptr; }
    int GetInventorySize() override { return size; }
    // The presence of the key decides, not the bool stored with it: an entry set to false still
    // counts as usable. CanEquip works the same way.
    bool CanUse(IWindowItem* item, bool, bool, bool, bool, bool) override { return usable.count(item) > 0; }
    bool CanEquip(IWindowItem* item) override { return equippable.count(item) > 0; }
    bool IsEquipped(IWindowItem* item) override {
        // Compares pointers across the worn types, so another item with the same label does not
        // count as equipped.
        for (auto& [type, it] : worn)
            if (it == item) return true;
        return false;
    }
    std::string name;
    rt::SpriteRef icon;
    bool character = true;
    int sp = 5, spFull = 10, hp = 8, hpFull = 12, size = 8;
    std::vector<FakeItem*> items;
    std::vector<FakeSpell*> spells;
    std::map<WearableType, IWindowItem*> worn;
    std::map<IWindowItem*, bool> usable, equippable;
};

struct FakeParty : IWindowParty {
    int MemberCount() const override { return static_cast<int>(members.size()); }
    // There is no range check, so place must be from 0 to MemberCount() - 1. The result is null
    // for an empty place.
    IWindowCombatant* Member(int place) const override { return members[place]; }
    std::vector<int> FormationPlaces() const override { return places; }
    std::vector<int> TurnOrder() const override { return order; }
    // Inverts order: with {2, 0, 1}, player 0 has turn 1 and player 2 has turn 0. A player not
    // listed also gets 0, the same as the first in line.
    int GetTurnOrder(int playerId) const override {
        for (size_t t = 0; t < order.size(); ++t)
            if (order[t] == playerId) return static_cast<int>(t);
        return 0;
    }
    int Gold() const override { return gold; }
    rt::SpriteRef CellVignette() const override { return cell; }
    // Three empty places, so MemberCount() is 3 even before a test puts anyone in.
    std::vector<IWindowCombatant*> members{nullptr, nullptr, nullptr};
    std::vector<int> places{1, 3, 5};
    std::vector<int> order{0, 1, 2};
    int gold = 20;
    rt::SpriteRef cell;
};

struct FakeJournalEntry : IJournalEntry {
    FakeJournalEntry(std::string label, bool completed = false) : label(std::move(label)), done(completed) {}
    bool active() override { return true; }
    bool completed() override { return done; }
    rt::SpriteRef vignette() override { return nullptr; }
    std::string GetLabel() override { return label; }
    std::string GetLongLabel() override { return label; }
    // Neither argument is read, so the text depends on the label alone.
    std::string GetDescription(Combatant*, Item*) override { return "About " + label; }
    rt::SpriteRef GetIcon() override { return nullptr; }
    std::string label;
    bool done;
};
