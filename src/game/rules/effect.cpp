// SPDX-License-Identifier: MIT
#include "game/rules/effect.h"

// Tells helpful effects from harmful ones for RemoveEffects. The helpful ones are listed, so a
// type added later counts as negative until it is named here.
bool Effect::isNegative() const {
    switch (type) {
        case SpellEffect::Protected:
        case SpellEffect::Bless:
        case SpellEffect::Berserk:
        case SpellEffect::Eagleeyed:
        case SpellEffect::Quick:
        case SpellEffect::Resistant:
        case SpellEffect::Strong:
            return false;
        default:
            return true;
    }
}
