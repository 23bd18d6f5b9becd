// SPDX-License-Identifier: MIT
#include "game/rules/character_sprite_set.h"

#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

// Collects the portraits below this object at start and answers for the one at index sel. The
// getters go through Selected, which gives null for an index outside the list, so they fall back
// to fixed answers.
void CharacterSpriteSet::Started() { sprites = Object().GetComponentsInChildren<CharacterSprite>(true); }

const CharacterSprite* CharacterSpriteSet::Selected() const {
    return sel >= 0 && sel < static_cast<int>(sprites.size()) ? sprites[sel] : nullptr;
}

rt::SpriteRef CharacterSpriteSet::sprite() const {
    const CharacterSprite* portrait = Selected();
    return portrait ? portrait->sprite : nullptr;
}

bool CharacterSpriteSet::isMale() const {
    const CharacterSprite* portrait = Selected();
    return portrait ? portrait->male : true;
}

bool CharacterSpriteSet::isBlack() const {
    const CharacterSprite* portrait = Selected();
    return portrait ? portrait->black : true;
}

void CharacterSpriteSet::selected(int index) {
    const int count = static_cast<int>(sprites.size());
    if (count == 0) {
        sel = 0;
        return;
    }
    // The remainder keeps the sign of index, hence the second round: with 5 portraits, -1 becomes
    // 4 and 5 becomes 0.
    sel = ((index % count) + count) % count;
}

void CharacterSpriteSet::Randomize() { selected(rt::Random::Range(0, static_cast<int>(sprites.size()))); }
