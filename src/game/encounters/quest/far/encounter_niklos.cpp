// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_niklos.h"

#include "game/rules/character.h"
#include "game/world/party.h"

// Chooses the store's two rates by who is in the party whenever the screen is shown, and leaves
// the trading itself to EncounterShop.
void EncounterNiklos::Describe(rt::FieldSet<EncounterNiklos>& fields) {
    using E = EncounterNiklos;
    EncounterShop::Describe(fields);
    fields.Add("buyRateIfBlackInParty", &E::buyRateIfBlackInParty, rules_range::kPercent)
        .Add("sellRateIfBlackInParty", &E::sellRateIfBlackInParty, rules_range::kPercent)
        .Add("buyRateIfNoBlackInParty", &E::buyRateIfNoBlackInParty, rules_range::kPercent)
        .Add("sellRateIfNoBlackInParty", &E::sellRateIfNoBlackInParty, rules_range::kPercent);
}

void EncounterNiklos::Show() {
    bool black = false;
    if (Party::instance)
        for (const Character* member : Party::instance->characters)
            black = black || (member && member->isBlack);
    // Set before the shop's own Show runs. By default one matching member gives 140 and 20;
    // otherwise, or with no party, it is 100 and 35.
    buyRate = black ? buyRateIfBlackInParty : buyRateIfNoBlackInParty;
    sellRate = black ? sellRateIfBlackInParty : sellRateIfNoBlackInParty;
    EncounterShop::Show();
}
