// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_switch.h"

#include "game/audio/audio_manager.h"
#include "game/encounters/puzzle/switchable.h"
#include "game/managers/text_container.h"
#include "runtime/core/errors.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_object.h"

// Throws a lever and passes the throw on to whatever it is wired to. Started turns the scene
// objects in actorObject into the actors list, which Show then walks on each use without searching
// again. The switched flag is at once the saved setting and the choice of picture; restoring or
// resetting it redraws the lever but leaves the actors untouched.
void EncounterSwitch::Describe(rt::FieldSet<EncounterSwitch>& fields) {
    fields.Add("spriteSwitchOn", &EncounterSwitch::spriteSwitchOn)
        .Add("spriteSwitchOff", &EncounterSwitch::spriteSwitchOff)
        .Add("defaultState", &EncounterSwitch::defaultState)
        .Add("switched", &EncounterSwitch::switched)
        .Add("immediate", &EncounterSwitch::immediate)
        .Add("actorObject", &EncounterSwitch::actorObject);
}

void EncounterSwitch::Started() {
    spriteRenderer = Object().GetComponent<rt::SpriteRenderer>();
    if (!spriteRenderer) throw rt::AuthoringError("No sprite renderer in " + Object().Name());
    // Raises an error if none of the wired objects is switchable, so such a lever fails at start
    // and not at its first use.
    actors = switchables::CollectForTrigger(actorObject, Object().Name());
    RefreshSprite();
}

std::optional<std::string> EncounterSwitch::ExplorationButtonText() {
    if (immediate) return std::nullopt;
    return TextContainer::ButtonUse;
}

// Nothing is drawn: the lever is thrown and the party is back on the map at once.
void EncounterSwitch::Show() {
    AudioManager::PlaySound(AudioManager::soundSwitch);
    switched = !switched;
    RefreshSprite();
    // Actors are flipped, not set to the lever's own setting: one that was on goes off even as the
    // lever goes on.
    for (ISwitchable* actor : actors) actor->FlipSwitch();
    Close();
}

EncounterState EncounterSwitch::state() const {
    return switched ? EncounterState::active : EncounterState::inactive;
}

void EncounterSwitch::state(EncounterState newState) {
    switched = newState == EncounterState::active;
    RefreshSprite();
}

void EncounterSwitch::Reset() {
    switched = defaultState;
    RefreshSprite();
}

void EncounterSwitch::RefreshSprite() {
    // The renderer is null until Started has found it; a setting changed before that is kept and
    // drawn by Started.
    if (spriteRenderer) spriteRenderer->sprite = switched ? spriteSwitchOn : spriteSwitchOff;
}
