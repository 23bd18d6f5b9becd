// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_treasure.h"

#include "game/encounters/encounter_screen.h"
#include "game/encounters/item_copies.h"
#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/rules_ranges.h"
#include "game/views/inventory_view.h"
#include "game/world/party.h"

namespace {
// Runs a chest that pays gold and opens its items as loot, then leaves the map. Show draws it,
// OnButton pays and calls OpenLoot, and SetActive reads lootStarted to tell a return from the loot
// from any other return. The loot works on itemsInstantiated, while items keeps the templates from
// which Refill renews it. The chest stands as figure 2, in cast place 5.
constexpr int kChestFigure = 2;
constexpr int kLootRate = 100;
}  // namespace

void EncounterTreasure::Describe(rt::FieldSet<EncounterTreasure>& fields) {
    using E = EncounterTreasure;
    fields.Add("explorationButton", &E::explorationButton)
        .Add("isImmediate", &E::isImmediate)
        .Add("drawParty", &E::drawParty)
        .Add("vignette", &E::vignette)
        .Add("lootSprite", &E::lootSprite)
        .Add("lootSpriteFlip", &E::lootSpriteFlip)
        .Add("gold", &E::gold, rules_range::kGold)
        .Add("items", &E::items)
        .Add("text", &E::text)
        .Add("defaultState", &E::defaultState);
}

void EncounterTreasure::Started() { Refill(); }

void EncounterTreasure::Refill() { item_copies::Renew(Object(), items, itemsInstantiated); }

std::optional<std::string> EncounterTreasure::ExplorationButtonText() {
    if (explorationButton.empty()) return std::nullopt;
    return explorationButton;
}

void EncounterTreasure::Reset() {
    // Calls the base setter by name, because the override below would refill on active and the
    // next line refills whatever defaultState is.
    VisibleEncounter::state(FromDefault(defaultState));
    Refill();
}

void EncounterTreasure::state(EncounterState newState) {
    VisibleEncounter::state(newState);
    // Other states leave the copies as they are; only a chest that is put back on the map needs
    // new ones.
    if (newState == EncounterState::active) Refill();
}

void EncounterTreasure::Show() {
    // A flag left from an earlier opening would make SetActive close the chest instead of
    // redrawing it.
    lootStarted = false;
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    encounter_screen::Text(text);
    if (drawParty) encounter_screen::PartyBlock();
    encounter_screen::Vignette(vignette);
    encounter_screen::Figure(kChestFigure, lootSprite, lootSpriteFlip);
}

// Back from the loot the chest is empty: it does not show itself again but leaves the screen and the map.
void EncounterTreasure::SetActive(bool act) {
    if (!act) return;
    if (!lootStarted) {
        StartView(lastView);
        return;
    }
    Close();
    Hide();
}

void EncounterTreasure::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    // Set before the loot view is pushed, since SetActive reads it once this view is current
    // again.
    lootStarted = true;
    if (Party::instance) Party::instance->gold += gold;
    OpenLoot();
    Hide();
}

// The loot screen keeps `itemsInstantiated` up to date as the party takes items, and clears it (the
// copies left behind destroyed) when the party walks away.
void EncounterTreasure::OpenLoot() {
    InventoryView* loot = InventoryView::instance;
    if (!loot) return;
    // The loot view receives the address of the copies, so the templates are not handed out.
    loot->Setup(GameManager::explorationView, false, &itemsInstantiated, false, true, kLootRate, kLootRate,
                lootSprite, false, false, false, false, true, vignette);
    GameManager::PushView(loot);
}
