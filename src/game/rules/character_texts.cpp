// SPDX-License-Identifier: MIT
// What a character tells the lists and the character sheet about itself.
#include <sstream>

#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/character_template.h"

namespace {
// Used on the sheet for current values; the maxima beside them stay uncoloured.
std::string Y(int value) { return TextContainer::Yellow(std::to_string(value)); }
}  // namespace

std::string Character::GetLabel() {
    return characterName + "\n(" + TextContainer::CharClass(characterClass) + ")";
}

std::string Character::GetDescription(Combatant*, Item*) {
    // Spell points come from SP() here, while the full sheet reads spActual directly.
    std::string text = TextContainer::InfoHitPoints + std::to_string(hpActual) + "/" +
                       std::to_string(hpFull) + "\n" + TextContainer::InfoSpellPoints + std::to_string(SP()) +
                       "/" + std::to_string(spFull);
    const std::string effects = EffectsLine();
    // The line break is added only when there are effects, so the text does not end in an empty
    // line.
    return effects.empty() ? text : text + "\n" + effects;
}

// Builds the whole sheet as one string: name, level and job, experience, hit and spell points,
// defences, then the four attributes.
std::string Character::GetDescriptionFull() const {
    const int lvl = level();
    std::ostringstream sheet;
    sheet << TextContainer::ColorYellow << characterName << "</color>\n";
    // Without a template the job is left blank and the rest of the sheet is unchanged.
    sheet << TextContainer::Level << " " << lvl << " " << (characterTemplate ? characterTemplate->job : "")
          << "\n";
    sheet << " " << TextContainer::XP << ": " << Y(xp);
    // The entry at the current level is the figure shown after the experience, so level 3 reads
    // index 3. Level 12 shows no such figure and skips the table.
    if (lvl != 12) sheet << "/" << DataManager::levels[lvl];
    sheet << "\n " << TextContainer::HP << ": " << Y(hpActual) << "/" << hpFull << "  ";
    // A character whose full spell points are 0 gets no spell point entry at all.
    if (spFull > 0) sheet << TextContainer::SP << ": " << Y(spActual) << "/" << spFull;
    sheet << "\n " << TextContainer::AC << ": " << Y(ArmorClass(nullptr)) << "  " << TextContainer::Resistance
          << ": " << Y(GetResistance(nullptr)) << "\n\n";
    sheet << " " << TextContainer::Strength << ": " << Y(GetStrength()) << "\n";
    sheet << " " << TextContainer::Accuracy << ": " << Y(GetAccuracy()) << "\n";
    sheet << " " << TextContainer::Toughness << ": " << Y(GetToughness()) << "\n";
    sheet << " " << TextContainer::Awareness << ": " << Y(GetAwareness());
    return sheet.str();
}
