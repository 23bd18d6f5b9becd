// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_portal_lich.h"

#include "game/encounters/quest/town/encounter_vosk_lich.h"
#include "game/encounters/quest/town/encounter_vosk_phylactery.h"

using State = EncounterState;

void EncounterVoskPortalLich::Describe(rt::FieldSet<EncounterVoskPortalLich>& fields) {
    EncounterPortal::Describe(fields);
    fields.Add("encounterLich", &EncounterVoskPortalLich::encounterLich);
}

void EncounterVoskPortalLich::OnButton(int buttonNumber) {
    // Example: with the lich `done` and the crystal `talked`, the lich turns `dead`; with the
    // crystal `done` it stays beaten. This comes before the base handler, so that already meets
    // the risen lich.
    if (buttonNumber == 4 && encounterLich && encounterLich->state() == State::done &&
        !EncounterVoskPhylactery::Is(State::done))
        encounterLich->state(State::dead);
    EncounterPortal::OnButton(buttonNumber);
}
