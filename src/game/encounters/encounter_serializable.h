// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_state.h"

// An encounter whose outcome goes into saved games: a state, one number and one text, kept under the
// encounter's scene object name. Loading hands back the number, then the text, then the state, so a
// state setter may rely on the other two being restored already.
class IEncounterSerializable : public IEncounter {
public:
    virtual EncounterState state() const = 0;
    virtual void state(EncounterState newState) = 0;
    virtual int savedData() const = 0;
    virtual void savedData(int data) = 0;
    virtual std::string savedString() const = 0;
    virtual void savedString(const std::string& text) = 0;
    virtual std::string encounterIdentifier() const = 0;
    // Back to the state of a new game.
    virtual void Reset() = 0;
};
