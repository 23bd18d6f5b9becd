// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_telescope.h"

#include "game/encounters/encounter_screen.h"
#include "game/encounters/encounter_treasure.h"
#include "game/encounters/quest/far/far_screen.h"
#include "game/managers/text_container.h"
#include "runtime/scene/scene_object.h"

using S = EncounterState;

namespace {
// Shows one of two pages by `lookState`, which each telescope keeps for itself. The first OK marks
// it as looked through and puts the treasure on the map; later visits only show the telescope and
// close.
constexpr int kTelescopeFigure = 1;
}  // namespace

void EncounterTelescope::Describe(rt::FieldSet<EncounterTelescope>& fields) {
    using E = EncounterTelescope;
    fields.Add("spriteTelescope", &E::spriteTelescope)
        .Add("spriteVignetteTreasure", &E::spriteVignetteTreasure)
        .Add("encounterTreasure", &E::encounterTreasure)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateTalked", &E::textInStateTalked);
}

std::optional<std::string> EncounterTelescope::ExplorationButtonText() {
    return TextContainer::ButtonExplore;
}

void EncounterTelescope::Show() {
    far_screen::Only4(TextContainer::ButtonOK);
    if (lookState == S::talked) {
        far_screen::Begin(textInStateTalked);
        encounter_screen::Figure(kTelescopeFigure, spriteTelescope);
        return;
    }
    // Any state but `talked` counts as not yet looked, which lets OnButton rely on finding `none`.
    lookState = S::none;
    far_screen::Begin(textInStateNone, spriteVignetteTreasure);
}

void EncounterTelescope::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    // The treasure is switched on only in this step, so later looks leave its object alone,
    // whatever has become of it since.
    if (lookState == S::none) {
        lookState = S::talked;
        if (encounterTreasure) encounterTreasure->Object().SetActive(true);
    }
    Close();
}
