// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_love_shack.h"

#include "game/encounters/encounter_screen.h"
#include "game/encounters/quest/far/encounter_veselin.h"
#include "game/encounters/quest/far/far_screen.h"
#include "game/managers/character_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/text_replace.h"
#include "runtime/scene/scene_object.h"

namespace {
// Shows the shack with its cradle and companion, and keeps track of who she is. SetNpc names her
// while the shack stays as it is on the map, state shows or hides it, and the savedString pair
// carries her through a saved game as a name that is looked up again.
constexpr int kCradleFigure = 1;
constexpr int kCompanionFigure = 2;
}  // namespace

void EncounterLoveShack::Describe(rt::FieldSet<EncounterLoveShack>& fields) {
    using E = EncounterLoveShack;
    fields.Add("spriteCradle", &E::spriteCradle).Add("text", &E::text).Add("npcNameTag", &E::npcNameTag);
}

std::optional<std::string> EncounterLoveShack::ExplorationButtonText() {
    return TextContainer::ButtonExplore;
}

void EncounterLoveShack::state(EncounterState newState) {
    shackState = newState;
    Object().SetActive(newState != EncounterState::none);
}

// Saved under the roster name the lookup uses, which is not always the name the player reads.
std::string EncounterLoveShack::savedString() const { return companion ? companion->Object().Name() : ""; }

void EncounterLoveShack::savedString(const std::string& name) {
    companion = CharacterManager::GetCharacter(name);
    // EncounterVeselin gets the same pointer, null included, so that both agree on who she is
    // after loading.
    EncounterVeselin::pregnantNpc = companion;
    // This overrides a restored state only if the name is read after it; a later call to state
    // would show the shack again.
    if (!companion) state(EncounterState::none);
}

void EncounterLoveShack::Reset() {
    companion = nullptr;
    state(EncounterState::none);
}

void EncounterLoveShack::SetNpc(Character* character) {
    companion = character;
    // Written straight to the field, because going through state would also make the object
    // appear.
    shackState = EncounterState::active;
}

void EncounterLoveShack::Show() {
    // This is the name the player reads, not the one that is saved. Without a companion the tag is
    // replaced by nothing.
    const std::string name = companion ? companion->characterName : "";
    far_screen::Begin(ReplaceAll(text, npcNameTag, name));
    far_screen::Only4(TextContainer::ButtonOK);
    encounter_screen::Figure(kCradleFigure, spriteCradle);
    if (companion) encounter_screen::Figure(kCompanionFigure, companion->sprite);
}

void EncounterLoveShack::OnButton(int buttonNumber) {
    if (buttonNumber == 4) Close();
}
