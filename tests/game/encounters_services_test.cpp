// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_inn.h"
#include "game/encounters/encounter_shop.h"
#include "game/encounters/encounter_shrine.h"
#include "game/encounters_fixture.h"
#include "game/managers/data_manager.h"
#include "game/views/inventory_view.h"
#include "game/views/select_target_view.h"
#include "game/world/map.h"

namespace {

// The inventory and the selector the services open, and the pile character that holds a shop's wares.
class ServicesTest : public EncountersFixture {
protected:
    void SetUp() override {
        EncountersFixture::SetUp();
        MakePacks();
    }
    void TearDown() override {
        // ShrineTest points this static at an object of its own scene, which must not be reached
        // from a later test.
        DataManager::iconMagic = nullptr;
        EncountersFixture::TearDown();
    }
    // A null entry becomes "-", so an empty place in the party shows up in the comparison, as in
    // Hero, Bob, "-".
    std::vector<std::string> Names(const std::vector<Character*>& characters) const {
        std::vector<std::string> names;
        for (const Character* c : characters) names.push_back(c ? c->characterName : "-");
        return names;
    }
};

// The Crooked Lantern with Ann, Bob and Cid staying, each at home there; its picture sits on the map.
class InnTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        auto& object = encounters->AddChild("Lantern");
        // The renderer sits on the inn's own object and is added before activation; the inn later
        // switches it on and off through spriteRenderer.
        object.AddComponent<rt::SpriteRenderer>().sprite = Picture("inn on the map");
        inn = &Made<EncounterInn>(object, "EncounterInn");
        inn->innName = "The Crooked Lantern";
        inn->vignette = Picture("taproom");
        inn->textIfEmpty = "The benches are empty tonight.";
        for (const char* name : {"Ann", "Bob", "Cid"}) {
            Character& guest = MakeCharacter(name);
            guest.innText = std::string(name) + " waves you over.";
            inn->patrons.push_back(&guest);
        }
        // The guests are listed before activation, since the inn makes itself their home when it
        // starts; nothing in this fixture sets home for them.
        scene.Activate(object);
    }
    // The index refers to the present guest list, so the same number means somebody else once a
    // patron has left. A number out of range throws instead of reading past the end.
    Character& Patron(int k) const { return *inn->patrons.at(k); }
    // Fills the party to three with two companions at home in a second inn.
    void FillParty() {
        auto& other = Activated<EncounterInn>(encounters->AddChild("Ox"), "EncounterInn");
        // Home is set by hand because these two are never guests of the second inn; it decides
        // where a dismissed companion goes.
        for (const char* name : {"Dag", "Eve"}) Recruit(name).home = &other;
        otherInn = &other;
    }
    rt::Vec3 SlotAt(int i) const { return Slot(i)->Object().WorldPosition(); }

    EncounterInn* inn = nullptr;
    EncounterInn* otherInn = nullptr;
};

TEST_F(InnTest, ItsPatronsCountItAsHomeAndItIsOfferedUnderItsName) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Patron(k).home, inn);
    EXPECT_FALSE(inn->IsImmediate());
    // With no buttonText the inn falls back on Go; a text of its own replaces it, as the next
    // lines show.
    EXPECT_EQ(inn->ExplorationButtonText(), "Go");
    inn->buttonText = "Enter";
    EXPECT_EQ(inn->ExplorationButtonText(), "Enter");
}

TEST_F(InnTest, ShowsThePatronsAndTheSelectedOnesInnText) {
    Open(*inn);
    EXPECT_EQ(VignetteShows(), "taproom");
    EXPECT_EQ(SlotShows(2), "Hero on the map");
    // Patron k stands in figure k + 1 and the targeting mark goes to slot k + 4, so Ann, patron 0,
    // is figure 1 and is marked at slot 4. Figure 0 stays empty.
    EXPECT_EQ((std::vector<std::string>{FigureShows(0), FigureShows(1), FigureShows(2), FigureShows(3)}),
              (std::vector<std::string>{"", "Ann on the map", "Bob on the map", "Cid on the map"}));
    EXPECT_EQ(MainText(), "Ann waves you over.");
    EXPECT_EQ(targeting->position(), SlotAt(4));
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"Recruit", "-", "Gear", "Left", "Info", "Right", "Exit", "-", "-"}));
}

TEST_F(InnTest, LeftAndRightGoRoundThePatrons) {
    Open(*inn);
    // Pairs of button and expected patron, starting from patron 0. Left wraps from 0 to 2 and goes
    // on to 1; right goes to 2, wraps to 0 and goes on to 1.
    const std::pair<int, int> steps[] = {{3, 2}, {3, 1}, {5, 2}, {5, 0}, {5, 1}};
    for (auto [button, selected] : steps) {
        Press(button);
        EXPECT_EQ(inn->selectedPatron, selected);
        EXPECT_EQ(targeting->position(), SlotAt(selected + 4));
        EXPECT_EQ(MainText(), Patron(selected).innText);
    }
}

// The inn has three modes: description, items and stats. Button 2 leads to items and button 4 to
// stats, and the button of the mode being shown reads Brief and leads back to the description.
TEST_F(InnTest, GearAndInfoToggleWithTheBriefText) {
    Item& sword = MakeTemplate("Sword");
    sword.type = WearableType::Weapon;
    sword.isUsableBy = {CharacterClass::warrior};
    Patron(0).Equip(Patron(0).AddItem(&sword, true, true), true);
    Open(*inn);
    Press(2);
    EXPECT_EQ(inn->state, InnState::items);
    EXPECT_EQ(Shows(windows->weaponText), "Sword");
    EXPECT_EQ(LabelText(2), "Brief");
    EXPECT_EQ(LabelText(4), "Info");
    // This goes from items straight to stats, so the label Brief has to move from button 2 to
    // button 4.
    Press(4);
    EXPECT_EQ(inn->state, InnState::stats);
    EXPECT_EQ(MainText(), Patron(0).GetDescriptionFull());
    EXPECT_EQ((std::vector<std::string>{LabelText(2), LabelText(4)}),
              (std::vector<std::string>{"Gear", "Brief"}));
    Press(4);
    EXPECT_EQ(inn->state, InnState::description);
    EXPECT_EQ(MainText(), "Ann waves you over.");
}

TEST_F(InnTest, WithOnePatronThereIsNoSwitching) {
    inn->patrons.resize(1);
    Open(*inn);
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"Recruit", "-", "Gear", "-", "Info", "-", "Exit", "-", "-"}));
    // Buttons without a label must be dead as well; a lone patron stays selected.
    Press(3);
    Press(5);
    EXPECT_EQ(inn->selectedPatron, 0);
}

// The party has one member and a free place, so the recruit joins at once and no selector comes
// up.
TEST_F(InnTest, RecruitingIntoAFreePlaceTakesThePatronFromTheInn) {
    Open(*inn);
    Press(5);
    Press(0);
    EXPECT_EQ(Names(partyObject->characters), (std::vector<std::string>{"Hero", "Bob", "-"}));
    EXPECT_EQ(Names(inn->patrons), (std::vector<std::string>{"Ann", "Cid"}));
    // Bob was patron 1. The selection goes back to the start of the shorter list, where index 1
    // would now mean Cid.
    EXPECT_EQ(inn->selectedPatron, 0);
    EXPECT_TRUE(Current(*inn));
    EXPECT_EQ(MainText(), "Ann waves you over.");
}

TEST_F(InnTest, AFullPartyChoosesWhoLeavesAndCannotBackOut) {
    FillParty();
    Open(*inn);
    Press(5);
    Press(0);
    ASSERT_TRUE(Current(*selector));
    // There is no way back out of the selector, so keeping the party as it is means dismissing the
    // candidate, who is offered along with the two companions.
    EXPECT_FALSE(selector->allowReturn);
    EXPECT_EQ(selector->text, TextContainer::RemoveCharacter);
    EXPECT_EQ(selector->selectedTargetId, 1);
    // The places are positions on the selector's button grid, not places in the party: Dag is
    // party member 1 and Eve is member 2, yet Eve is offered at 3.
    const std::pair<int, const char*> offered[] = {{1, "Dag"}, {3, "Eve"}, {5, "Bob"}};
    for (auto [place, name] : offered) {
        EXPECT_EQ(selector->targetLabels[place], name);
        EXPECT_EQ(selector->targetButtonLabes[place], "Dismiss");
    }
    EXPECT_EQ(std::count(selector->targets.begin(), selector->targets.end(), nullptr), 4);
    // Opening the selector alone changes nothing; the party is altered once the choice is made.
    EXPECT_EQ(Names(partyObject->characters), (std::vector<std::string>{"Hero", "Dag", "Eve"}));
}

TEST_F(InnTest, SendingAwayTheFirstCompanionMovesTheSecondUpAndTheRecruitFillsIn) {
    FillParty();
    Open(*inn);
    Press(5);
    // The first press on button 0 recruits Bob in the inn and brings up the selector, where the
    // same button confirms the target marked at the start.
    Press(0);
    Press(0);  // Dag, in place 1
    EXPECT_EQ(Names(partyObject->characters), (std::vector<std::string>{"Hero", "Eve", "Bob"}));
    // Dag goes to his own home, not to the inn where he was dismissed.
    EXPECT_EQ(Names(otherInn->patrons), std::vector<std::string>{"Dag"});
    EXPECT_EQ(Names(inn->patrons), (std::vector<std::string>{"Ann", "Cid"}));
    ASSERT_TRUE(Current(*inn));
    EXPECT_EQ(inn->selectedPatron, 0);
    EXPECT_EQ(inn->state, InnState::description);
}

TEST_F(InnTest, ChoosingTheCandidateHimselfChangesNothing) {
    FillParty();
    Open(*inn);
    // Leaving the description and then selecting Bob gives the last two checks something to find:
    // both the mode and the selection must be back at their start.
    Press(2);
    Press(5);
    Press(0);
    Press(5);  // from Dag over Eve
    Press(5);  // to Bob
    Press(0);
    EXPECT_EQ(Names(partyObject->characters), (std::vector<std::string>{"Hero", "Dag", "Eve"}));
    EXPECT_EQ(Names(inn->patrons), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    // Nobody was sent home on the way; Dag and Eve keep their places.
    EXPECT_TRUE(otherInn->patrons.empty());
    ASSERT_TRUE(Current(*inn));
    EXPECT_EQ(inn->selectedPatron, 0);  // drawn again from the start
    EXPECT_EQ(inn->state, InnState::description);
}

TEST_F(InnTest, AnEmptyInnOffersOnlyExitOrNothingAtAll) {
    // A null entry, as an unfilled reference would leave, is dropped on opening and must not count
    // as a guest.
    inn->patrons = {nullptr};
    Open(*inn);
    EXPECT_TRUE(inn->patrons.empty());
    EXPECT_EQ(MainText(), "The benches are empty tonight.");
    EXPECT_EQ(Labels(), Only(6, "Exit"));
    // Recruit has no label here, and pressing its button neither fails nor closes the inn.
    Press(0);
    EXPECT_TRUE(Current(*inn));
    Press(6);
    EXPECT_TRUE(Current(exploration));
    // An empty inn is still offered as long as hideIfEmpty is off; with it on there is no label at
    // all.
    EXPECT_EQ(inn->ExplorationButtonText(), "Go");
    inn->hideIfEmpty = true;
    EXPECT_FALSE(inn->ExplorationButtonText().has_value());
}

TEST_F(InnTest, WithHideIfEmptyItsPictureFollowsTheGuestList) {
    const rt::SpriteRenderer* picture = inn->spriteRenderer;
    ASSERT_NE(picture, nullptr);
    inn->patrons.clear();
    inn->Reset();
    EXPECT_TRUE(picture->enabled);  // only an inn that hides itself when empty does
    inn->hideIfEmpty = true;
    inn->Reset();
    EXPECT_FALSE(picture->enabled);
    // The second return must not list the same guest twice.
    inn->ReturnCharacter(hero);
    inn->ReturnCharacter(hero);
    EXPECT_EQ(inn->patrons, std::vector<Character*>{hero});
    EXPECT_TRUE(picture->enabled);
    // The picture follows each change of the list straight away, without a Reset in between.
    inn->RemoveCharacter(hero);
    EXPECT_FALSE(picture->enabled);
    // The hero serves as the lone guest, so that a recruit through the buttons empties the list.
    inn->ReturnCharacter(hero);
    Open(*inn);
    Press(0);  // the last patron leaves with the party
    Press(6);
    EXPECT_FALSE(picture->enabled);
}

// A general store on the town map: level 2 weapons, a sword at 40 gold the only ware that exists.
class ShopTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        town = &Activated<Map>(world->AddChild("Town"), "Map");
        Item& sword = MakeTemplate("Sword");
        // Level and group match the shop's settings below, which makes the sword a ware this shop
        // can draw.
        sword.level = 2;
        sword.groups = {Group::weapon};
        sword.baseValue = 40;
        auto& object = encounters->AddChild("Store");
        shop = &Made<EncounterShop>(object, "EncounterShop");
        shop->shopName = "Mirela's Wares";
        shop->level = 2;
        shop->groups = {Group::weapon};
        shop->shopkeeperSprite = Picture("shopkeeper");
        shop->vignette = Picture("store");
        shop->map = town;
        // Activation already stocks the shop, so the scripted draws must be in place before it and
        // are held in a local until then.
        auto random = Draws(Stock(3));
        scene.Activate(object);
    }
    // Draws for a stock of `swords` swords out of ten: the drawn level, the pick, the copy's charges and
    // its quality step for each sword; a draw of level 1, where nothing is sold, for the rest.
    static std::vector<int> Stock(int swords) {
        std::vector<int> draws;
        // The list must have exactly as many numbers as the shop asks for, or later wares would
        // read the wrong ones. With ten wares Stock(1) is 4 + 9 = 13 numbers and Stock(3) is 12 +
        // 7 = 19.
        for (int k = 0; k < DataManager::shopItemCount; ++k)
            if (k < swords)
                draws.insert(draws.end(), {5000, 0, -1, 99});
            else
                draws.push_back(0);
        return draws;
    }
    std::vector<std::string> Wares() const {
        std::vector<std::string> names;
        for (const Item* item : shop->items) names.push_back(item->itemName);
        return names;
    }

    Map* town = nullptr;
    EncounterShop* shop = nullptr;
};

TEST_F(ShopTest, IsOfferedUnderItsNameAndStocksItselfAtStartUp) {
    EXPECT_FALSE(shop->IsImmediate());
    EXPECT_EQ(shop->ExplorationButtonText(), "Shop");
    // The shop enters itself in its map's list at activation, which lets the map restock it later.
    EXPECT_EQ(town->shops, std::vector<EncounterShop*>{shop});
    EXPECT_EQ(Wares(), (std::vector<std::string>(3, "Sword")));
    for (const Item* item : shop->items) {
        // The wares are copies that hang below the shop, never the template itself, so selling or
        // destroying one leaves the template alone.
        EXPECT_FALSE(ItemManager::IsPrototype(item));
        EXPECT_EQ(item->Object().Parent(), &shop->Object());
    }
}

TEST_F(ShopTest, TheStockIsDrawnAgainWhenItsMapBecomesCurrent) {
    // The list is copied because restocking replaces the contents of shop->items.
    const std::vector<Item*> before = shop->items;
    auto random = Draws(Stock(1));
    MapManager::SetMap(town);
    // All scripted numbers are used up, so the stock was drawn once and in full.
    EXPECT_TRUE((*random)->Exhausted());
    EXPECT_EQ(Wares(), std::vector<std::string>{"Sword"});
    // The old wares are marked for destruction and not yet gone, which is why their pointers can
    // still be followed here.
    for (Item* old : before) EXPECT_TRUE(old->Object().IsDestroyPending());
}

TEST_F(ShopTest, OpensTheInventoryAsAShopWithItsRates) {
    struct Case {
        // The rates are percentages of an item's value. The party sells at 35, or at 100 if the
        // hero has midas, and buys at 100 either way.
        bool midas;
        int sell, buy;
    } cases[] = {{false, 35, 100}, {true, 100, 100}};
    for (const Case& c : cases) {
        hero->abilities = c.midas ? std::vector<Ability>{Ability::midas} : std::vector<Ability>{};
        Open(*shop);
        ASSERT_TRUE(Current(*inventory));
        EXPECT_TRUE(shop->started);
        EXPECT_TRUE(inventory->shop);
        EXPECT_FALSE(inventory->loot);
        // The inventory works on the shop's own list, not on a copy, so a purchase shrinks the
        // stock directly.
        EXPECT_EQ(inventory->stashItems, &shop->items);
        EXPECT_EQ((std::vector<int>{inventory->sellRate, inventory->buyRate}),
                  (std::vector<int>{c.sell, c.buy}));
        EXPECT_EQ(inventory->stashSprite, shop->shopkeeperSprite);
        EXPECT_EQ(inventory->vignette, shop->vignette);
        EXPECT_EQ(inventory->exitView, &exploration);
        EXPECT_TRUE(inventory->destroyItemAfterGiveDrop);
        Press(6);  // the trade's Exit leads straight back to the map
        EXPECT_TRUE(Current(exploration));
    }
}

TEST_F(ShopTest, BuyingASwordPaysItsValueAndTakesItFromTheStock) {
    partyObject->gold = 50;
    Item* sword = shop->items.at(0);
    Open(*shop);
    Press(2);  // the shopkeeper's first ware, to the leader
    Press(0);
    EXPECT_EQ(hero->inventory, std::vector<Item*>{sword});
    // The sword costs its full value of 40, which leaves 10 of the 50 gold.
    EXPECT_EQ(partyObject->gold, 10);
    EXPECT_EQ(shop->items.size(), 2u);
    // Each of the ten draws picks a level with nothing on sale, so the new stock is empty.
    auto random = Draws(Stock(0));
    shop->Populate();
    EXPECT_TRUE(shop->items.empty());
    // Restocking clears out the unsold swords, but the bought one has left the list and must
    // survive in the hero's pack.
    EXPECT_FALSE(sword->Object().IsDestroyPending());
    Open(*shop);  // an empty stock still opens the trade
    EXPECT_TRUE(Current(*inventory));
}

TEST_F(ShopTest, BackFromTheTradeTheShopClosesAtOnce) {
    Open(*shop);
    // Making the shop active again by hand plays the return from the trade; with started set it
    // closes instead of opening the inventory once more.
    shop->SetActive(true);
    EXPECT_TRUE(Current(exploration));
    EXPECT_FALSE(shop->started);
}

// The temple's priest, asking 25 gold of a party that was hurt and spent, with one member fallen.
class ShrineTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        shrine = &MakeEncounter<EncounterShrine>("EncounterShrine", "Temple");
        shrine->vignetteSprite = Picture("temple");
        shrine->priestSprite = Picture("priest");
        shrine->tribute = 25;
        fallen = &Recruit("Fay");
        fallen->hpActual = 0;
        hero->hpActual = 3;
        hero->spActual = 1;
        effect = &scene.Root().AddChild("Sparkle");
        // The effect starts hidden, so that a later check can tell whether the healing showed it.
        effect->SetActive(false);
        DataManager::iconMagic = effect;
    }
    EncounterShrine* shrine = nullptr;
    Character* fallen = nullptr;
    rt::SceneObject* effect = nullptr;
};

TEST_F(ShrineTest, AsksForTheTributeAndHealsForADayAndTheGold) {
    // The second row is the limit: 25 gold is exactly the tribute and still enough, leaving 0.
    struct Case {
        int gold, left;
    } cases[] = {{30, 5}, {25, 0}};
    for (const Case& c : cases) {
        partyObject->gold = c.gold;
        // The day keeps counting over both cases, so it is compared with its value before the
        // visit.
        const int day = partyObject->day;
        EXPECT_EQ(shrine->ExplorationButtonText(), "Heal");
        Open(*shrine);
        EXPECT_EQ(
            MainText(),
            "To heal the adventurers, the temple requires a tribute of 25 gold pieces. Will you pay it?");
        EXPECT_EQ(Labels(), (std::vector<std::string>{"Yes", "-", "No", "-", "-", "-", "-", "-", "-"}));
        EXPECT_EQ(VignetteShows(), "temple");
        EXPECT_EQ(FigureShows(2), "priest");
        EXPECT_EQ(Shows(windows->textGold), "Gold: " + std::to_string(c.gold));
        Press(0);
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(partyObject->gold, c.left);
        EXPECT_EQ(partyObject->day, day + 1);
        // The fallen member is healed along with the hurt one, so 0 hit points do not shut anybody
        // out.
        for (const Character* member : {hero, fallen}) {
            EXPECT_EQ(member->hpActual, member->hpFull);
            EXPECT_EQ(member->spActual, member->spFull);
        }
        EXPECT_TRUE(effect->ActiveSelf());
        EXPECT_EQ(effect->WorldPosition(), partyObject->Object().WorldPosition());
        // A tick of 1.1 is long enough for the effect to hide itself again, which also readies it
        // for the next case.
        scene.Tick(1.1f);
        EXPECT_FALSE(effect->ActiveSelf());
        // He has just been healed, and the next case needs somebody hurt.
        hero->hpActual = 1;
    }
}

TEST_F(ShrineTest, ARefusalOrTooLittleGoldChangesNothing) {
    // The rows are a refusal with enough gold, then 24 gold, one short of the tribute, closed with
    // OK. The last row presses button 0, which would be Yes for a richer party; it closes the view
    // and takes nothing.
    struct Case {
        int gold, button;
        const char* ending;
        std::vector<std::string> labels;
    } cases[] = {{30, 2, ". Will you pay it?", {"Yes", "-", "No", "-", "-", "-", "-", "-", "-"}},
                 {24, 4, ", but you cannot pay it.", Only(4, "OK")},
                 {24, 0, ", but you cannot pay it.", Only(4, "OK")}};
    for (const Case& c : cases) {
        partyObject->gold = c.gold;
        Open(*shrine);
        EXPECT_EQ(MainText(),
                  std::string("To heal the adventurers, the temple requires a tribute of 25 gold pieces") +
                      c.ending);
        EXPECT_EQ(Labels(), c.labels);
        Press(c.button);
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(partyObject->gold, c.gold);
        // No case pays, so the day and the hit points keep their starting values throughout the
        // loop.
        EXPECT_EQ(partyObject->day, 0);
        EXPECT_EQ(hero->hpActual, 3);
        EXPECT_FALSE(effect->ActiveSelf());
    }
}

}  // namespace
