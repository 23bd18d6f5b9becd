// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_ok.h"

#include <algorithm>

#include "game/encounters/encounter_mini_manager.h"
#include "game/encounters/encounter_screen.h"
#include "game/encounters/item_copies.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/world/party.h"

void EncounterOK::Describe(rt::FieldSet<EncounterOK>& fields) {
    fields.Add("explorationButton", &EncounterOK::explorationButton)
        .Add("isImmediate", &EncounterOK::isImmediate)
        .Add("drawParty", &EncounterOK::drawParty)
        .Add("deactivateAfterTrigger", &EncounterOK::deactivateAfterTrigger)
        .Add("vignette", &EncounterOK::vignette)
        .Add("encounteredSprites", &EncounterOK::encounteredSprites)
        .Add("encounteredSpriteFlips", &EncounterOK::encounteredSpriteFlips)
        .Add("miniEncounter", &EncounterOK::miniEncounter)
        .Add("rewardItems", &EncounterOK::rewardItems)
        .Add("loseItems", &EncounterOK::loseItems)
        .Add("rewardGold", &EncounterOK::rewardGold)
        .Add("addDay", &EncounterOK::addDay)
        .Add("heal", &EncounterOK::heal)
        .Add("restore", &EncounterOK::restore)
        .Add("text", &EncounterOK::text)
        .Add("defaultState", &EncounterOK::defaultState);
}

void EncounterOK::Started() { item_copies::Renew(Object(), rewardItems, itemsInstantiated); }

std::optional<std::string> EncounterOK::ExplorationButtonText() {
    if (explorationButton.empty()) return std::nullopt;
    return explorationButton;
}

void EncounterOK::Reset() {
    state(FromDefault(defaultState));
    item_copies::Renew(Object(), rewardItems, itemsInstantiated);
}

void EncounterOK::Show() {
    encounter_screen::Message(text, drawParty, vignette, encounteredSprites, encounteredSpriteFlips);
}

void EncounterOK::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    PayOut();
    Close();
    if (deactivateAfterTrigger || miniEncounter) Hide();
}

// The leader gives up what the message asks for and takes the reward, even beyond a full pack. The
// scene names catalogue items while the leader carries copies of them, so they are matched by name;
// giving up comes first, so that a reward of the same name is kept.
void EncounterOK::TradeItems() {
    Character* leader = Party::instance->characters[0];
    if (!leader) return;
    for (Item* item : loseItems)
        if (item) leader->RemoveItemsNamed(item->itemName, true);
    for (Item* copy : itemsInstantiated) leader->AddItem(copy, false, true);
    itemsInstantiated.clear();
}

void EncounterOK::PayOut() {
    Party& party = *Party::instance;
    TradeItems();
    if (miniEncounter) EncounterMiniManager::FoundNewEncounter();
    if (addDay) party.AddDay(1);
    if (heal) party.Heal();
    if (restore) party.Restore();
    party.gold = std::max(0, party.gold + rewardGold);
}
