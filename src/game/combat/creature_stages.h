// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/creature.h"

// A creature that turns into another when killed, or of its own accord at the end of a turn: the
// first stage stays dead in the battle and the second joins it on the same square.
class CreatureStages : public Creature {
public:
    Creature* secondStage = nullptr;       // a template; scene data must name one
    int chanceOfSecondStageAtDeath = 100;  // percent
    int chanceOfSecondStageAtEndOfTurn = 0;

    // A creature in stages without its second stage is an authoring mistake.
    void Started() override;
    int Wound(int damage) override;
    void EndTurn() override;

    static void Describe(rt::FieldSet<CreatureStages>& fields);

private:
    // The second stage fights on this creature's side, with its bonus.
    void BringForthSecondStage();
};
