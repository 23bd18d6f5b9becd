// SPDX-License-Identifier: MIT
#include "game/encounters/end/end_sequence_screen.h"

#include <algorithm>

#include "game/encounters/encounter_screen.h"
#include "game/encounters/encounter_serializable.h"
#include "game/managers/game_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/text_replace.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

namespace {
// Opens an epilogue page, or pops it at once when its condition fails. StartView asks Holds, then
// draws picture, cast, figures and text; derived kinds change the outcome by overriding Holds,
// DrawFigures and Text. A button press pops the page too. Cast sprites past this count are not
// drawn: with nine, only places 0 to 6 are filled.
constexpr int kCastPlaces = 7;
constexpr int kPlayerPlace = 2;
}  // namespace

void EndSequenceScreen::Started() {
    // Kinds that read no encounter skip the lookup, which would throw on their empty
    // encounterObject.
    if (ReadsEncounter()) encounter = FindEncounter(encounterObject);
}

IEncounterSerializable* EndSequenceScreen::FindEncounter(rt::SceneObject* object) const {
    IEncounterSerializable* found = object ? object->GetComponent<IEncounterSerializable>() : nullptr;
    if (!found) throw rt::AuthoringError("No serializable encounter in " + Object().Name());
    return found;
}

bool EndSequenceScreen::StateTest(IEncounterSerializable* watched, const std::vector<EncounterState>& listed,
                                  bool invert) {
    // A null encounter or an empty list counts as not listed, so it yields true when inverted.
    // With `done` listed and the encounter done, the result is true, or false when inverted.
    const bool listedNow =
        watched && std::find(listed.begin(), listed.end(), watched->state()) != listed.end();
    return listedNow != invert;
}

bool EndSequenceScreen::Holds() { return StateTest(encounter, states, invertStates); }

Character* EndSequenceScreen::Player() {
    Party* party = Party::instance;
    return party && !party->characters.empty() ? party->characters[0] : nullptr;
}

void EndSequenceScreen::StartView(IView* lastview) {
    // Stored before the test, because EndView must have it even for a page that closes unseen.
    lastView = lastview;
    if (!Holds()) {
        GameManager::PopView();
        return;
    }
    encounter_screen::Clear();
    encounter_screen::Vignette(vignette);
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        const int places = std::min(static_cast<int>(cast.size()), kCastPlaces);
        for (int k = 0; k < places; ++k) windows->DrawVignetteCast(k, cast[k]);
        for (int k = 0; k < static_cast<int>(castFlips.size()); ++k)
            windows->FlipVignetteCast(k, castFlips[k]);
    }
    if (showParty) encounter_screen::PartyBlock();
    // Comes after the cast, so the player's sprite is the later one drawn at its place.
    DrawFigures();
    encounter_screen::Text(Text());
    encounter_screen::OnlyOK();
}

void EndSequenceScreen::DrawFigures() {
    Character* player = Player();
    if (showPlayer && player && ViewWindowManager::instance)
        ViewWindowManager::instance->DrawVignetteCast(kPlayerPlace, player->sprite);
}

std::string EndSequenceScreen::Text() {
    Character* player = Player();
    return ReplaceAll(text, tagPlayerName, player ? player->characterName : "");
}

void EndSequenceScreen::SetActive(bool act) {
    // Coming back to the front asks Holds again and redraws from scratch.
    if (act) StartView(lastView);
}

void EndSequenceScreen::OnButton(int) { GameManager::PopView(); }
