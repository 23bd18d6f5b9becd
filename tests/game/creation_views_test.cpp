// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/creation_fixture.h"
#include "game/managers/text_container.h"

namespace {

using Labels = std::vector<std::string>;
// The draw of the charges of the squire's sword (it has none: -1), between the attributes and the
// hit points.
constexpr int kCharges = -1;

class ClassSelectorTest : public CreationTest {
protected:
    // Setup draws one appearance for each class, so a script with three draws must be in force
    // before this is called.
    void Open() {
        classes->Setup();
        GameManager::PushView(classes);
    }
};

TEST_F(ClassSelectorTest, ShowsTheThreeClassesFacingTheVignetteWithTheCursorOnTheSelectedOne) {
    auto draws = Script({1, 0, 1});  // the appearances: woman, man, woman
    Open();
    // Class k stands in slot 2k + 1, so the three classes take slots 1, 3 and 5 and leave the even
    // ones empty.
    EXPECT_EQ(SlotShows(1), "Warrior woman");
    EXPECT_EQ(SlotShows(3), "Ranger man");
    EXPECT_EQ(SlotShows(5), "Wizard woman");
    for (int slot : {1, 3, 5}) EXPECT_TRUE(Slot(slot)->flipX) << slot;
    for (int slot : {0, 2, 4, 6}) EXPECT_EQ(SlotShows(slot), "") << slot;
    EXPECT_EQ(cursor->Object().WorldPosition().x, Slot(1)->Object().WorldPosition().x);
    // The description depends on the chosen look as well as on the class: the false stands for the
    // woman drawn for the warrior.
    EXPECT_EQ(MainText(), "Select your adventurer!\n\n" +
                              TextContainer::CharClassDescription(CharacterClass::warrior, false));
    EXPECT_EQ(Buttons(), (Labels{"Keep", "Up", "-", "Left", "-", "Right", "-", "Down", "Back"}));
    EXPECT_TRUE(windows->vignette->ActiveSelf());  // the picture of the party's cell
}

TEST_F(ClassSelectorTest, LeftAndRightWrapOverTheClasses) {
    struct Case {
        int from, button, to;
    };
    for (const Case& c : {Case{0, 3, 2}, Case{2, 5, 0}, Case{0, 5, 1}, Case{1, 3, 0}}) {
        // Every round needs a script of its own, because Open runs Setup again.
        auto draws = Script({0, 0, 0});
        classes->selectedClass = c.from;
        Open();
        Press(c.button);
        EXPECT_EQ(classes->selectedClass, c.to) << c.from << " button " << c.button;
        EXPECT_EQ(cursor->Object().WorldPosition().x, Slot(c.to * 2 + 1)->Object().WorldPosition().x);
        // Puts the asking screen back, so that the next round pushes the class screen from the
        // same starting point.
        GameManager::view = &asking;
    }
}

TEST_F(ClassSelectorTest, UpAndDownStepThroughTheAppearancesOfTheSelectedClassOnly) {
    auto draws = Script({0, 0, 0});
    Open();
    Press(5);  // the ranger
    // All three classes began with appearance 0, the man. With two appearances a class, one step
    // up leads to the woman and the next wraps to the man; down from the man wraps to the woman.
    Press(1);
    EXPECT_EQ(SlotShows(3), "Ranger woman");
    EXPECT_NE(MainText().find("her expertise"), std::string::npos);
    Press(1);  // past the last appearance: the first again
    EXPECT_EQ(SlotShows(3), "Ranger man");
    Press(7);
    EXPECT_EQ(SlotShows(3), "Ranger woman");
    // The steps were made for the ranger, so the warrior must still have the look that was drawn
    // for him.
    EXPECT_EQ(SlotShows(1), "Warrior man");
}

TEST_F(ClassSelectorTest, KeepGivesTheAdventurerTheClassAndLookThenOpensTheJobs) {
    auto draws = Script({0, 1, 0});
    Open();
    Press(5);
    player->inspiredBy = {player};
    // StartView neither moves the cursor nor draws new looks: the checks below still find the
    // ranger woman chosen before it.
    classes->StartView(&asking);  // a new start forgets who inspired the adventurer
    EXPECT_TRUE(player->inspiredBy.empty());
    // Must be in place before Keep is pressed, since the job screen rolls its first job as it
    // opens. The Hunter has neither items nor spells, so a single draw for hit points follows the
    // dice.
    auto rollDraws = Script(RollDraws({10, 10, 10, 10}, {4}));
    Press(0);
    EXPECT_EQ(player->characterClass, CharacterClass::ranger);
    EXPECT_EQ(player->characterClassOriginal, CharacterClass::ranger);
    EXPECT_EQ(player->sprite->source, "Ranger woman");
    EXPECT_EQ(player->spriteOriginal, player->sprite);
    EXPECT_FALSE(player->isMale);
    // Follows from the portrait, as the fixture marks the women so.
    EXPECT_TRUE(player->isBlack);
    EXPECT_EQ(player->bestAttribute, Attribute::accuracy);
    EXPECT_EQ(GameManager::view, rolls);
    EXPECT_EQ(rolls->lastView, classes);
}

TEST_F(ClassSelectorTest, BackTellsTheAskingScreenNoAndReturnsToIt) {
    auto draws = Script({0, 0, 0});
    Open();
    Press(8);
    EXPECT_EQ(asking.responses, std::vector<bool>{false});
    EXPECT_EQ(GameManager::view, &asking);
    EXPECT_EQ(asking.activated, 1);
}

class RollTest : public CreationTest {
protected:
    // Keeps the class at `index` (its first appearance) with the rolls of the first job scripted.
    void Choose(int index, std::vector<int> draws) {
        // Two scripts follow each other: three draws for the appearances in Setup, then those of
        // the first roll, which Keep sets off. Both end with this function, so a test that rolls
        // again has to script that itself.
        auto appearances = Script({0, 0, 0});
        classes->selectedClass = index;
        classes->Setup();
        GameManager::PushView(classes);
        auto rolled = Script(std::move(draws));
        Press(0);
        // All scripted draws must have been used; one too many means the test has a wrong idea of
        // the roll. A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE((*rolled)->Exhausted());
    }
    std::vector<int> Attributes() const {
        return {player->attributeStrength, player->attributeAccuracy, player->attributeToughness,
                player->attributeAwareness};
    }
};

// Rolls in the order they were thrown; the best attribute takes the fourth.
TEST_F(RollTest, TheBestAttributeTakesTheFourthRollAndTheOthersTheRestInOrder) {
    struct Case {
        int classIndex;
        std::vector<int> rolls;
        std::vector<int> strengthAccuracyToughnessAwareness;
    };
    // For the warrior the rolls 14, 8, 11, 6 give strength the fourth, 6, and the others 14, 8, 11
    // in order. For the ranger accuracy takes the fourth, 15, and the first roll of that value is
    // struck off: 9, 7, 15 are left for strength, toughness and awareness.
    const Case cases[] = {
        {1, {9, 15, 7, 15}, {9, 15, 7, 15}},    // accuracy best: the first 15 leaves the list
        {0, {14, 8, 11, 6}, {6, 14, 8, 11}},    // strength best: the fourth roll, not the highest
        {2, {3, 18, 12, 12}, {3, 18, 12, 12}},  // awareness best
    };
    for (const Case& c : cases) {
        // The squire's sword draws its charges; the mage draws spell points.
        const std::vector<int> after = c.classIndex == 0   ? std::vector<int>{kCharges, 4}
                                       : c.classIndex == 2 ? std::vector<int>{4, 3}
                                                           : std::vector<int>{4};
        Choose(c.classIndex, RollDraws(c.rolls, after));
        EXPECT_EQ(Attributes(), c.strengthAccuracyToughnessAwareness) << "class " << c.classIndex;
        GameManager::view = &asking;
    }
}

TEST_F(RollTest, ABonusOfMinusTwentyStillLeavesOne) {
    Choose(0, RollDraws({10, 10, 10, 10}, {kCharges, 4}));
    // The Brute carries no sword, so unlike the Squire it draws no charges before the hit points.
    auto draws = Script(RollDraws({10, 10, 10, 10}, {4}));
    Press(5);  // Brute: strength -20
    EXPECT_EQ(player->characterTemplate->job, "Brute");
    // 10 - 20 = -10 is lifted to 1; the other three attributes are not touched by the bonus.
    EXPECT_EQ(Attributes(), (std::vector<int>{1, 10, 10, 10}));
}

TEST_F(RollTest, TheJobGivesItsGearEquippedAndHitPointsOfAtLeastFourPlusItsBonus) {
    player->AddItem(sword, true, false);                   // whatever was carried before goes
    Choose(0, RollDraws({10, 3, 10, 12}, {kCharges, 2}));  // toughness 3: 2 - 3 is below four
    EXPECT_EQ(player->characterTemplate, player->characterTemplateOriginal);
    EXPECT_EQ(player->characterTemplate->job, "Squire");
    EXPECT_EQ(player->xp, 0);
    // One item and not two: the sword given above is gone, and what is left comes from the job.
    ASSERT_EQ(player->inventory.size(), 1u);
    EXPECT_NE(player->inventory[0], sword);  // a copy of the prototype
    EXPECT_EQ(player->itemWeapon, player->inventory[0]);
    // Strength takes the fourth roll, 12, so 10, 3, 10 go to accuracy, toughness and awareness.
    // The draw of 2 with toughness 3 gives 2 - 3 = -1, which is lifted to 4.
    EXPECT_EQ(player->hpFull, 4);
    EXPECT_EQ(player->hpActual, 4);
    EXPECT_EQ(player->spFull, 0);
}

TEST_F(RollTest, SpellsUpToTheLevelAndNeverFewerThanTwoSpellPoints) {
    Choose(2, RollDraws({10, 10, 10, 3}, {8, 1}));  // awareness 3: 1 - 3 spell points
    // The Mage knows both spells, but the one of level 3 is beyond a new adventurer.
    EXPECT_EQ(player->spells, std::vector<Spell*>{firstSpell});
    // The draw of 1 with awareness 3 gives 1 - 3 = -2, which is lifted to 2.
    EXPECT_EQ(player->spFull, 2);
    EXPECT_EQ(player->spActual, 2);
    EXPECT_EQ(player->hpFull, 3 + 8);  // toughness 10 adds nothing; the job adds 3
    EXPECT_NE(MainText().find("Spell points: 2\n"), std::string::npos);
}

TEST_F(RollTest, ShowsTheJobHitPointsSpellPointsAndTheFourAttributes) {
    Choose(1, RollDraws({9, 15, 7, 15}, {8}));  // toughness 7 takes one hit point off the draw
    // The hit points are 8 - 1 = 7. Spell points are shown as 0 for a job without spells instead
    // of being left out.
    EXPECT_EQ(MainText(), "Select your adventurer!\n\nJob: { " + TextContainer::ColorYellow +
                              "Hunter</color> }\nHit points: 7\nSpell points: 0\nStrength: 9\nAccuracy: 15\n"
                              "Toughness: 7\nAwareness: 15");
    EXPECT_EQ(Buttons(), (Labels{"Keep", "-", "Info", "Left", "Reroll", "Right", "-", "-", "Back"}));
    EXPECT_EQ(SlotShows(2), "Ranger man");
    EXPECT_TRUE(Slot(2)->flipX);
    EXPECT_EQ(SlotShows(3), "");
}

TEST_F(RollTest, TheJobsAreThoseOfTheClassHiddenOnesIncludedAndWrap) {
    Choose(0, RollDraws({10, 10, 10, 10}, {kCharges, 4}));
    std::vector<std::string> jobs;
    for (CharacterTemplate* job : rolls->characterTemplates) jobs.push_back(job->job);
    // The Knight counts although its parent is inactive, and comes last because it sits deepest in
    // the folder.
    EXPECT_EQ(jobs, (std::vector<std::string>{"Squire", "Brute", "Knight"}));
    auto draws = Script(RollDraws({10, 10, 10, 10}, {4}));
    Press(3);  // Left from the first job: the last
    EXPECT_EQ(player->characterTemplate->job, "Knight");
    // Replaces the script above while that is still alive. The Squire needs the draw for the
    // charges again, which the Knight did not.
    auto again = Script(RollDraws({10, 10, 10, 10}, {kCharges, 4}));
    Press(5);
    EXPECT_EQ(player->characterTemplate->job, "Squire");
}

TEST_F(RollTest, RerollRollsTheSameJobAgain) {
    Choose(0, RollDraws({10, 10, 10, 10}, {kCharges, 4}));
    // The fourth roll, 15, goes to strength and 12, 13, 14 to the rest. The new sword draws its
    // charges again, so a reroll takes as many draws as the first roll.
    auto draws = Script(RollDraws({12, 13, 14, 15}, {kCharges, 6}));
    Press(4);
    EXPECT_TRUE((*draws)->Exhausted());
    EXPECT_EQ(player->characterTemplate->job, "Squire");
    EXPECT_EQ(Attributes(), (std::vector<int>{15, 12, 13, 14}));
    EXPECT_NE(MainText().find("Strength: 15"), std::string::npos);
}

TEST_F(RollTest, InfoShowsTheJobWithTheAdventurersLookAndComingBackKeepsTheRolls) {
    Choose(0, RollDraws({10, 11, 12, 13}, {kCharges, 4}));
    Press(2);
    EXPECT_EQ(GameManager::view, InfoView::instance);
    EXPECT_EQ(InfoView::instance->infoObject, player->characterTemplate);
    // The job's own icon is overwritten with the adventurer's picture, so that the information
    // screen shows the adventurer.
    EXPECT_EQ(player->characterTemplate->sprite, player->sprite);
    EXPECT_EQ(Shows(windows->smallInfoText), "\nAll about Squire");
    Press(4);  // OK: back without a single draw (none is scripted)
    EXPECT_EQ(GameManager::view, rolls);
    EXPECT_FALSE(rolls->infoView);
    // Still the values of the first roll: strength has the fourth, 13, and 10, 11, 12 follow.
    EXPECT_EQ(Attributes(), (std::vector<int>{13, 10, 11, 12}));
}

TEST_F(RollTest, ComingBackFromTheNameScreenRollsTheFirstJobAgain) {
    Choose(0, RollDraws({10, 10, 10, 10}, {kCharges, 4}));
    auto draws = Script(RollDraws({10, 10, 10, 10}, {4}));
    // Moves on to the Brute first. Otherwise the Squire at the end would not show whether the
    // screen went back to the first job or stayed where it was.
    Press(5);
    Press(0);
    EXPECT_EQ(GameManager::view, names);
    // Has to be scripted before Back, because the job screen rolls while it is being entered.
    auto again = Script(RollDraws({11, 11, 11, 11}, {kCharges, 4}));
    Press(8);
    EXPECT_TRUE((*again)->Exhausted());
    EXPECT_EQ(GameManager::view, rolls);
    EXPECT_EQ(player->characterTemplate->job, "Squire");
}

TEST_F(RollTest, BackReturnsToTheClassesAsTheyWere) {
    Choose(1, RollDraws({10, 10, 10, 10}, {4}));
    // An empty script: returning to the classes must not draw new appearances.
    auto appearances = Script({});
    Press(8);
    EXPECT_EQ(GameManager::view, classes);
    EXPECT_EQ(classes->selectedClass, 1);
    EXPECT_TRUE(asking.responses.empty());  // only the screen that asked hears the No
}

TEST_F(RollTest, AClassWithoutJobsOffersOnlyBack) {
    // None of the fixture's jobs belongs to this class, so the list of jobs comes out empty.
    sets[0]->characterClass = CharacterClass::animal;
    // Nothing can be rolled without a job, so the empty script is exhausted from the start.
    Choose(0, {});
    EXPECT_EQ(Buttons(), (Labels{"-", "-", "-", "-", "-", "-", "-", "-", "Back"}));
    EXPECT_EQ(MainText(), "Select your adventurer!");
    // Press goes to the screen directly and not through the visible buttons, so the screen itself
    // has to ignore OK and Keep when it does not offer them.
    Press(4);
    Press(0);
    EXPECT_EQ(GameManager::view, rolls);
}

}  // namespace
