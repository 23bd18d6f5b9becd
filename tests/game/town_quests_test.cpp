// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/combat/combat_encounter.h"
#include "game/combat/creature.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/encounter_ok.h"
#include "game/encounters/encounter_records.h"
#include "game/encounters/encounter_treasure.h"
#include "game/encounters/quest/town/encounter_vosk_browd.h"
#include "game/encounters/quest/town/encounter_vosk_gannia.h"
#include "game/encounters/quest/town/encounter_vosk_grave.h"
#include "game/encounters/quest/town/encounter_vosk_jotham.h"
#include "game/encounters/quest/town/encounter_vosk_mule.h"
#include "game/encounters/quest/town/encounter_vosk_sveta.h"
#include "game/encounters/quest/town/encounter_vosk_umbert.h"
#include "game/town_quests_fixture.h"

namespace {

using State = EncounterState;

// --- Alnwick, the guard, the phylactery and Sveta: the quest that runs through the family.

class AlnwickTest : public TownQuestsFixture {
protected:
    // The places and the chest are linked after Alnwick is made, and the Reset at the end then
    // puts him at his start. Without that last call he would stand wherever he was made, and the
    // checks of his first position would have nothing to rely on.
    void SetUp() override {
        TownQuestsFixture::SetUp();
        alnwick = &Alnwick();
        guard = &Guard();
        crystal = &Phylactery();
        start = &encounters->AddChild("Study");
        start->SetWorldPosition({3.5f, 4.5f, 0});
        hall = &encounters->AddChild("Hall");
        hall->SetWorldPosition({9.5f, 8.5f, 0});
        alnwick->positionStart = start;
        alnwick->positionHall = hall;
        chest = &MakeEncounter<EncounterTreasure>("EncounterTreasure", "Chest");
        // The chest begins switched off, so the later change to active can only come from Alnwick.
        // The flag is set before Reset, which brings the chest to its default state.
        chest->defaultState = false;
        chest->Reset();
        alnwick->encounterChest = chest;
        alnwick->Reset();
    }
    EncounterVoskAlnwick* alnwick = nullptr;
    EncounterVoskGuard* guard = nullptr;
    EncounterVoskPhylactery* crystal = nullptr;
    EncounterTreasure* chest = nullptr;
    rt::SceneObject* start = nullptr;
    rt::SceneObject* hall = nullptr;
};

TEST_F(AlnwickTest, EachAnswerLeadsToItsState) {
    // One answer given on Alnwick's screen: the state and page before it, the button pressed, and
    // what must hold afterwards. The page is storyState, which matters only while he is active.
    struct Case {
        State from;
        int page;
        int button;
        State to;
        int pageAfter;
        // True when the answer leads back to the map; otherwise the screen stays open and shows
        // the next page.
        bool closes;
        std::string shownAfter;  // the text when the screen stays open
    };
    // Yes, on button 0, leads to active with page 0. OK on page 0 turns to page 1 and keeps the
    // screen open, and OK on page 1 accepts the quest and closes it. The page then stays at 1,
    // since accepting does not turn it back. In the later states OK only closes the screen.
    const Case cases[] = {
        {State::none, 0, 0, State::active, 0, false, "A: page 1"},
        {State::talked, 0, 0, State::active, 0, false, "A: page 1"},
        {State::none, 0, 2, State::talked, 0, true, ""},
        {State::active, 0, 4, State::active, 1, false, "A: page 2"},
        {State::active, 1, 4, State::accepted, 1, true, ""},
        {State::accepted, 0, 4, State::accepted, 0, true, ""},
        {State::found, 0, 4, State::found, 0, true, ""},
        {State::done, 0, 4, State::done, 0, true, ""},
        {State::failed, 0, 0, State::active, 0, false, "A: page 1"},  // a state he does not know starts over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // State and page are both set for each row, so no row depends on the one before it.
        alnwick->state(c.from);
        alnwick->storyState = c.page;
        Open(*alnwick);
        Press(c.button);
        EXPECT_EQ(EncounterVoskAlnwick::staticState, c.to);
        EXPECT_EQ(alnwick->storyState, c.pageAfter);
        EXPECT_EQ(Current(exploration), c.closes);
        if (!c.closes) {
            EXPECT_EQ(MainText(), c.shownAfter);
            EXPECT_EQ(Labels(), Only(4, "OK"));
            // Closes the screen that is still open, so the next row starts from the map again.
            GameManager::PopView();
        }
    }
}

TEST_F(AlnwickTest, AsksYesOrNoUntilHeIsAnsweredThenOnlyOK) {
    Open(*alnwick);
    EXPECT_EQ(MainText(), "A: none");
    EXPECT_EQ(FigureShows(1), "alnwick");
    // There are nine buttons, counted from 0, and a dash stands for one without a label.
    std::vector<std::string> yesNo(9, "-");
    yesNo[0] = "Yes";
    yesNo[2] = "No";
    EXPECT_EQ(Labels(), yesNo);
    // Saying no is remembered as talked, but the question comes up again with the same two
    // answers.
    Press(2);
    Open(*alnwick);
    EXPECT_EQ(MainText(), "A: talked");
    EXPECT_EQ(Labels(), yesNo);
}

TEST_F(AlnwickTest, LookingAtThePhylacteryFindsHimFromEveryStateBeforeTheIceRoom) {
    // The first three states jump straight to found, even if the party never spoke to him. Active
    // is left as it is, since his story is being told at that moment, and the later states must
    // not fall back.
    const std::pair<State, State> cases[] = {{State::none, State::found},      {State::talked, State::found},
                                             {State::accepted, State::found},  {State::active, State::active},
                                             {State::rescued, State::rescued}, {State::done, State::done}};
    for (const auto& [from, to] : cases) {
        alnwick->state(from);
        // The crystal keeps talked from the round before, and its first text shows only from none.
        crystal->Reset();
        Open(*crystal);
        EXPECT_EQ(MainText(), "P: none");
        EXPECT_EQ(FigureShows(0), "crystal");
        Press(4);
        EXPECT_EQ(EncounterVoskAlnwick::staticState, to);
        EXPECT_EQ(crystal->state(), State::talked);
    }
    // No reset this time, so the crystal remembers the last look and shows its second text.
    Open(*crystal);
    EXPECT_EQ(MainText(), "P: talked");
}

TEST_F(AlnwickTest, RescuedAndThankedHeMovesToTheHallOpensTheWayAndShowsTheChest) {
    alnwick->state(State::rescued);
    // Being rescued does not move him yet; he changes places only when the party has spoken to
    // him.
    EXPECT_EQ(alnwick->Object().WorldPosition(), start->WorldPosition());
    Open(*alnwick);
    EXPECT_EQ(FigureShows(2), "chest");
    // This one button finishes the quest, moves him, lets the guard know and switches on the
    // chest, and the four checks below take these in turn.
    Press(4);
    EXPECT_EQ(alnwick->state(), State::done);
    EXPECT_EQ(alnwick->Object().WorldPosition(), hall->WorldPosition());
    // The guard was never spoken to in this test, so he goes from none straight to itemDelivered.
    EXPECT_EQ(guard->state(), State::itemDelivered);
    EXPECT_EQ(chest->state(), State::active);
    Open(*alnwick);
    EXPECT_EQ(MainText(), "A: done");
    // The third figure changes from the chest to his daughter once the reward has been announced.
    EXPECT_EQ(FigureShows(2), "sveta");
    GameManager::PopView();
    alnwick->Reset();  // a new game puts him back in his study
    EXPECT_EQ(alnwick->Object().WorldPosition(), start->WorldPosition());
}

TEST_F(AlnwickTest, TheGuardTurnsThePartyBackUntilAlnwickSendsWord) {
    EXPECT_TRUE(guard->IsImmediate());
    const std::pair<State, std::string> turnedBack[] = {{State::none, "G: none"},
                                                        {State::talked, "G: talked"}};
    for (const auto& [from, text] : turnedBack) {
        guard->state(from);
        // The party's last cell is set one below where it stands. Being turned back puts it in the
        // middle of that cell, so cell (3, 4) becomes position (3.5, 4.5). Both values are set
        // again in each round, because the round before has moved the party.
        partyObject->gridLastPosition = {3, 4, 0};
        partyObject->Object().SetWorldPosition({3.5f, 5.5f, 0});
        Open(*guard);
        EXPECT_EQ(MainText(), text);
        EXPECT_EQ(FigureShows(1), "guard");
        EXPECT_EQ(FigureShows(2), "archer");
        Press(4);
        // Either way he ends at talked, so a second visit shows the shorter greeting and still
        // turns the party back.
        EXPECT_EQ(guard->state(), State::talked);
        EXPECT_EQ(partyObject->Object().WorldPosition(), (rt::Vec3{3.5f, 4.5f, 0}));
    }
    guard->state(State::itemDelivered);
    // The last cell is still (3, 4), so a guard who turned the party back here would be noticed by
    // its position.
    partyObject->Object().SetWorldPosition({3.5f, 5.5f, 0});
    Open(*guard);
    EXPECT_EQ(MainText(), "G: delivered");
    Press(4);
    EXPECT_EQ(guard->state(), State::done);
    EXPECT_EQ(partyObject->Object().WorldPosition(), (rt::Vec3{3.5f, 5.5f, 0}));
    // Once he is done he no longer stops the party by himself and has to be addressed with a
    // button.
    EXPECT_FALSE(guard->IsImmediate());
    EXPECT_EQ(guard->ExplorationButtonText(), "Talk");
}

TEST_F(AlnwickTest, SvetaSpeaksOfHerFatherAsHeFares) {
    auto& sveta = Quest<EncounterVoskSveta>("EncounterVoskSveta");
    sveta.spriteSveta = Picture("sveta");
    sveta.spriteAlnwick = Picture("alnwick");
    sveta.textStateNone = "S: none";
    sveta.textAlnwickActive = "S: active";
    sveta.textAlnwickDone = "S: done";
    // She has no progress of her own in this table: her text follows Alnwick's state. A quest only
    // heard of counts as not begun, and a rescued father still counts as under way until he is
    // done.
    const std::pair<State, std::string> cases[] = {{State::none, "S: none"},
                                                   {State::talked, "S: none"},
                                                   {State::accepted, "S: active"},
                                                   {State::rescued, "S: active"},
                                                   {State::done, "S: done"}};
    for (const auto& [state, text] : cases) {
        alnwick->state(state);
        Open(sveta);
        EXPECT_EQ(MainText(), text);
        // The third place stays empty until her father is back, and then he stands beside her.
        EXPECT_EQ(FigureShows(2), state == State::done ? "alnwick" : "");
        Press(4);
        EXPECT_TRUE(Current(exploration));
    }
}

// --- Browd and his mule.

class BrowdTest : public TownQuestsFixture {
protected:
    // Browd and the mule are made together because each one reads or moves the other's progress.
    // The mule has two texts for its first state, and Browd's state decides between them.
    void SetUp() override {
        TownQuestsFixture::SetUp();
        browd = &Quest<EncounterVoskBrowd>("EncounterVoskBrowd");
        browd->textStateNone = "B: none";
        browd->textStateTalked = "B: talked";
        browd->textStateRescued = "B: rescued";
        browd->textStateDone = "B: done";
        browd->spriteMule = Picture("mule");
        // The order matters: a meal is drawn by its index, so 0 is bread and 1 is cheese.
        browd->rewardItems = {&MakeTemplate("Bread"), &MakeTemplate("Cheese")};
        mule = &Quest<EncounterVoskMule>("EncounterVoskMule");
        mule->textStateNone = "M: none";
        mule->textStateNoneBrowdNone = "M: nobody asked";
    }
    EncounterVoskBrowd* browd = nullptr;
    EncounterVoskMule* mule = nullptr;
};

TEST_F(BrowdTest, TheMuleFollowsOnlyOnceBrowdHasAsked) {
    Open(*mule);
    EXPECT_EQ(MainText(), "M: nobody asked");
    Press(4);
    // Meeting the mule too early changes nothing on either side, and it stays on the map to be
    // found later.
    EXPECT_EQ(browd->state(), State::none);
    EXPECT_TRUE(mule->Object().ActiveSelf());

    Open(*browd);
    EXPECT_EQ(MainText(), "B: none");
    Press(4);
    EXPECT_EQ(browd->state(), State::talked);
    Open(*mule);
    EXPECT_EQ(MainText(), "M: none");
    Press(4);
    // Taking the mule along moves Browd's quest on from the mule's own screen, and the mule then
    // disappears from the map.
    EXPECT_EQ(browd->state(), State::rescued);
    EXPECT_EQ(mule->state(), State::done);
    EXPECT_FALSE(mule->Object().ActiveSelf());

    Open(*browd);
    EXPECT_EQ(MainText(), "B: rescued");
    EXPECT_EQ(FigureShows(2), "mule");
    Press(4);
    EXPECT_EQ(browd->state(), State::done);
    // The party starts with 30 gold, and the reward adds 80 when the rescued mule is brought home.
    EXPECT_EQ(partyObject->gold, 30 + 80);
}

TEST_F(BrowdTest, AfterTheRewardOneMealAVisitToSomebodyWithRoomAndNoMoreThanTheLarderHolds) {
    // Begins after the reward, which is therefore never paid here; that is why the gold is still
    // 30 at the end.
    browd->state(State::done);
    browd->maxMeals = 2;
    Character& second = Recruit("Second");
    // Fills all the hero's places with stones, so a meal can only go to the second member.
    for (int k = 0; k < hero->GetInventorySize(); ++k) hero->AddItem(&MakeTemplate("Stone"), true, true);
    // The first meal draws 1, the cheese, and the second draws 0, the bread. There are no draws
    // for a third meal, because the larder is empty by then.
    auto draws = Draws({1, -1, 0, -1});  // each meal: which one, then the charges of its copy (none)
    Open(*browd);
    Press(4);
    EXPECT_EQ(Carried(second), (std::vector<std::string>{"Cheese"}));
    Open(*browd);
    Press(4);
    EXPECT_EQ(Carried(second), (std::vector<std::string>{"Cheese", "Bread"}));
    // The value that goes into a saved game is the number of meals already given out, and it has
    // now reached the limit of 2.
    EXPECT_EQ(browd->savedData(), 2);
    Open(*browd);
    Press(4);
    EXPECT_EQ(Carried(second).size(), 2u);
    EXPECT_EQ(partyObject->gold, 30);
    // A reset clears the count together with the state, so a new game starts with a full larder.
    browd->Reset();
    EXPECT_EQ(browd->savedData(), 0);
    EXPECT_EQ(browd->state(), State::none);
}

// --- Gannia and Jotham.

TEST_F(TownQuestsFixture, JothamBackHomeClosesGanniasCounterAndOpensHisShop) {
    auto& gannia = Quest<EncounterVoskGannia>("EncounterVoskGannia");
    gannia.textNone = "Gn: none";
    gannia.textTalked = "Gn: talked";
    auto& jotham = Quest<EncounterVoskJotham>("EncounterVoskJotham");
    jotham.text = "J: thanks";
    jotham.objectGannia = &gannia;
    rt::SceneObject& shop = encounters->AddChild("Jotham's shop");
    // The shop begins hidden, so its appearance can only be the work of Jotham's return.
    shop.SetActive(false);
    jotham.objectShop = &shop;
    jotham.rewardItem = &MakeTemplate("Compass");
    EXPECT_EQ(gannia.ExplorationButtonText(), "Shop");
    EXPECT_TRUE(jotham.IsImmediate());

    Open(gannia);
    EXPECT_EQ(MainText(), "Gn: none");
    Press(4);
    EXPECT_EQ(gannia.state(), State::talked);
    Open(gannia);
    EXPECT_EQ(MainText(), "Gn: talked");
    GameManager::PopView();

    Open(jotham);
    EXPECT_EQ(MainText(), "J: thanks");
    // A single OK ends both quests: it hides the two encounters, shows the shop and hands over the
    // compass.
    Press(4);
    EXPECT_EQ(jotham.state(), State::done);
    EXPECT_EQ(gannia.state(), State::done);
    EXPECT_FALSE(jotham.Object().ActiveSelf());
    EXPECT_FALSE(gannia.Object().ActiveSelf());
    EXPECT_TRUE(shop.ActiveSelf());
    EXPECT_EQ(Carried(*hero), (std::vector<std::string>{"Compass"}));
    Open(gannia);  // reached anyway: nobody there
    EXPECT_TRUE(Current(exploration));

    // Both are reset, since each has a state and a hidden object of its own to bring back. The
    // shop is hidden again as well, so a new game does not start with it open.
    jotham.Reset();
    gannia.Reset();
    EXPECT_TRUE(jotham.Object().ActiveSelf());
    EXPECT_TRUE(gannia.Object().ActiveSelf());
    EXPECT_FALSE(shop.ActiveSelf());
}

// --- The grave and Umbert.

class GraveTest : public TownQuestsFixture {
protected:
    // The grave gets its pictures and a sprite renderer before it is reset, because it shows its
    // state by swapping the picture on its own object. Umbert is then linked to the grandfather's
    // encounter, whose progress tells him that the remains were found.
    void SetUp() override {
        TownQuestsFixture::SetUp();
        grave = &Quest<EncounterVoskGrave>("EncounterVoskGrave");
        grave->Object().AddComponent<rt::SpriteRenderer>();
        grave->spriteGrave = Picture("grave");
        grave->spriteGraveOpen = Picture("open");
        grave->spriteGraveClosed = Picture("closed");
        grave->textInStateNone = "Gr: none";
        grave->textInStateDelivered = "Gr: delivered";
        grave->textInStateDone = "Gr: done";
        grave->itemRemains = &MakeTemplate("Remains");
        grave->Reset();
        umbert = &Quest<EncounterVoskUmbert>("EncounterVoskUmbert");
        umbert->textInStateNone = "U: none";
        umbert->textInStateFound = "U: found";
        umbert->textInStateDelivered = "U: delivered";
        umbert->textInStateDone = "U: done";
        umbert->spriteNoble = Picture("noble");
        umbert->rewardItem = &MakeTemplate("Signet");
        auto& object = encounters->AddChild("Grandfather");
        // The encounter needs a fight with at least one enemy to be complete, but no battle is
        // played in these tests; they set the grandfather's state directly.
        auto& fight = Made<CombatEncounter>(object, "CombatEncounter");
        auto& bones = Activated<Creature>(scene.Root().AddChild("Bones"), "Creature");
        fight.enemiesFixed = {EnemyFixed({2, 5}, &bones, 0)};
        grandfather = &Made<EncounterFixedCombatExtended>(object, "EncounterFixedCombatExtended");
        grandfather->combatEncounter = &fight;
        scene.Activate(object);
        umbert->encounterGrandfather = grandfather;
    }
    // Reads the picture the grave shows on the map, not the one on its screen. It relies on the
    // renderer added in SetUp and on a picture being set, as neither is checked.
    std::string GraveShows() const {
        return grave->Object().GetComponent<rt::SpriteRenderer>()->sprite->source;
    }
    // The give screen is opened and closed again, with the remains laid down or not.
    void GiveRemains(bool laidDown) {
        Open(*grave);
        std::vector<std::string> itemsOK(9, "-");
        itemsOK[2] = "Items";
        itemsOK[4] = "OK";
        EXPECT_EQ(Labels(), itemsOK);
        Press(2);
        // Taking the remains out of the pack is all that tells the two cases apart, since the
        // grave notices a delivery by what the hero no longer carries.
        if (laidDown) hero->RemoveItemsNamed("Remains", true);
        // Stands for the return from the give screen, when the grave looks at the pack and picks
        // its next state. The grave's screen is left open, so the caller has to close it.
        grave->SetActive(true);
    }
    EncounterVoskGrave* grave = nullptr;
    EncounterVoskUmbert* umbert = nullptr;
    EncounterFixedCombatExtended* grandfather = nullptr;
};

TEST_F(GraveTest, TheRemainsLaidInTheGraveCloseItAndUmbertPays) {
    Open(*umbert);
    EXPECT_EQ(MainText(), "U: none");
    Press(4);
    EXPECT_EQ(umbert->state(), State::talked);
    // Umbert himself is still at talked; his text changes only because the grandfather has been
    // met.
    grandfather->state(State::talked);
    Open(*umbert);
    EXPECT_EQ(MainText(), "U: found");
    GameManager::PopView();

    hero->AddItem(grave->itemRemains, true, true);
    GiveRemains(false);  // the give screen cancelled
    // The remains are still in the pack, so the grave keeps its first state and can be tried
    // again.
    EXPECT_EQ(grave->state(), State::none);
    EXPECT_EQ(MainText(), "Gr: none");
    GameManager::PopView();
    GiveRemains(true);
    EXPECT_EQ(grave->state(), State::itemDelivered);
    EXPECT_EQ(MainText(), "Gr: delivered");
    EXPECT_EQ(Labels(), Only(4, "OK"));
    // The grave stays open while its text is being read, and closes only with the OK below.
    EXPECT_EQ(GraveShows(), "open");
    Press(4);
    EXPECT_EQ(grave->state(), State::done);
    EXPECT_EQ(GraveShows(), "closed");
    // Closing the grave also moves Umbert on, so he can pay without being told in another way.
    EXPECT_EQ(umbert->state(), State::itemDelivered);

    Open(*umbert);
    EXPECT_EQ(MainText(), "U: delivered");
    Press(4);
    EXPECT_EQ(umbert->state(), State::done);
    // The signet is the only thing carried, which shows that the remains are really gone.
    EXPECT_EQ(Carried(*hero), (std::vector<std::string>{"Signet"}));
    Open(*umbert);
    EXPECT_EQ(MainText(), "U: done");
    EXPECT_EQ(FigureShows(2), "noble");
}

// --- Saved and loaded.

// Every quest's state (and Browd's meals) goes into the saved records and comes back after the reset
// that a load begins with; the map follows the states restored.
TEST_F(BrowdTest, TheQuestsComeBackFromASavedGame) {
    auto& alnwick = Alnwick();
    auto& hall = encounters->AddChild("Hall");
    hall.SetWorldPosition({9.5f, 8.5f, 0});
    // Needed for the load at the end, where the restored state has to place him in the hall and
    // not where he was made.
    alnwick.positionHall = &hall;
    auto& guard = Guard();
    auto& crystal = Phylactery();
    alnwick.state(State::done);
    guard.state(State::done);
    crystal.state(State::done);
    browd->state(State::done);
    // Any count other than 0 would do: it only has to differ from what a reset leaves behind.
    browd->meals = 7;
    mule->state(State::done);

    // Collects the encounters found under this object, so every quest has to be made before this
    // line.
    const auto all = encounter_records::Collect(*encounters);
    // The records are taken before the reset, while the states are still the finished ones.
    const EncounterRecords saved = encounter_records::Save(all);
    encounter_records::ResetAll(all);
    // These checks make sure that the reset really cleared everything; otherwise the checks after
    // Apply would pass even if it restored nothing.
    EXPECT_EQ(browd->savedData(), 0);
    EXPECT_TRUE(mule->Object().ActiveSelf());
    EXPECT_TRUE(crystal.Object().ActiveSelf());
    encounter_records::Apply(all, saved);

    // The quests have different types, so they are handled through their common base, and a
    // failure prints the identifier of the quest concerned.
    for (IEncounterSerializable* quest :
         std::vector<IEncounterSerializable*>{&alnwick, &guard, &crystal, browd, mule})
        EXPECT_EQ(quest->state(), State::done) << quest->encounterIdentifier();
    EXPECT_EQ(browd->savedData(), 7);
    // The map has to follow the states: the mule and the crystal are hidden, Alnwick is in the
    // hall and the guard no longer stops the party.
    EXPECT_FALSE(mule->Object().ActiveSelf());
    EXPECT_FALSE(crystal.Object().ActiveSelf());
    EXPECT_EQ(alnwick.Object().WorldPosition(), hall.WorldPosition());
    EXPECT_FALSE(guard.IsImmediate());
}

}  // namespace
