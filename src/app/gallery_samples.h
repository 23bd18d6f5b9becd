// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/journal_entry.h"
#include "game/ui/window_sources.h"
#include "game/views/view_interfaces.h"

namespace rt {
// Supplies in-memory items, spells, characters, a party and journal entries behind the interfaces
// that the windows read. Most answers come straight from stored fields, so a window shows exactly
// what was put there. GallerySamples owns the items, spells and journal entries through
// unique_ptr. The characters and the party keep only raw pointers, so whatever they point at has
// to outlive them.
class Assets;
}

// Sample content for the window gallery: a party of three with gear, spells and a journal, drawn
// with the windows' own sample pictures. It stands in for the game's rules objects so that every
// window can be looked at; nothing here is used by the game itself.

class SampleItem : public IWindowItem, public IInfoObject {
public:
    SampleItem(std::string name, int bonus, int charges, WearableType type, rt::SpriteRef icon,
               std::string description, int value);
    std::string GetLabel() override;
    std::string GetLongLabel() override { return GetLabel(); }
    std::string GetDescription(Combatant*, Item*) override { return description_; }
    rt::SpriteRef GetIcon() override { return icon_; }
    std::string ItemName() override { return name_; }
    WearableType ItemType() override { return type_; }
    // Multiplies before dividing, so the percentage is applied to the whole value and then rounded
    // down, with a floor of 1. A value of 5 at 50 percent gives 250 / 100 = 2, and a value of 1 at
    // 50 percent gives 0, which is raised to 1.
    int getShopValue(int modPerCent) const override { return std::max(1, modPerCent * value_ / 100); }

private:
    std::string name_;
    int bonus_, charges_;
    WearableType type_;
    rt::SpriteRef icon_;
    std::string description_;
    int value_;
};

class SampleSpell : public IWindowSpell {
public:
    SampleSpell(std::string name, int points, SpellType type, bool outOfCombat)
        : name_(std::move(name)), points_(points), type_(type), outOfCombat_(outOfCombat) {}
    std::string SpellName() override { return name_; }
    int SpellPoints() override { return points_; }
    SpellType SpellKind() override { return type_; }
    // Only the last flag counts: in combat every sample spell can be cast, outside it only those
    // made with outOfCombat. Spell points are not compared here.
    bool CanBeCast(bool, bool, bool, bool, bool combat) override { return combat || outOfCombat_; }

private:
    std::string name_;
    int points_;
    SpellType type_;
    bool outOfCombat_;
};

// The constructor takes only the name and the picture. Points, items, spells and worn gear are
// public and are filled in afterwards.
class SampleCharacter : public IWindowCombatant, public ISelectableTarget {
public:
    SampleCharacter(std::string name, rt::SpriteRef sprite)
        : name_(std::move(name)), sprite_(std::move(sprite)) {}
    rt::SpriteRef GetIcon() override { return sprite_; }
    std::string Label() override { return name_; }
    // Hit points start at 0, so a character counts as dead until hp is set.
    bool isDead() const override { return hp == 0; }
    bool IsCharacter() override { return true; }
    int SP() override { return sp; }
    int FullSP() const override { return spFull; }
    int HPActual() const override { return hp; }
    int FullHP() const override { return hpFull; }
    // A vector of SampleItem pointers does not convert to one of interface pointers, so a new list
    // is built on each call. Changing the returned list leaves the character's own items as they
    // are.
    std::vector<IWindowItem*> WindowInventory() override { return {items.begin(), items.end()}; }
    std::vector<IWindowSpell*> WindowSpells() override { return {spells.begin(), spells.end()}; }
    IWindowItem* EquippedItem(WearableType type) override;
    int GetInventorySize() override { return 12; }
    bool CanUse(IWindowItem* item, bool, bool, bool, bool, bool) override;
    // Reads the item's type at once, so the caller has to pass a real item, not null.
    bool CanEquip(IWindowItem* item) override { return item->ItemType() != WearableType::None; }
    bool IsEquipped(IWindowItem* item) override;

    int hp = 0, hpFull = 0, sp = 0, spFull = 0;
    // Not owned: the character never deletes the items, spells or worn gear it points at.
    std::vector<SampleItem*> items;
    std::vector<SampleSpell*> spells;
    // Keyed by type, so a character wears at most one item of each type.
    std::map<WearableType, SampleItem*> worn;

private:
    std::string name_;
    rt::SpriteRef sprite_;
};

class SampleParty : public IWindowParty {
public:
    int MemberCount() const override { return static_cast<int>(members.size()); }
    // The index is not checked; place has to lie between 0 and MemberCount() - 1.
    IWindowCombatant* Member(int place) const override { return members[place]; }
    std::vector<int> FormationPlaces() const override { return places; }
    std::vector<int> TurnOrder() const override { return order; }
    int GetTurnOrder(int playerId) const override;
    int Gold() const override { return gold; }
    rt::SpriteRef CellVignette() const override { return cell; }

    std::vector<IWindowCombatant*> members;
    // These places and the turn order below are preset for three members, while members itself
    // starts empty. A party of another size needs both lists set to match.
    std::vector<int> places{1, 3, 5};
    std::vector<int> order{0, 1, 2};
    int gold = 0;
    rt::SpriteRef cell;
};

class SampleJournalEntry : public IJournalEntry {
public:
    SampleJournalEntry(std::string label, bool completed, std::string description)
        : label_(std::move(label)), completed_(completed), description_(std::move(description)) {}
    bool active() override { return true; }
    bool completed() override { return completed_; }
    rt::SpriteRef vignette() override { return nullptr; }
    std::string GetLabel() override { return label_; }
    std::string GetLongLabel() override { return label_; }
    std::string GetDescription(Combatant*, Item*) override { return description_; }
    rt::SpriteRef GetIcon() override { return nullptr; }

private:
    std::string label_;
    bool completed_;
    std::string description_;
};

// Everything the gallery draws from, loaded once.
class GallerySamples {
    rt::Assets& assets_;  // first, so the pictures below can be loaded as the members are made

public:
    explicit GallerySamples(rt::Assets& assets);

    rt::SpriteRef Picture(const std::string& name);  // a file under art/windows/samples/

    // Each object is allocated on its own, so its address stays the same when the vector grows and
    // raw pointers to it remain valid.
    std::vector<std::unique_ptr<SampleItem>> items;
    std::vector<std::unique_ptr<SampleSpell>> spells;
    std::vector<std::unique_ptr<SampleJournalEntry>> journal;
    // SampleCharacter has no default constructor, so the constructor has to give each of the three
    // a name and a picture in its initialiser list.
    SampleCharacter warrior, ranger, wizard;
    SampleParty party;
    rt::SpriteRef town, forest, dungeon, goblin, skeleton, wolf, chest;

    SampleItem* Item(const std::string& name) const;

private:
    void MakeItems();
    void MakeSpells();
    void MakeJournal();
    void Equip();
};
