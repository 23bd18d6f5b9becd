// SPDX-License-Identifier: MIT
#include "game/rules/level_up_info.h"

#include <algorithm>

#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/character_template.h"
#include "game/rules/spells/spell.h"
#include "game/rules/text_replace.h"
#include "runtime/core/random.h"

namespace {
// The order in which a level-up draw names the attributes.
constexpr Attribute kDrawn[] = {Attribute::strength, Attribute::accuracy, Attribute::awareness,
                                Attribute::toughness};
}  // namespace

// The count of rerolls is set after Roll because Roll itself lowers it; the other way round the
// first roll would cost one.
LevelUpInfo::LevelUpInfo(Character* character, int level) : character(character), level(level) {
    Roll();
    rerolls = DataManager::REROLLSATLEVELUP;
}

void LevelUpInfo::Roll() {
    const int points =
        DataManager::ABILITIESGAINEDATLEVELING + (character->HasAbility(Ability::quickLearner) ? 1 : 0);
    // Each roll replaces the last one, so old draws must go first.
    attributes.clear();
    for (int k = 0; k < points; ++k) attributes.push_back(kDrawn[rt::Random::Range(0, 4)]);

    // Every unknown spell up to the new level is taken, so one missed at an earlier level is
    // offered again.
    spells.clear();
    // A gap in the template's list is a content error that the data check reports; it teaches nothing.
    if (const CharacterTemplate* job = character->characterTemplate)
        for (Spell* spell : job->spells)
            if (spell && spell->level <= level && !character->KnowsSpell(spell)) spells.push_back(spell);

    // The floor of 1 holds against a penalty: a roll of 2 with a bonus of -3 gives -1, which
    // becomes 1.
    hp = std::max(rt::Random::Range(2, 9) + character->GetToughnessBonus(), 1);
    // Only a character who has or now gains a spell rolls spell points; otherwise sp stays 0 and
    // GetText picks the wording without them.
    if (!spells.empty() || !character->spells.empty())
        sp = std::max(rt::Random::Range(1, 6) + character->GetAwarenessBonus(), 1);
    --rerolls;
}

// Adds the rolled gains to the character, so it must run once per level: a second call would add
// the points again.
void LevelUpInfo::Do() {
    for (Attribute attribute : attributes) ++character->BaseAttribute(attribute);
    // Roll collects a spell twice if the template lists it twice; testing again here adds it once.
    for (Spell* spell : spells)
        if (!character->KnowsSpell(spell)) character->spells.push_back(spell);
    // Full and actual rise together, so wounds stay: 12 of 20 with 6 gained becomes 18 of 26.
    character->hpFull += hp;
    character->hpActual += hp;
    // A first gain of spell points starts from zero, whatever spActual held before.
    if (character->spFull == 0) character->spActual = 0;
    character->spFull += sp;
    character->spActual += sp;
}

bool LevelUpInfo::LearnsSomethingNew() const {
    return std::any_of(spells.begin(), spells.end(),
                       [&](Spell* spell) { return !character->KnowsSpell(spell); });
}

std::string LevelUpInfo::GetText() {
    using T = TextContainer;
    std::string text = ReplaceAll(T::LevelUpInfoText, T::LevelUpTagCharacter, character->characterName);
    text = ReplaceAll(text, T::LevelUpTagLevel, std::to_string(level));
    // This wording goes in before the two numbers, so that tags inside it are filled too.
    text = ReplaceAll(text, T::LevelUpTagHpSp, sp != 0 ? T::LevelUpHpSp : T::LevelUpHpNoSp);
    text = ReplaceAll(text, T::LevelUpTagHp, std::to_string(hp));
    text = ReplaceAll(text, T::LevelUpTagSp, std::to_string(sp));
    const std::pair<Attribute, const std::string*> lines[] = {{Attribute::strength, &T::LevelUpStrength},
                                                              {Attribute::accuracy, &T::LevelUpAccuracy},
                                                              {Attribute::toughness, &T::LevelUpToughness},
                                                              {Attribute::awareness, &T::LevelUpAwareness}};
    std::string gains;
    for (const auto& [attribute, line] : lines) {
        // Repeated draws share one line: strength drawn twice prints a single line with 2.
        const auto times = std::count(attributes.begin(), attributes.end(), attribute);
        if (times > 0) gains += ReplaceAll(*line, T::LevelUpTagBonus, std::to_string(times));
    }
    text = ReplaceAll(text, T::LevelUpTagAttributes, gains);
    // Call GetText before Do if the spells are to be mentioned, since after Do the character knows
    // them all.
    return ReplaceAll(text, T::LevelUpTagSpells, LearnsSomethingNew() ? T::LevelUpSpellsLearned : "");
}
