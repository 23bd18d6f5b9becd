// SPDX-License-Identifier: MIT
#include "game/world/party.h"

#include <algorithm>

#include "game/managers/data_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/character_template.h"
#include "game/rules/items/item.h"
#include "game/world/map_manager.h"

// Handles the party's roster: who belongs to it, the order they act in, and healing, experience
// and item searches across its members. Questions about the whole group go through Members, which
// leaves out empty slots, while formation and turn order work on slot numbers. A removal therefore
// has to keep the slots, the formation places and the turn order in step with each other.
void Party::Describe(rt::FieldSet<Party>& fields) {
    fields.Add("characters", &Party::characters)
        .Add("characterPositions", &Party::characterPositions)
        .Add("characterTurnOrder", &Party::characterTurnOrder)
        .Add("mapManager", &Party::mapManager)
        .Add("spriteRenderer", &Party::spriteRenderer)
        .Add("startingRespawnPosition", &Party::startingRespawnPosition)
        .Add("startingShipRespawnPosition", &Party::startingShipRespawnPosition)
        .Add("gold", &Party::gold)
        .Add("steps", &Party::steps)
        .Add("day", &Party::day);
}

void Party::Created() {
    instance = this;
    lastMove = {};
    // Characters already set in the scene are kept and the remaining slots become null. AddToParty
    // fills slots but does not add any, so this size is the limit on members.
    characters.resize(DataManager::PARTYSIZE, nullptr);
}

void Party::Started() {
    if (!spriteRenderer) spriteRenderer = Object().GetComponent<rt::SpriteRenderer>();
    ResetSprite();
    if (startingRespawnPosition) respawnPosition = startingRespawnPosition->WorldPosition();
    ViewWindowManager::party = this;
}

IWindowCombatant* Party::Member(int place) const {
    // MemberCount counts slots, not people, so a place within range can still give null.
    if (place < 0 || place >= MemberCount()) return nullptr;
    return characters[place];
}

rt::SpriteRef Party::CellVignette() const {
    return mapManager ? mapManager->GetVignette(GetGridPosition()) : nullptr;
}

std::vector<Character*> Party::Members() const {
    std::vector<Character*> members;
    for (Character* c : characters)
        if (c) members.push_back(c);
    return members;
}

bool Party::AddToParty(Character* character) {
    // Taken by reference, so the assignment below writes into the slot itself.
    for (Character*& slot : characters)
        if (!slot) {
            slot = character;
            return true;
        }
    return false;
}

// Later members move down a slot and take their formation places with them; the freed place ends last.
void Party::RemoveFromParty(Character* character) {
    auto it = std::find(characters.begin(), characters.end(), character);
    // The null test is needed because searching for null would find an empty slot.
    if (!character || it == characters.end()) return;
    // Done first, while the leaver still has the pack; the search for a keeper passes over the
    // leaver.
    HandBackQuestItems(*character);
    *it = nullptr;
    // Swapping carries the hole to the end. When the first of three members leaves, A, B, C
    // becomes B, C, empty, and the places 1, 3, 5 become 3, 5, 1.
    for (size_t slot = it - characters.begin(); slot + 1 < characters.size(); ++slot) {
        std::swap(characters[slot], characters[slot + 1]);
        std::swap(characterPositions[slot], characterPositions[slot + 1]);
    }
    UpdateTurnOrder();
}

void Party::HandBackQuestItems(Character& leaver) {
    Character* keeper = nullptr;
    for (Character* c : Members())
        if (c != &leaver) {
            keeper = c;
            break;
        }
    // With nobody left to take them, the items stay with the leaver.
    if (!keeper) return;
    // A copy, because removing items from the inventory while looping over it would upset the
    // loop.
    const std::vector<Item*> pack = leaver.inventory;
    for (Item* item : pack)
        if (item && item->KeptByParty()) {
            leaver.RemoveItem(item, false);
            keeper->AddItem(item, false, true);
        }
}

bool Party::IsInParty(const Character* character) const {
    return character && std::find(characters.begin(), characters.end(), character) != characters.end();
}

Character* Party::GetCharacter(const CharacterTemplate* characterTemp) const {
    if (!characterTemp) return nullptr;
    for (Character* c : Members())
        if (c->characterTemplate && c->characterTemplate->job == characterTemp->job) return c;
    return nullptr;
}

bool Party::IsInParty(const CharacterTemplate* characterTemp) const { return GetCharacter(characterTemp); }

bool Party::IsMoreThanOnePC() const { return Members().size() > 1; }

bool Party::IsDead() const {
    for (Character* c : Members())
        if (c->hpActual != 0) return false;
    // An empty party also counts as dead.
    return true;
}

int Party::GatAverageCharacterLevel() const {
    const auto members = Members();
    // Also keeps the division below from dividing by zero.
    if (members.empty()) return 1;
    int sum = 0;
    for (Character* c : members) sum += c->level();
    // Whole-number division drops the fraction: levels 2, 3 and 3 give 2.
    return sum / static_cast<int>(members.size());
}

int Party::GetTurnOrder(int playerId) const {
    auto it = std::find(characterTurnOrder.begin(), characterTurnOrder.end(), playerId);
    // An unknown id gives 0, the same answer as for whoever acts first.
    return it == characterTurnOrder.end() ? 0 : static_cast<int>(it - characterTurnOrder.begin());
}

void Party::PushUpTurnOrder(int playerId) {
    const int p = GetTurnOrder(playerId);
    if (p >= 1) std::swap(characterTurnOrder[p], characterTurnOrder[p - 1]);
}

void Party::PushDownTurnOrder(int playerId) {
    const int p = GetTurnOrder(playerId);
    // The limit on p keeps p + 1 inside the three places. As long as empty slots come last in both
    // lists, a filled slot p + 1 means that place p + 1 of the order is a member's too; with two
    // members, the second cannot move down.
    if (p <= 1 && characters[p + 1]) std::swap(characterTurnOrder[p], characterTurnOrder[p + 1]);
}

// Empty slots sink to the end of the acting order.
void Party::UpdateTurnOrder() {
    // The last place needs no check, since an empty slot there is already at the end.
    for (int p = 0; p <= 1; ++p) {
        if (characters[characterTurnOrder[p]]) continue;
        // Each later entry moves up one, past the empty slot. With slot 2 empty, the order 2, 0, 1
        // becomes 0, 2, 1 and then 0, 1, 2.
        for (size_t later = p + 1; later < characterTurnOrder.size(); ++later)
            PushUpTurnOrder(characterTurnOrder[later]);
    }
}

bool Party::HasAbility(Ability ability) const {
    for (Character* c : Members())
        if (c->HasAbility(ability)) return true;
    return false;
}

int Party::GetHighestAttribute(Attribute attribute) const {
    // Zero is the floor: an empty party gives 0, and so does one with only negative values.
    int highest = 0;
    for (Character* c : Members()) highest = std::max(highest, c->GetAttribute(attribute));
    return highest;
}

// Ties go to the lower slot: only a strictly higher value takes over.
Character* Party::WhoHasHighestAttribute(Attribute attribute) const {
    // If nobody has a value above 0, the answer stays slot 0, which may be null.
    Character* who = characters.empty() ? nullptr : characters[0];
    int highest = 0;
    for (Character* c : Members()) {
        const int value = c->GetAttribute(attribute);
        if (value > highest) {
            highest = value;
            who = c;
        }
    }
    return who;
}

bool Party::CanBeHealed() const {
    for (Character* c : Members())
        if (c->hpActual > 0 && c->hpActual < c->hpFull) return true;
    return false;
}

bool Party::CanBeRestored() const {
    for (Character* c : Members())
        if (c->spActual < c->spFull) return true;
    return false;
}

// The fallen are healed too: this is the inn's and the shrine's full recovery.
void Party::Heal() {
    for (Character* c : Members()) c->hpActual = c->hpFull;
}

void Party::Restore() {
    for (Character* c : Members()) c->spActual = c->spFull;
}

void Party::Revive() {
    Heal();
    Restore();
}

void Party::GainExperience(int expGained, bool suppressLeveling) {
    for (Character* c : Members()) c->GainExperience(expGained, suppressLeveling);
}

int Party::CountItem(const Item* item) const {
    int count = 0;
    for (Character* c : Members())
        for (Item* carried : c->inventory)
            if (item && carried->itemName == item->itemName) ++count;
    return count;
}

Item* Party::GetItem(const Item* item) const {
    // Searches in slot order, then pack order, and returns the carried object, not the one passed
    // in.
    for (Character* c : Members())
        for (Item* carried : c->inventory)
            if (item && carried->itemName == item->itemName) return carried;
    return nullptr;
}

bool Party::HasItem(const Item* item) const { return GetItem(item) != nullptr; }

void Party::RemoveItem(const Item* item) {
    if (!item) return;
    const std::string name = item->itemName;  // the item may be one of those removed
    for (Character* c : Members()) c->RemoveItemsNamed(name, true);
}
