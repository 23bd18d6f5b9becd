// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_mule.h"

#include "game/encounters/quest/town/encounter_vosk_browd.h"
#include "game/managers/text_container.h"

using State = EncounterState;

void EncounterVoskMule::Describe(rt::FieldSet<EncounterVoskMule>& fields) {
    using E = EncounterVoskMule;
    fields.Add("spriteMule", &E::spriteMule)
        .Add("textStateNone", &E::textStateNone)
        .Add("textStateNoneBrowdNone", &E::textStateNoneBrowdNone);
}

std::optional<std::string> EncounterVoskMule::ExplorationButtonText() { return TextContainer::ButtonExplore; }

void EncounterVoskMule::Show() {
    // Every Browd state other than `none` counts as asked, so the plain text shows from `talked`
    // onwards.
    const bool browdAsked = !EncounterVoskBrowd::Is(State::none);
    town_screen::Draw(browdAsked ? textStateNone : textStateNoneBrowdNone, {{1, spriteMule}});
    town_screen::Only4(TextContainer::ButtonOK);
}

void EncounterVoskMule::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    // Only `talked` moves Browd on to `rescued`. From `none` the mule stays where it is, and a
    // quest already further along is not set back.
    if (EncounterVoskBrowd::Is(State::talked)) {
        EncounterVoskBrowd::Set(State::rescued);
        state(State::done);
    }
    // Closes in either case, whether or not the mule came along.
    Close();
}
