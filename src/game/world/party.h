// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/rules/rules_enums.h"
#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class CharacterTemplate;
class Item;

// The adventurers travelling together: up to three members, their formation and turn order, and the
// shared purse. Moving on the map is not here yet; this is the part the rules ask about.
class Party : public rt::Component {
public:
    std::vector<Character*> characters;  // slot 0 is the player's own adventurer; gaps only at the end
    std::vector<int> characterPositions{1, 3, 5};
    std::vector<int> characterTurnOrder{0, 1, 2};
    int gold = 0;
    int steps = 0;
    int day = 0;
    rt::Vec3 respawnPosition{};

    inline static Party* instance = nullptr;

    void Created() override;

    bool AddToParty(Character* character);
    void RemoveFromParty(Character* character);
    bool IsInParty(const Character* character) const;
    bool IsInParty(const CharacterTemplate* characterTemp) const;
    Character* GetCharacter(const CharacterTemplate* characterTemp) const;
    bool IsMoreThanOnePC() const;
    bool IsDead() const;
    int GatAverageCharacterLevel() const;
    int GetTurnOrder(int playerId) const;
    void PushUpTurnOrder(int playerId);
    void UpdateTurnOrder();

    bool HasAbility(Ability ability) const;
    bool CanBeHealed() const;
    bool CanBeRestored() const;
    void GainExperience(int expGained, bool suppressLeveling);

    int CountItem(const Item* item) const;
    bool HasItem(const Item* item) const;
    Item* GetItem(const Item* item) const;

    // Back to the respawn point; the map manager's part of it comes with the world maps.
    void Respawn(bool revive);
    void AddDay(int days);
    int GetDay() const { return day; }

    // The members present, in slot order.
    std::vector<Character*> Members() const;

    static void Describe(rt::FieldSet<Party>& fields);
};
