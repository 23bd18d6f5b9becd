// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_golden_gate.h"

#include "game/encounters/encounter_mini_manager.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/data_manager.h"
#include "game/rules/character.h"
#include "game/world/party.h"
#include "runtime/core/random.h"

// Shows a gate picture with its text and a single OK; button 4 raises one party member's awareness
// by one, counts a found secret, then closes and hides the encounter.
void EncounterGoldenGate::Describe(rt::FieldSet<EncounterGoldenGate>& fields) {
    fields.Add("gate", &EncounterGoldenGate::gate)
        .Add("text", &EncounterGoldenGate::text)
        .Add("defaultState", &EncounterGoldenGate::defaultState);
}

void EncounterGoldenGate::Show() {
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    encounter_screen::Text(text);
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(nullptr);
    encounter_screen::Figure(2, gate);
}

// The draw is over all three places; an empty one falls to the leader.
void EncounterGoldenGate::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    const auto& members = Party::instance->characters;
    const size_t slot = rt::Random::Range(0, DataManager::PARTYSIZE);
    // The size test comes first so that the index stays in range: with two members, a draw of 2
    // fails it and members[0] gets the point. A null place inside the list falls back the same
    // way.
    Character* chosen = slot < members.size() && members[slot] ? members[slot] : members[0];
    if (chosen) chosen->attributeAwareness += 1;
    EncounterMiniManager::FoundNewEncounter();
    Close();
    Hide();
}
