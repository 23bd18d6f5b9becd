// SPDX-License-Identifier: MIT
#include "game/managers/character_manager.h"

#include "game/rules/character.h"
#include "game/rules/character_resetter.h"
#include "game/rules/character_sprite.h"
#include "game/rules/character_template.h"
#include "game/rules/spells/spell.h"
#include "runtime/scene/scene_object.h"

namespace {
// Gathers the roster and the content lists from the scene tree into static lists that other code
// reads without an instance. Created empties them, so no pointers from an earlier scene remain,
// and Started fills them again; until then lookups find nothing. A parent left unset in the scene
// gives an empty list.
template <class T>
std::vector<T*> Beneath(const rt::SceneObject* parent) {
    return parent ? parent->GetComponentsInChildren<T>(true) : std::vector<T*>{};
}
}  // namespace

void CharacterManager::Created() {
    characters.clear();
    characterSprites.clear();
    characterTemplates.clear();
    spells.clear();
    // The manager's own place in the scene doubles as the parking spot.
    defaultPosition = Object().WorldPosition();
}

void CharacterManager::Started() {
    characters = Beneath<Character>(&Object());
    characterSprites = Beneath<CharacterSprite>(characterSpritesParent);
    characterTemplates = Beneath<CharacterTemplate>(characterTemplatesParent);
    spells = Beneath<Spell>(spellsParent);
}

Character* CharacterManager::GetCharacter(const std::string& name) {
    for (Character* character : characters)
        if (character->Object().Name() == name) return character;
    return nullptr;
}

void CharacterManager::CleanChractersFromCombat() {
    for (Character* character : characters) character->Object().SetWorldPosition(defaultPosition);
}

void CharacterManager::ResetCharacters() {
    // Characters without a CharacterResetter are left as they are.
    for (Character* character : characters)
        if (auto* resetter = character->Object().GetComponent<CharacterResetter>()) resetter->Reset();
}
