// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/rules/character_sprite.h"
#include "game/rules/rules_enums.h"

// The portraits offered for one class when the player creates an adventurer, and the one selected.
class CharacterSpriteSet : public rt::Component {
public:
    CharacterClass characterClass = CharacterClass::warrior;
    std::vector<CharacterSprite*> sprites;
    int sel = 0;
    Attribute bestAttribute = Attribute::strength;

    void Started() override;

    rt::SpriteRef sprite() const;
    bool isMale() const;
    bool isBlack() const;
    int selected() const { return sel; }
    // Wraps around both ends.
    void selected(int index);
    void Randomize();

    static void Describe(rt::FieldSet<CharacterSpriteSet>& fields) {
        fields.Add("characterClass", &CharacterSpriteSet::characterClass)
            .Add("sel", &CharacterSpriteSet::sel)
            .Add("bestAttribute", &CharacterSpriteSet::bestAttribute);
    }

private:
    const CharacterSprite* Selected() const;
};
