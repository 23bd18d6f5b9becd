// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_inn.h"

#include <algorithm>

#include "game/rules/character.h"

void EncounterInn::Describe(rt::FieldSet<EncounterInn>& fields) {
    fields.Add("patrons", &EncounterInn::patrons);
}

void EncounterInn::ReturnCharacter(Character* character) {
    if (character && !IsPatron(character)) patrons.push_back(character);
}

void EncounterInn::RemoveCharacter(Character* character) { std::erase(patrons, character); }

bool EncounterInn::IsPatron(const Character* character) const {
    return std::find(patrons.begin(), patrons.end(), character) != patrons.end();
}
