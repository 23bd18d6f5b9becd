// SPDX-License-Identifier: MIT
#include "game/console_fixture.h"
#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/views/level_up_view.h"
#include "game/windows_fixture.h"
#include "support/scripted_random.h"

namespace {

// The screen the level-ups open over.
class Below : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    // Records the last call, so a test can see that this screen is active once the level-ups have
    // closed.
    void SetActive(bool act) override { active = act; }
    void OnButton(int) override {}
    bool active = true;
};

// Runs level-ups through the real GameManager: GainExperience opens the views, OnButton presses
// their keys, and Current gives the level-up view on top. Below stands at the bottom and shows
// when all of them are closed.
class LevelUpViewTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        auto& object = scene.Root().AddChild("Mira");
        hero = &static_cast<Character&>(object.Attach(registry.Create("Character")));
        hero->characterName = "Mira";
        hero->hpFull = hero->hpActual = 10;
        hero->attributeToughness = hero->attributeStrength = 12;
        // The hero's values are set before the scene starts, and the view after it, so each test
        // begins with Below in front.
        StartScene();
        GameManager::view = &below;
    }
    // The view is static and below is a member of the fixture, so the pointer must not outlive the
    // test.
    void TearDown() override { GameManager::view = nullptr; }
    // The cast gives null when another kind of view is on top, which is how the tests notice that
    // no level-up is open.
    LevelUpView* Current() const { return dynamic_cast<LevelUpView*>(GameManager::GetView()); }

    Character* hero = nullptr;
    Below below;
};

TEST_F(LevelUpViewTest, SeveralLevelsShowTheLowestFirstAndCloseInTurn) {
    // Enough for level 5 in one go, so four level-ups, 2 to 5, wait to be confirmed.
    ASSERT_TRUE(hero->GainExperience(1100, false));
    for (int level = 2; level <= 5; ++level) {
        ASSERT_NE(Current(), nullptr) << level;
        EXPECT_EQ(Current()->levelUpInfo->level, level);
        EXPECT_EQ(Current()->levelUpInfo->rerolls, 2);
        EXPECT_EQ(LabelText(4), "OK");
        // Both numbers are read before the button is pressed: OK applies the gains and closes the
        // view, after which Current is the next level's view or null.
        const int hpBefore = hero->hpFull;
        const int gain = Current()->levelUpInfo->hp;
        GameManager::OnButton(4);
        EXPECT_EQ(hero->hpFull, hpBefore + gain);
    }
    EXPECT_EQ(GameManager::GetView(), &below);
    EXPECT_TRUE(below.active);
}

TEST_F(LevelUpViewTest, TheRerollButtonCountsDownAndThenDisappears) {
    ASSERT_TRUE(hero->GainExperience(60, false));
    EXPECT_TRUE(buttons[0]->isActive());
    EXPECT_EQ(LabelText(0), "Reroll (2)");
    GameManager::OnButton(0);
    EXPECT_EQ(LabelText(0), "Reroll (1)");
    GameManager::OnButton(0);
    // At zero the button is hidden instead of showing a count of 0.
    EXPECT_FALSE(buttons[0]->isActive());
    EXPECT_EQ(Current()->levelUpInfo->rerolls, 0);
    // A copy, so that the comparison after the extra press is not the list against itself.
    const auto attributes = Current()->levelUpInfo->attributes;
    GameManager::OnButton(0);  // nothing left to reroll
    EXPECT_EQ(Current()->levelUpInfo->attributes, attributes);
    // The keys besides 0 and 4; a level-up offers nothing but reroll and OK.
    for (int k : {1, 2, 3, 5, 6, 7, 8}) EXPECT_FALSE(buttons[k]->isActive()) << k;
    GameManager::OnButton(4);
    EXPECT_EQ(GameManager::GetView(), &below);
}

// What the screen shows: the gains as text over the party's cell, the adventurer facing the party.
class LevelUpScreenTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // The party's cell picture is what the vignette is expected to show later.
        party.cell = Picture("meadow");
        hero = &scene.Root().AddChild("Mira").AddComponent<Character>();
        hero->characterName = "Mira";
        hero->sprite = Picture("Mira");
        hero->hpFull = hero->hpActual = 10;
        hero->attributeStrength = hero->attributeAccuracy = 12;
        // With toughness at 12 there is no bonus, so the drawn hit points appear unchanged in the
        // text.
        hero->attributeToughness = hero->attributeAwareness = 12;
        GameManager::view = &below;
    }
    void TearDown() override {
        GameManager::view = nullptr;
        WindowsFixture::TearDown();
    }
    Character* hero = nullptr;
    Below below;
};

TEST_F(LevelUpScreenTest, ShowsTheGainsAndTheFigureInTheFirstEnemySlot) {
    {
        // The script must be in place while experience is gained, because the first proposal is
        // rolled then: strength twice and 5 hit points.
        ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{0, 0, 5}));
        ASSERT_TRUE(hero->GainExperience(60, false));
    }
    EXPECT_EQ(Shows(windows->text),
              "Mira levels up!\n<color=#d1e17cff>reached level 2\n\nHP +5\n Strength +2\n</color>");
    EXPECT_EQ(windows->vignette->GetComponent<rt::SpriteRenderer>()->sprite->source, "meadow");
    // Of the seven slots only number 3 may hold a figure; the others have to be empty.
    for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(SlotShows(slot), slot == 3 ? "Mira" : "") << slot;
    EXPECT_FALSE(Slot(3)->flipX);

    // A reroll redraws the text with the new gains.
    {
        // Accuracy, toughness and 7 hit points, so two different attributes now take a line each.
        ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{1, 3, 7}));
        GameManager::OnButton(0);
    }
    EXPECT_EQ(Shows(windows->text),
              "Mira levels up!\n<color=#d1e17cff>reached level 2\n\nHP +7\n Accuracy +1\n"
              " Toughness +1\n</color>");
    EXPECT_EQ(SlotShows(3), "Mira");
}

}  // namespace
