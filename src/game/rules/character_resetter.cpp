// SPDX-License-Identifier: MIT
#include "game/rules/character_resetter.h"

#include "game/encounters/encounter_inn.h"
#include "game/rules/character.h"
#include "game/rules/items/default_item.h"
#include "runtime/scene/scene_object.h"

// Copies a character's values into this component at start and writes them back on Reset, which
// can be repeated from the same snapshot. Both work on the Character of the same scene object, and
// Reset does nothing if none was found.
void CharacterResetter::Snapshot() {
    character = Object().GetComponent<Character>();
    if (!character) return;
    characterName = character->characterName;
    isMale = character->isMale;
    isBlack = character->isBlack;
    xp = character->xp;
    attributeAccuracy = character->attributeAccuracy;
    attributeStrength = character->attributeStrength;
    attributeAwareness = character->attributeAwareness;
    attributeToughness = character->attributeToughness;
    spFull = character->spFull;
    spActual = character->spActual;
    hpFull = character->hpFull;
    hpActual = character->hpActual;
    abilities = character->abilities;
    // Only the pointers are copied; the spells themselves are shared with the character.
    spells = character->spells;
    // A home that does not list the character as a patron counts as not being home.
    isHome = character->home && character->home->IsPatron(character);
    inspireCharacters = character->inspiredBy;
}

void CharacterResetter::Reset() {
    if (!character) return;
    if (auto* defaults = Object().GetComponent<DefaultItem>())
        defaults->SetInventory();
    else
        character->ResetInventory();
    // Written after the inventory is rebuilt, so the saved values replace whatever equipping did
    // to these fields.
    character->characterName = characterName;
    character->isMale = isMale;
    character->isBlack = isBlack;
    character->xp = xp;
    character->attributeAccuracy = attributeAccuracy;
    character->attributeStrength = attributeStrength;
    character->attributeAwareness = attributeAwareness;
    character->attributeToughness = attributeToughness;
    character->spFull = spFull;
    character->spActual = spActual;
    character->hpFull = hpFull;
    character->hpActual = hpActual;
    character->abilities = abilities;
    character->spells = spells;
    if (isHome)
        character->ReturnHome();
    else
        character->LeaveHome();
    // Comes last, so the saved list stands whatever the move home or away did to it.
    character->inspiredBy = inspireCharacters;
}
