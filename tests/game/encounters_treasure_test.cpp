// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_records.h"
#include "game/encounters/encounter_treasure.h"
#include "game/encounters_fixture.h"
#include "game/views/inventory_view.h"
#include "game/views/select_target_view.h"
#include "game/world_fixture.h"

namespace {

using State = EncounterState;

// A chest of gold, a dagger and a potion, and the loot screen it opens with the selector for taking.
class TreasureTest : public EncountersFixture {
protected:
    void SetUp() override {
        EncountersFixture::SetUp();
        MakePacks();
        chest = &MakeEncounter<EncounterTreasure>("EncounterTreasure", "Chest");
        chest->text = "An old sea chest, its lock rusted through.";
        chest->gold = 40;
        chest->vignette = Picture("cellar");
        chest->lootSprite = Picture("chest");
        chest->items = {&MakeTemplate("Dagger"), &MakeTemplate("Potion")};
        // MakeEncounter has already activated the chest while its item list was empty; Reset makes
        // the copies of the items set since then.
        chest->Reset();
    }
    void Loot() {
        Open(*chest);
        Press(4);
    }
    // Takes the pile's first item for the member the selector offers first, the leader.
    static void TakeFirst() {
        Press(2);
        Press(0);
    }
    std::vector<std::string> Names(const std::vector<Item*>& items) const {
        std::vector<std::string> names;
        for (const Item* item : items) names.push_back(item->itemName);
        return names;
    }

    EncounterTreasure* chest = nullptr;
};

TEST_F(TreasureTest, ShowsItsTextPartyPictureAndTheChestWithOnlyOK) {
    for (bool flip : {false, true}) {
        chest->lootSpriteFlip = flip;
        Open(*chest);
        EXPECT_EQ(Labels(), Only(4, "OK"));
        EXPECT_EQ(MainText(), "An old sea chest, its lock rusted through.");
        EXPECT_EQ(VignetteShows(), "cellar");
        EXPECT_EQ(SlotShows(2), "Hero on the map");
        EXPECT_EQ((std::vector<std::string>{FigureShows(0), FigureShows(1), FigureShows(2), FigureShows(3)}),
                  (std::vector<std::string>{"", "", "chest", ""}));
        EXPECT_EQ(FigureFlipped(2), flip);
        // Showing the chest is not yet looting it; that begins with OK.
        EXPECT_FALSE(chest->lootStarted);
        // The view is popped without OK, so the chest stays unlooted and can be opened again in
        // the next pass.
        GameManager::PopView();
    }
    chest->drawParty = false;
    Open(*chest);
    EXPECT_EQ(SlotShows(2), "");
}

TEST_F(TreasureTest, IsOfferedOnButtonFourUnlessImmediate) {
    EXPECT_FALSE(chest->IsImmediate());
    // Without a label the chest is not offered at all; there is no default text as there is for an
    // inn or a portal.
    EXPECT_FALSE(chest->ExplorationButtonText().has_value());
    chest->explorationButton = "Open";
    EXPECT_EQ(chest->ExplorationButtonText(), "Open");
    chest->isImmediate = true;
    EXPECT_TRUE(chest->IsImmediate());
}

TEST_F(TreasureTest, OKAddsTheGoldAndOpensTheLootWithTheCopies) {
    // The pointers are kept to show below that the loot screen holds these very copies and makes
    // no new ones.
    const std::vector<Item*> copies = chest->itemsInstantiated;
    ASSERT_EQ(Names(copies), (std::vector<std::string>{"Dagger", "Potion"}));
    for (size_t k = 0; k < copies.size(); ++k) {
        EXPECT_NE(copies[k], chest->items[k]);
        EXPECT_EQ(copies[k]->Object().Parent(), &chest->Object());
    }
    Loot();
    // The party had 30 gold and the chest adds its 40. This happens on OK, before anything is
    // taken.
    EXPECT_EQ(partyObject->gold, 70);
    EXPECT_TRUE(chest->lootStarted);
    EXPECT_EQ(chest->state(), State::inactive);  // gone from the map at once
    ASSERT_TRUE(Current(*inventory));
    EXPECT_TRUE(inventory->loot);
    EXPECT_FALSE(inventory->shop);
    // The loot screen works on the chest's own list, so an item taken there is gone from the chest
    // too.
    EXPECT_EQ(inventory->stashItems, &chest->itemsInstantiated);
    EXPECT_EQ(pile->inventory, copies);
    EXPECT_EQ((std::vector<int>{inventory->sellRate, inventory->buyRate}), (std::vector<int>{100, 100}));
    EXPECT_EQ(inventory->stashSprite, chest->lootSprite);
    EXPECT_EQ(inventory->vignette, chest->vignette);
    // Leaving the loot goes to the map and not back to the chest, which is why the chest is hidden
    // already at this point.
    EXPECT_EQ(inventory->exitView, &exploration);
    EXPECT_TRUE(inventory->destroyItemAfterGiveDrop);
    EXPECT_EQ(FigureShows(2), "chest");
}

TEST_F(TreasureTest, TheTakenCopyGoesToTheMemberAndTheRestIsGoneWithTheChest) {
    Item* dagger = chest->itemsInstantiated.at(0);
    Item* potion = chest->itemsInstantiated.at(1);
    Loot();
    TakeFirst();
    ASSERT_TRUE(Current(*inventory));
    EXPECT_EQ(hero->inventory, std::vector<Item*>{dagger});
    // The taken copy moves below the hero; were it still the chest's child and in its list, it
    // would go with the rest on exit.
    EXPECT_EQ(dagger->Object().Parent(), &hero->Object());
    EXPECT_EQ(chest->itemsInstantiated, std::vector<Item*>{potion});

    Press(6);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(exploration.reactivated, 1);
    // On leaving, what was not taken is cleared from the list and marked for destruction.
    EXPECT_TRUE(chest->itemsInstantiated.empty());
    EXPECT_TRUE(potion->Object().IsDestroyPending());
    EXPECT_FALSE(dagger->Object().IsDestroyPending());
    EXPECT_EQ(chest->state(), State::inactive);
    // The gold was added once, on OK; leaving the loot adds nothing.
    EXPECT_EQ(partyObject->gold, 70);
}

// Should the chest be current again while its loot is out, it closes and stays off the map.
TEST_F(TreasureTest, BackFromItsLootItClosesAndHidesAgain) {
    Open(*chest);
    // The flag is set by hand because the usual way out of the loot skips the chest.
    chest->lootStarted = true;
    chest->SetActive(true);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(chest->state(), State::inactive);

    // The chest has just hidden itself and must be shown again before it is opened a second time.
    chest->state(State::active);
    Open(*chest);
    chest->SetActive(true);  // without a loot it only redraws
    EXPECT_TRUE(Current(*chest));
    EXPECT_EQ(MainText(), "An old sea chest, its lock rusted through.");
}

TEST_F(TreasureTest, AResetOrBeingShownAgainRefillsTheChestWithNewCopies) {
    // Both ways of refilling must behave alike, so each runs through the same steps: loot, take
    // one item, leave, refill.
    struct Case {
        const char* name;
        void (*refill)(EncounterTreasure&);
    } cases[] = {
        {"reset", [](EncounterTreasure& c) { c.Reset(); }},
        {"state active", [](EncounterTreasure& c) { c.state(State::active); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last pass left a dagger in the pack, and at(0) below has to be the one taken in this
        // pass.
        hero->ResetInventory();
        chest->Reset();
        Loot();
        TakeFirst();
        Item* taken = hero->inventory.at(0);
        Press(6);
        const std::vector<Item*> before = chest->itemsInstantiated;

        c.refill(*chest);
        EXPECT_EQ(chest->state(), State::active);
        ASSERT_EQ(Names(chest->itemsInstantiated), (std::vector<std::string>{"Dagger", "Potion"}));
        for (Item* copy : chest->itemsInstantiated) {
            // The refill makes a new dagger; the one the hero took stays his and does not come
            // back to the chest.
            EXPECT_NE(copy, taken);
            EXPECT_EQ(copy->Object().Parent(), &chest->Object());
        }
        EXPECT_EQ(hero->inventory, std::vector<Item*>{taken});

        // This is a copy of the list, since the second refill replaces its contents.
        const std::vector<Item*> untaken = chest->itemsInstantiated;
        c.refill(*chest);  // copies still in the chest are replaced, not added to
        ASSERT_EQ(chest->itemsInstantiated.size(), 2u);
        for (Item* old : untaken) EXPECT_TRUE(old->Object().IsDestroyPending());
    }
    // With defaultState off a reset hides the chest, yet it still refills it, so it has its two
    // items whenever it is shown.
    chest->defaultState = false;
    chest->Reset();
    EXPECT_EQ(chest->state(), State::inactive);
    EXPECT_EQ(chest->itemsInstantiated.size(), 2u);
}

TEST_F(TreasureTest, ItsStateGoesThroughTheEncounterRecords) {
    // The chest saves no data or string of its own; its state is all the records hold of it.
    EXPECT_EQ(chest->savedData(), 0);
    EXPECT_EQ(chest->savedString(), "");
    EXPECT_EQ(chest->encounterIdentifier(), "Chest");
    for (State saved : {State::active, State::inactive}) {
        SCOPED_TRACE(static_cast<int>(saved));
        chest->state(saved);
        const auto collected = encounter_records::Collect(*encounters);
        const EncounterRecords records = encounter_records::Save(collected);
        // The chest is the last encounter collected, so its state is the last in the list.
        EXPECT_EQ(records.encounterStates.back(), saved);

        hero->ResetInventory();
        // In the second pass the saved state is inactive, so the chest is shown again, which also
        // refills it, before it can be looted.
        chest->state(State::active);
        Loot();
        TakeFirst();
        Press(6);  // taken after the save

        // The order is that of loading a game: everything goes back to its start, then the saved
        // states are applied. The reset brings back the two items, so they are there even if the
        // saved state is inactive.
        encounter_records::ResetAll(collected);
        encounter_records::Apply(collected, records);
        EXPECT_EQ(chest->state(), saved);
        EXPECT_EQ(Names(chest->itemsInstantiated), (std::vector<std::string>{"Dagger", "Potion"}));
    }
}

// On a walked map with the real exploration screen: the party steps east onto a chest, immediate or not.
class TreasureOnMapTest : public WorldTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        view = &scene.Root().AddChild("Exploration").AddComponent<ExplorationView>();
        view->mapManager = manager;
        auto& object = scene.Root().AddChild("Chest");
        object.localPosition = {6.5f, 5.5f, 0};
        object.AddComponent<rt::TriggerArea>();
        // The cast is to a reference, so a component of another type throws at once instead of
        // giving a null pointer.
        chest = &dynamic_cast<EncounterTreasure&>(object.Attach(registry.Create("EncounterTreasure")));
        chest->explorationButton = "Open";
        chest->isImmediate = GetParam();
    }
    void StepEast() {
        StartWorld({&Member("Ada")});
        // The real view has to be current and started before the button is pressed, as it is what
        // receives the step.
        GameManager::view = view;
        view->StartView(nullptr);
        GameManager::OnButton(5);
        Step();
    }

    ExplorationView* view = nullptr;
    EncounterTreasure* chest = nullptr;
};

TEST_P(TreasureOnMapTest, AnImmediateChestOpensOnContactAnOtherIsOffered) {
    StepEast();
    // The chest becomes the current encounter either way; the parameter decides whether it opens
    // or waits for button 4.
    EXPECT_EQ(ExplorationView::encounter, chest);
    if (GetParam()) {
        EXPECT_EQ(GameManager::view, chest);
        // The chest remembers the view it opened over.
        EXPECT_EQ(chest->lastView, view);
    } else {
        EXPECT_EQ(GameManager::view, view);
        EXPECT_EQ(LabelText(4), "Open");
    }
}

// Bool runs the test twice, with isImmediate false and then true.
INSTANTIATE_TEST_SUITE_P(ImmediateOrNot, TreasureOnMapTest, testing::Bool());

}  // namespace
