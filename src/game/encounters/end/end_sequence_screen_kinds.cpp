// SPDX-License-Identifier: MIT
#include "game/encounters/end/end_sequence_screen_kinds.h"

#include "game/encounters/end/pregnant_companion.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/text_replace.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

// Gives the epilogue pages their other conditions: a character in the party, two encounters
// combined, or a quest that names a companion. Each kind overrides Holds, and the base page's
// StartView calls it before drawing. The companion page also overrides DrawFigures and Text, so
// the same drawing path shows her.
void EndSequenceScreenCharacterInParty::Describe(rt::FieldSet<EndSequenceScreenCharacterInParty>& fields) {
    // This Describe hides the base's, so without the call the shared page fields would be missing.
    EndSequenceScreen::Describe(fields);
    fields.Add("character", &EndSequenceScreenCharacterInParty::character);
}

bool EndSequenceScreenCharacterInParty::Holds() {
    // The inherited state test is not consulted, so `states` and `invertStates` have no effect
    // here.
    return character && Party::instance && Party::instance->IsInParty(character);
}

void EndSequenceScreenTwoEncounters::Describe(rt::FieldSet<EndSequenceScreenTwoEncounters>& fields) {
    EndSequenceScreen::Describe(fields);
    fields.Add("encounterObject2", &EndSequenceScreenTwoEncounters::encounterObject2)
        .Add("states2", &EndSequenceScreenTwoEncounters::states2)
        .Add("invertStates2", &EndSequenceScreenTwoEncounters::invertStates2)
        .Add("combineOperator", &EndSequenceScreenTwoEncounters::combineOperator);
}

void EndSequenceScreenTwoEncounters::Started() {
    EndSequenceScreen::Started();
    // Unconditional, so this kind needs both encounters; a missing one raises the authoring error.
    encounter2 = FindEncounter(encounterObject2);
}

bool EndSequenceScreenTwoEncounters::Holds() {
    const bool first = EndSequenceScreen::Holds();
    const bool second = StateTest(encounter2, states2, invertStates2);
    // With the first test true and the second false, `or_` shows the page and `and_` skips it.
    return combineOperator == logicalOperator::or_ ? first || second : first && second;
}

void EndSequenceScreenVeselin::Describe(rt::FieldSet<EndSequenceScreenVeselin>& fields) {
    EndSequenceScreen::Describe(fields);
    fields.Add("tagPregnantNPC", &EndSequenceScreenVeselin::tagPregnantNPC)
        .Add("pregnantNPCPosition", &EndSequenceScreenVeselin::pregnantNPCPosition);
}

Character* EndSequenceScreenVeselin::Companion() const {
    if (!encounterObject) return nullptr;
    // Looked up on each call rather than kept, so the page follows what the quest says at that
    // moment.
    auto* quest = encounterObject->GetComponent<IPregnantCompanion>();
    return quest ? quest->PregnantCompanion() : nullptr;
}

bool EndSequenceScreenVeselin::Holds() { return EndSequenceScreen::Holds() && Companion(); }

// Replaces the base version without calling it, so `showPlayer` draws nobody on this page.
void EndSequenceScreenVeselin::DrawFigures() {
    Character* companion = Companion();
    if (companion && ViewWindowManager::instance)
        ViewWindowManager::instance->DrawVignetteCast(pregnantNPCPosition, companion->sprite);
}

std::string EndSequenceScreenVeselin::Text() {
    Character* companion = Companion();
    // The base fills the player's tag first, so one text can name both characters.
    return ReplaceAll(EndSequenceScreen::Text(), tagPregnantNPC, companion ? companion->characterName : "");
}
