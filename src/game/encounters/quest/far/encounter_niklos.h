// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/encounter_shop.h"

// Niklos's store, where the prices depend on who walks in: a party with a member he takes against
// pays more and is paid less.
class EncounterNiklos : public EncounterShop {
public:
    int buyRateIfBlackInParty = 140;
    int sellRateIfBlackInParty = 20;
    int buyRateIfNoBlackInParty = 100;
    int sellRateIfNoBlackInParty = 35;

    static void Describe(rt::FieldSet<EncounterNiklos>& fields);

protected:
    void Show() override;
};
