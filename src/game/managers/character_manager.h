// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class CharacterSprite;
class CharacterTemplate;
class Spell;
struct SaveCharacters;

// The cast of adventurers, the class templates, the portraits and the spell catalogue.
class CharacterManager : public rt::Component {
public:
    rt::SceneObject* characterSpritesParent = nullptr;
    rt::SceneObject* characterTemplatesParent = nullptr;
    rt::SceneObject* spellsParent = nullptr;

    inline static std::vector<Character*> characters;
    inline static std::vector<CharacterSprite*> characterSprites;
    inline static std::vector<CharacterTemplate*> characterTemplates;
    inline static std::vector<Spell*> spells;
    inline static rt::Vec3 defaultPosition{};

    void Created() override;
    void Started() override;

    // By scene object name, which saves and encounters use; not by the name shown to the player.
    static Character* GetCharacter(const std::string& name);
    // Parks every adventurer off the battlefield.
    static void CleanChractersFromCombat();
    static void ResetCharacters();
    // The saved-game record of the roster, and putting one back (character_manager_save.cpp). A record
    // of another roster size is ignored whole; names that resolve to nothing are skipped.
    static SaveCharacters Save();
    static void Load(const SaveCharacters& save);

    static void Describe(rt::FieldSet<CharacterManager>& fields) {
        fields.Add("characterSpritesParent", &CharacterManager::characterSpritesParent)
            .Add("characterTemplatesParent", &CharacterManager::characterTemplatesParent)
            .Add("spellsParent", &CharacterManager::spellsParent);
    }
};
