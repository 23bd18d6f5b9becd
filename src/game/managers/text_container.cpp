// SPDX-License-Identifier: MIT
#include "game/managers/text_container.h"

#include "game/rules/character.h"
#include "game/rules/character_template.h"

namespace {
// Turns rule values into the words the player reads: coloured text, a character's summary block,
// and the names and descriptions of classes, spell effects, targets and spell types. The effect
// texts sit in one table, and both effect methods reach it through FindEffect, so they share its
// bounds check. TextSpellType goes through TextSpellEffect for spells that carry an effect, and
// the other enums are handled by switches. A value without a text gives an empty string, which
// callers can append without a test.
struct EffectText {
    const char* name;
    const char* description;
};

// Row order is the key: FindEffect uses the enum's number as the index, so row 0 answers value 0
// and the 13 rows cover 0 to 12. A new SpellEffect value needs its row at the same place, or later
// effects get their neighbour's text.
constexpr EffectText kEffects[] = {
    {"Protected", "A protected combatant is harder to hit with physical attacks."},
    {"Poisoned", "A poisoned combatant suffers poison damage each turn, although it will not die from it."},
    {"Rooted", "A rooted combatant cannot move, although it may still attack and cast spells."},
    {"Paralyzed", "When paralyzed, a combatant cannot do anything and its turn is skipped."},
    {"Blinded", "When blinded, combatant's chance to hit when attack will be reduced considerably."},
    {"Blessed", "A blessed combatant suffers less damage from physical and magical attacks."},
    {"Berserk", "While berserk, combatant will get an extra attack (or spell cast) each turn."},
    {"Sluggish", "A sluggish combatant is easier to hit with phsyical attacks."},
    {"Weakened", "A weakened combatant inflicts less damage with physical attacks."},
    {"Eagle-eyed", "An eagle-eyed combatant is more likely to hit with physical attacks."},
    {"Quick", "A quick combatant can take additional steps when moving each turn."},
    {"Resistant", "A resistant combatant is less affected by magical attacks."},
    {"Strong", "A strong combatant inflicts more damage with physical attacks."},
};

const EffectText* FindEffect(SpellEffect effect) {
    const int index = static_cast<int>(effect);
    // The size is cast to int so that both sides compare as signed numbers. With 13 rows, index 12
    // is the last one found and 13 gives null.
    if (index < 0 || index >= static_cast<int>(std::size(kEffects))) return nullptr;
    return &kEffects[index];
}
}  // namespace

// The input goes in as it is, so a closing tag inside it would end the colour early.
std::string TextContainer::Yellow(const std::string& input) { return ColorYellow + input + "</color>"; }
std::string TextContainer::LightRed(const std::string& input) { return ColorLightRed + input + "</color>"; }
std::string TextContainer::LightGreen(const std::string& input) { return ColorLightGreen + input + "</color>"; }

std::string TextContainer::CharacterOverview(Character* character) {
    if (!character) return "";
    std::string text = "    " + character->characterName + "\n    Level " + std::to_string(character->level()) + " " +
                       (character->characterTemplate ? character->characterTemplate->job : "") + "\nHP: " +
                       std::to_string(character->hpActual) + "/" + std::to_string(character->hpFull);
    // A character without spell points gets no SP part: 12 of 20 hit points and spFull 0 end the
    // text with "HP: 12/20" and the line break.
    if (character->spFull > 0) text += " SP: " + std::to_string(character->spActual) + "/" + std::to_string(character->spFull);
    return text + "\n";
}

std::string TextContainer::CharClass(CharacterClass charClass) {
    switch (charClass) {
        case CharacterClass::warrior: return "Warrior";
        case CharacterClass::ranger: return "Ranger";
        case CharacterClass::wizard: return "Wizard";
        case CharacterClass::animal: return "Animal";
    }
    return "";
}

std::string TextContainer::CharClassDescription(CharacterClass charClass, bool isMale) {
    switch (charClass) {
        case CharacterClass::warrior:
            return "In close combat, the <color=#d1e17cff>warrior</color> is a devastating force, using powerful "
                   "weapons and sturdy armour for defence.\n\nBest attribute: " +
                   Strength;
        case CharacterClass::wizard:
            return "A <color=#d1e17cff>wizard</color> is a master of the arcane arts, wielding a versatile array "
                   "of spells that can support allies or hinder foes.\n\nBest attribute: " +
                   Awareness;
        case CharacterClass::ranger:
            // The explicit std::string is needed because the next operand is a plain character
            // pointer, and two pointers cannot be added. The other two cases append a std::string
            // constant directly.
            return std::string("While the <color=#d1e17cff>ranger</color> can don lighter armour for added "
                               "mobility, ") +
                   (isMale ? "his" : "her") + " expertise lies in long-range combat.\n\nBest attribute: " + Accuracy;
        // Animals end up here, as does a value outside the enum.
        default: return "";
    }
}

std::string TextContainer::TextSpellEffect(SpellEffect spellEffect) {
    const EffectText* text = FindEffect(spellEffect);
    return text ? text->name : "";
}

std::string TextContainer::TextSpellEffectDescrition(SpellEffect spellEffect) {
    const EffectText* text = FindEffect(spellEffect);
    return text ? text->description : "";
}

std::string TextContainer::TextSpellTarget(SpellTarget spellTarget) {
    switch (spellTarget) {
        case SpellTarget::Touch: return "Touch";
        case SpellTarget::Self: return "Self";
        case SpellTarget::Range: return "Range";
        case SpellTarget::Area: return "Area";
    }
    return "";
}

std::string TextContainer::TextSpellType(SpellType spellType, SpellEffect effect) {
    switch (spellType) {
        case SpellType::Heal: return "Heal";
        case SpellType::Damage: return "Damage";
        case SpellType::Enhance:
        // Both types are named after what they inflict or grant, so Afflict with effect number 1
        // reads "Poisoned". The other types ignore the effect argument.
        case SpellType::Afflict: return TextSpellEffect(effect);
        case SpellType::Summon: return "Summon";
        case SpellType::Drain: return "Drain Life";
        case SpellType::Teleport: return "Teleport";
        case SpellType::Restore: return "Restore";
        case SpellType::Remove: return "Cure Afflictions";
    }
    return "";
}
