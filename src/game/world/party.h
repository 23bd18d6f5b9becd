// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/puzzle/switchable.h"
#include "game/rules/rules_enums.h"
#include "game/ui/window_sources.h"
#include "runtime/core/event.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/cell.h"
#include "runtime/triggers/trigger_handler.h"

class Character;
class CharacterTemplate;
class Item;
class MapManager;
class Ship;
struct SaveParty;

// The adventurers travelling together as one token on the world map: up to three members, their
// formation and turn order, the shared purse, the days on the road and where they come back to life.
// Its trigger area is how encounters and areas on the map notice it; it is heavy enough for a plate.
class Party : public rt::Component, public IWindowParty, public rt::TriggerHandler, public IHeavyObject {
public:
    std::vector<Character*> characters;  // slot 0 is the player's own adventurer; gaps only at the end
    std::vector<int> characterPositions{1, 3, 5};
    std::vector<int> characterTurnOrder{0, 1, 2};
    MapManager* mapManager = nullptr;
    EncounterEvent onEncounterEnter, onEncounterExit;
    AreaEvent onAreaEnter, onAreaExit;
    Ship* ship = nullptr;
    Ship* lastShip = nullptr;
    rt::SpriteRenderer* spriteRenderer = nullptr;
    rt::Cell gridLastPosition{};
    rt::SceneObject* startingRespawnPosition = nullptr;
    rt::SceneObject* startingShipRespawnPosition = nullptr;
    rt::Vec3 respawnPosition{};
    rt::Vec3 shipRespawnPosition{};
    int gold = 0;
    int steps = 0;
    int day = 0;
    rt::Event<> OnDayPasses;

    inline static Party* instance = nullptr;
    inline static rt::Vec2 lastMove{};

    void Created() override;
    void Started() override;

    // Members and formation.
    bool AddToParty(Character* character);
    // The items a quest needs stay behind with the first member who remains.
    void RemoveFromParty(Character* character);
    bool IsInParty(const Character* character) const;
    bool IsInParty(const CharacterTemplate* characterTemp) const;
    Character* GetCharacter(const CharacterTemplate* characterTemp) const;
    bool IsMoreThanOnePC() const;
    bool IsDead() const;
    int GatAverageCharacterLevel() const;
    int GetTurnOrder(int playerId) const override;
    void PushUpTurnOrder(int playerId);
    void PushDownTurnOrder(int playerId);
    void UpdateTurnOrder();

    // Rules questions over the members.
    bool HasAbility(Ability ability) const;
    int GetHighestAttribute(Attribute attribute) const;
    Character* WhoHasHighestAttribute(Attribute attribute) const;
    bool CanBeHealed() const;
    bool CanBeRestored() const;
    void Heal();
    void Restore();
    void Revive();
    void GainExperience(int expGained, bool suppressLeveling);

    // Items across members, matched by name.
    int CountItem(const Item* item) const;
    bool HasItem(const Item* item) const;
    Item* GetItem(const Item* item) const;
    void RemoveItem(const Item* item);

    // Position and movement (party_movement.cpp).
    rt::Cell GetGridPosition() const;
    bool CanMove(rt::Vec2 direction) const;
    void Move(rt::Vec2 direction);
    void MoveBack();
    void Board();
    void ResetSprite();
    void Portal(const rt::Vec3& target);
    void Portal(const rt::Vec3& target, const rt::Vec3& newRespawnPosition,
                const rt::Vec3& newShipRespawnPosition);
    void SetRespawnPosition(const rt::Vec3& newRespawnPosition, const rt::Vec3& newShipRespawnPosition);
    void Respawn(bool revive);
    void AddDay(int days);
    int GetDay() const { return day; }
    // A new game: starting purse, only the player's adventurer, first formation, on foot at the start.
    void Reset();

    // The saved-game record of the party, and putting one back (party_save.cpp). Members are saved by
    // their object names; a name no roster character has leaves its slot empty.
    SaveParty Save() const;
    void Load(const SaveParty& save);

    // The members present, in slot order.
    std::vector<Character*> Members() const;

    // Trigger contacts with encounters and areas on the map.
    void OnTriggerEnter(rt::SceneObject& other) override;
    void OnTriggerExit(rt::SceneObject& other) override;

    // What the text windows read of the party.
    int MemberCount() const override { return static_cast<int>(characters.size()); }
    IWindowCombatant* Member(int place) const override;
    std::vector<int> FormationPlaces() const override { return characterPositions; }
    std::vector<int> TurnOrder() const override { return characterTurnOrder; }
    int Gold() const override { return gold; }
    rt::SpriteRef CellVignette() const override;

    static void Describe(rt::FieldSet<Party>& fields);

private:
    void HandBackQuestItems(Character& leaver);
    void Step(rt::Vec2 direction);
    void ShowLeftShip();
    void CountStep();
    rt::Cell TargetCell(rt::Vec2 direction) const;

    Ship* hiddenShip = nullptr;  // the ship moving back hid, until the party is off it
};
