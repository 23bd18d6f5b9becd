// SPDX-License-Identifier: MIT
#include "game/managers/text_container.h"
#include "game/rules/character_template.h"
#include "game/rules/level_up_info.h"
#include "game/rules_fixture.h"

namespace {

using Calls = std::vector<std::pair<int, int>>;

// The fixture runs one level-up under scripted dice. Roll builds a LevelUpInfo for the hero from a
// list of draws and leaves the ranges that were asked for in calls, so a test can check both the
// questions and the answers. JobSpell fills the template that the hero's new spells are taken
// from. Nothing changes on the hero until a test calls Do on the returned info.
class LevelUpTest : public RulesTest {
protected:
    LevelUpTest()
        : hero(MakeCharacter("Mira")),
          job(Add<CharacterTemplate>(scene.Root().AddChild("Mage"), "CharacterTemplate")) {
        hero.characterTemplate = &job;
    }
    LevelUpInfo Roll(int level, std::vector<int> draws) {
        auto random = Draws(std::move(draws));
        LevelUpInfo info(&hero, level);
        // A script with draws left over fails here, so each list has to match exactly what
        // building the info consumes.
        EXPECT_TRUE((*random)->Exhausted());
        // Copied out because random is local to this method.
        calls = (*random)->calls;
        return info;
    }
    Spell& JobSpell(const std::string& name, int level) {
        Spell& spell = MakeSpell(name, SpellType::Heal, 1, 2);
        spell.level = level;
        // Only a pointer is stored, so the template and the test share one spell and can compare
        // it by address.
        job.spells.push_back(&spell);
        return spell;
    }
    Character& hero;
    CharacterTemplate& job;
    Calls calls;
};

TEST_F(LevelUpTest, AWarriorWithoutSpellsGainsHitPointsAndTwoAttributePoints) {
    // The first two draws pick attributes and the third is the hit points. The upper bound of a
    // range is exclusive: {0, 4} covers the four attributes and {2, 9} gives 2 to 8.
    LevelUpInfo info = Roll(2, {0, 0, 5});
    EXPECT_EQ(calls, (Calls{{0, 4}, {0, 4}, {2, 9}}));
    EXPECT_EQ(info.attributes, (std::vector<Attribute>{Attribute::strength, Attribute::strength}));
    EXPECT_EQ(info.hp, 5);
    EXPECT_EQ(info.sp, 0);
    EXPECT_EQ(info.rerolls, 2);
    EXPECT_EQ(info.GetText(),
              "Mira levels up!\n<color=#d1e17cff>reached level 2\n\nHP +5\n Strength +2\n</color>");
    info.Do();
    EXPECT_EQ(hero.attributeStrength, 14);
    EXPECT_EQ(hero.hpFull, 25);
    EXPECT_EQ(hero.hpActual, 25);
    EXPECT_EQ(hero.spFull, 0);
}

TEST_F(LevelUpTest, DrawsNameTheAttributesInTheirOwnOrder) {
    // This ability adds a third attribute draw before the one for hit points.
    hero.abilities = {Ability::quickLearner};
    LevelUpInfo info = Roll(3, {1, 2, 3, 8});
    EXPECT_EQ(info.attributes,
              (std::vector<Attribute>{Attribute::accuracy, Attribute::awareness, Attribute::toughness}));
    // The draws came as accuracy, awareness, toughness, but the text lists awareness last: its
    // order is fixed and does not follow the draws.
    EXPECT_EQ(info.GetText(),
              "Mira levels up!\n<color=#d1e17cff>reached level 3\n\nHP +8\n Accuracy +1\n Toughness +1\n "
              "Awareness +1\n</color>");
}

TEST_F(LevelUpTest, BonusesAreThoseBeforeTheNewPointsAndNeverLeaveLessThanOne) {
    hero.attributeToughness = 1;   // -4
    hero.attributeAwareness = 16;  // +2
    Spell& spark = JobSpell("Spark", 1);
    // Hit points: 2 - 4 is -2, raised to 1. Spell points: 1 + 2 = 3, using the bonus of awareness
    // 16 although both new points go into awareness. The fourth range is asked for because this
    // hero has a spell to learn.
    LevelUpInfo info = Roll(2, {2, 2, 2, 1});
    EXPECT_EQ(calls, (Calls{{0, 4}, {0, 4}, {2, 9}, {1, 6}}));
    EXPECT_EQ(info.hp, 1);
    EXPECT_EQ(info.sp, 3);
    EXPECT_EQ(info.spells, std::vector<Spell*>{&spark});
    EXPECT_EQ(
        info.GetText(),
        "Mira levels up!\n<color=#d1e17cff>reached level 2\n\nHP +1, SP +3\n Awareness +2\n\nLearned new "
        "spells</color>");
    hero.spActual = 4;  // left over from nothing: a first spell caster starts from zero
    info.Do();
    EXPECT_EQ(hero.spells, std::vector<Spell*>{&spark});
    EXPECT_EQ(hero.spFull, 3);
    EXPECT_EQ(hero.spActual, 3);
    EXPECT_EQ(hero.attributeAwareness, 18);
}

TEST_F(LevelUpTest, OnlyTemplateSpellsUpToTheLevelThatAreNotYetKnownAreLearned) {
    Spell& known = JobSpell("Known", 1);
    Spell& fresh = JobSpell("Fresh", 3);
    JobSpell("Later", 4);
    // Placed between the two spells so that the scan must step over the null and still reach
    // Fresh.
    job.spells.insert(job.spells.begin() + 1, nullptr);  // broken content, reported by the data check
    hero.spells = {&known};
    hero.spFull = hero.spActual = 5;
    LevelUpInfo info = Roll(3, {0, 1, 2, 1});
    EXPECT_EQ(info.spells, std::vector<Spell*>{&fresh});
    info.Do();
    EXPECT_EQ(hero.spells, (std::vector<Spell*>{&known, &fresh}));
    EXPECT_EQ(hero.spFull, 6);
    EXPECT_EQ(hero.spActual, 6);

    // Learned in the meantime from a tome: the text no longer promises anything new.
    LevelUpInfo again = Roll(4, {0, 1, 2, 1});
    // Known and Fresh are already learned, so the one spell on offer at level 4 is Later. GetText
    // has to look at the hero's spells when it is called, not when the info was rolled.
    hero.spells.push_back(again.spells.at(0));
    EXPECT_EQ(again.GetText().find("Learned"), std::string::npos);
}

TEST_F(LevelUpTest, RerollsReplaceTheProposalUntilNoneAreLeft) {
    LevelUpInfo info = Roll(2, {0, 0, 2});
    // Three draws for each of two rerolls: {3, 3, 6} proposes toughness twice with 6 hit points,
    // {1, 1, 4} accuracy twice with 4.
    auto random = Draws({3, 3, 6, 1, 1, 4});
    info.Roll();
    EXPECT_EQ(info.rerolls, 1);
    EXPECT_EQ(info.hp, 6);
    info.Roll();
    EXPECT_EQ(info.rerolls, 0);
    EXPECT_EQ(info.hp, 4);
    EXPECT_EQ(info.attributes, (std::vector<Attribute>{Attribute::accuracy, Attribute::accuracy}));
    info.Do();
    EXPECT_EQ(hero.attributeAccuracy, 14);
    // Still the starting value: the toughness proposed by the first reroll was replaced, not added
    // up.
    EXPECT_EQ(hero.attributeToughness, 12);
}

}  // namespace
