// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/combat/combat_encounter.h"
#include "game/combat/creature.h"
#include "game/encounters/encounter_fixed_combat.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/quest/wild/encounter_leszek.h"
#include "game/encounters/quest/wild/encounter_milos.h"
#include "game/encounters/quest/wild/encounter_mushrooms.h"
#include "game/encounters/quest/wild/encounter_rabbit.h"
#include "game/encounters/quest/wild/encounter_zivan.h"
#include "game/encounters_fixture.h"
#include "game/rules/character_template.h"
#include "game/views/inventory_view.h"
#include "game/views/select_target_view.h"
#include "support/authoring_error.h"

namespace {

using State = EncounterState;
using T = TextContainer;

// The country's quests as the scene wires them: Milos with Walek's fight, Leszek with Zivan's, the
// mushroom ring with the Amanita king's fight, and the hare; a give screen to hand items over.
class WildQuestsTest : public EncountersFixture {
protected:
    // Builds from the bottom up: views and items first, then the three fights, then the encounters
    // that point at those fights, and a Reset of all seven once everything is wired. An encounter
    // that refers to another has to be made after it.
    void SetUp() override {
        EncountersFixture::SetUp();
        auto& views = scene.Root().AddChild("Views");
        inventory = &Made<InventoryView>(views.AddChild("Inventory"), "InventoryView");
        Made<SelectTargetView>(views.AddChild("Selector"), "SelectTargetView");
        auto& pile = Made<Character>(views.AddChild("Pile"), "Character");
        // Assigned before the views are activated, so the inventory view already has its drop pile
        // when it starts.
        inventory->emptyCharacterForDrop = &pile;
        scene.Activate(views);
        creature = &Activated<Creature>(scene.Root().AddChild("Bandit"), "Creature");
        creature->creatureName = "Bandit";
        quern = &MakeTemplate("Quern");
        axe = &MakeTemplate("Woodcutter's Axe");
        charm = &MakeTemplate("Lucky Charm");
        healer = &Activated<CharacterTemplate>(scene.Root().AddChild("Healer"), "CharacterTemplate");
        healer->job = "Healer";

        walek = &Fight<EncounterFixedCombatExtended>("EncounterFixedCombatExtended", "Walek");
        // Walek's default is an EncounterState, while Zivan's and the Amanita king's are plain
        // flags. Either way the fight is off the map in a new game.
        walek->defaultState = State::inactive;
        zivan = &Fight<EncounterZivan>("EncounterZivan", "Zivan");
        zivan->defaultState = false;
        zivan->canLeave = true;
        amanita = &Fight<EncounterFixedCombat>("EncounterFixedCombat", "Amanita king");
        amanita->defaultState = false;

        // Made leaves Milos unstarted until the explicit Activate below. His Started refuses a
        // missing Walek with an authoring error, so that link has to be in place first.
        milos = &Made<EncounterMilos>(encounters->AddChild("Milos"), "EncounterMilos");
        milos->encounterWalekCombat = walek;
        milos->itemQuern = quern;
        milos->spriteMilos = Picture("milos");
        milos->textInStateNone = "none";
        milos->textInStateTalked = "talked";
        milos->textInStateAccepted = "accepted";
        milos->textIfFound = "found";
        milos->textIfDelivered = "delivered";
        milos->textInStateDone = "done";
        scene.Activate(milos->Object());

        leszek = &MakeEncounter<EncounterLeszek>("EncounterLeszek", "Leszek");
        leszek->encounterZivan = zivan;
        leszek->woodcutterAxeItem = axe;
        leszek->spriteLeszek = Picture("leszek");
        // The two rewards are collected on different paths: the gold for the returned axe, the
        // experience for beating Zivan.
        leszek->rewardGold = 60;
        leszek->rewardXP = 40;
        leszek->textInStateNone = "none";
        leszek->textInStateMet = "met";
        leszek->textInStateFound = "found";
        leszek->textInStateDefeated = "defeated";
        leszek->textInStateAxeReturned = "axe returned";
        leszek->textInStateDone = "done";
        leszek->textIfLeszekDeclinesMushrooms = "declines";

        ring = &MakeEncounter<EncounterMushrooms>("EncounterMushrooms", "Fairy ring");
        // The ring takes the fight's scene object, whereas Milos and Leszek hold a pointer to the
        // encounter component itself.
        ring->amanitaCombatEncounter = &amanita->Object();
        ring->rewardItem = charm;
        ring->mushroom1Sprite = Picture("red");
        ring->amanitaSprite = Picture("amanita");
        ring->boleteSprite = Picture("bolete");
        ring->mushroom2Sprite = Picture("brown");
        ring->textInStateNone = "none";
        ring->textInStateTalked = "talked";
        ring->textInStateAccepted = "accepted";
        ring->textLeszekDeclined = "leszek declined";
        ring->textInTalkedAfterLeszekDeclined = "talked after";
        ring->textInHareAccepted = "hare accepted";
        ring->textHareDeclined = "hare declined";
        ring->textBoleteKing = "bolete";
        ring->textAmanitaKing = "amanita";

        hare = &MakeEncounter<EncounterRabbit>("EncounterRabbit", "Old hare");
        hare->druidTemplate = healer;
        hare->rabbitSprite = Picture("hare");
        hare->textInStateNone = "none";
        hare->textIfOffer = "offer";
        hare->textIfOfferDruid = "offer to [DRUID]";
        hare->textInStateDone = "done";

        // Fight() activates each fight before its defaultState is assigned, so it takes this
        // Reset, after all the wiring, to hide the fights and put the four stories at none.
        for (IEncounterSerializable* e :
             std::initializer_list<IEncounterSerializable*>{walek, zivan, amanita, milos, leszek, ring, hare})
            e->Reset();
    }

    // Puts a CombatEncounter and the encounter F on the same object and links them before
    // activation, so F already has its fight when it starts. The result comes back active; a
    // defaultState set by the caller counts from the next Reset.
    template <class F>
    F& Fight(const std::string& type, const std::string& name) {
        auto& object = encounters->AddChild(name);
        auto& fight = Made<CombatEncounter>(object, "CombatEncounter");
        fight.enemiesFixed = {EnemyFixed({3, 5}, creature, 0)};
        F& encounter = Made<F>(object, type);
        encounter.combatEncounter = &fight;
        scene.Activate(object);
        return encounter;
    }

    // Opens the give screen from the encounter (button 2), hands over the first item of the hero's
    // pack when `give`, and goes back.
    void GiveScreen(bool give) {
        // The encounter must already be open with Items on button 2. A failed ASSERT leaves only
        // this helper, not the calling test, so the caller's own checks still run after it.
        Press(2);
        ASSERT_TRUE(Current(*inventory));
        if (give) {
            Press(2);  // choose a receiver: the person stands ready
            Press(0);
            ASSERT_TRUE(Current(*inventory));
        }
        // Giving an item does not close the screen, so button 8 is needed in both cases. By the
        // time it returns, the encounter is on top again and has reacted to what changed hands,
        // which is what the callers check next.
        Press(8);
    }
    void Carry(Item& item) { hero->AddItem(&item, true, true); }

    // Plain pointers to objects made in SetUp, which gtest runs afresh for each test. Nothing here
    // deletes them.
    InventoryView* inventory = nullptr;
    Creature* creature = nullptr;
    Item* quern = nullptr;
    Item* axe = nullptr;
    Item* charm = nullptr;
    CharacterTemplate* healer = nullptr;
    EncounterFixedCombatExtended* walek = nullptr;
    EncounterZivan* zivan = nullptr;
    EncounterFixedCombat* amanita = nullptr;
    EncounterMilos* milos = nullptr;
    EncounterLeszek* leszek = nullptr;
    EncounterMushrooms* ring = nullptr;
    EncounterRabbit* hare = nullptr;
};

// The full row of nine buttons for a yes-or-no question: Yes sits at index 0, No at index 2, and
// "-" marks a button without a label. The indexes are the same numbers that Press takes.
std::vector<std::string> YesNo() {
    std::vector<std::string> labels(9, "-");
    labels[0] = T::ButtonYes;
    labels[2] = T::ButtonNo;
    return labels;
}

TEST_F(WildQuestsTest, ANewGameHidesTheLinkedFightsAndStartsEveryStoryAtNone) {
    EXPECT_FALSE(walek->Object().ActiveSelf());
    EXPECT_FALSE(zivan->Object().ActiveSelf());
    EXPECT_FALSE(amanita->Object().ActiveSelf());
    for (IEncounterSerializable* e :
         std::initializer_list<IEncounterSerializable*>{milos, leszek, ring, hare}) {
        EXPECT_EQ(e->state(), State::none) << e->encounterIdentifier();
        EXPECT_EQ(e->savedData(), 0);
        EXPECT_EQ(e->savedString(), "");
    }
    EXPECT_EQ(milos->ExplorationButtonText(), T::ButtonTalk);
    EXPECT_EQ(leszek->ExplorationButtonText(), T::ButtonTalk);
    EXPECT_EQ(ring->ExplorationButtonText(), T::ButtonExplore);
    EXPECT_EQ(hare->ExplorationButtonText(), T::ButtonTalk);
    // Calls Started a second time by hand with the link removed. It comes last because it leaves
    // Milos without his fight for the rest of the test.
    EXPECT_EQ(AuthoringErrorOf([&] {
                  milos->encounterWalekCombat = nullptr;
                  milos->Started();
              }),
              "No combat encounter mapped to Milos");
}

// --- Milos and Walek.

TEST_F(WildQuestsTest, MilosAnswersLeadToTheirStatesAndYesPutsWalekOnTheMap) {
    struct Case {
        State from;
        int button;
        State to;
        // Whether this one press puts Walek on the map, not whether he belongs there in the
        // resulting state.
        bool walekShown;
    };
    // Only the Yes answer brings Walek out. The row that starts in accepted expects him hidden,
    // because its state is set directly and leaving with button 6 does nothing to him.
    const Case cases[] = {
        {State::none, 0, State::accepted, true},      {State::none, 2, State::talked, false},
        {State::talked, 0, State::accepted, true},    {State::talked, 2, State::talked, false},
        {State::accepted, 6, State::accepted, false}, {State::done, 4, State::done, false},
    };
    for (const Case& c : cases) {
        // Packs the row into one number for failure messages: the last digit is the button, the
        // digits before it are the numeric value of the starting state.
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + c.button);
        // Hides Walek again before each row. Without it the Yes of the first row would leave him
        // on the map, and the second row, which expects him hidden, would fail.
        walek->Reset();
        milos->state(c.from);
        Open(*milos);
        Press(c.button);
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(milos->state(), c.to);
        EXPECT_EQ(walek->Object().ActiveSelf(), c.walekShown);
        if (c.walekShown) {
            // Yes moves Walek from his default, inactive, to none, so being shown goes together
            // with a fresh fight state.
            EXPECT_EQ(walek->state(), State::none);
        }
    }
}

TEST_F(WildQuestsTest, MilosTextFollowsHisStateAndWhetherWalekHasBeenFaced) {
    Open(*milos);
    EXPECT_EQ(MainText(), "none");
    EXPECT_EQ(Labels(), YesNo());
    EXPECT_EQ(FigureShows(2), "milos");
    // Yes closes the view as well as changing the state, so Milos has to be opened again before
    // his new text can be read.
    Press(0);
    Open(*milos);
    EXPECT_EQ(MainText(), "accepted");
    std::vector<std::string> items(9, "-");
    items[2] = T::ButtonItems;
    items[6] = T::ButtonExit;
    EXPECT_EQ(Labels(), items);
    Press(6);
    // Only Walek's fight state changes here, not Milos's own, yet the text moves on from
    // "accepted": Milos looks at the fight each time he is opened.
    walek->fightState = State::talked;  // fought Walek and lost
    Open(*milos);
    EXPECT_EQ(MainText(), "found");
    Press(6);

    // A state that belongs to another story reads as the first meeting.
    milos->state(State::nadia);
    Open(*milos);
    EXPECT_EQ(MainText(), "none");
    // Opening also writes the fallback into the state; it does not merely choose the text of the
    // first meeting.
    EXPECT_EQ(milos->state(), State::none);
}

TEST_F(WildQuestsTest, AQuernHandedToMilosIsDeliveredAndOkPaysTheRewardOnce) {
    milos->state(State::accepted);
    Carry(*quern);
    Open(*milos);
    // A visit without a gift must neither advance the story nor take the quern. Milos is still
    // open afterwards, so the second visit below needs no new Open.
    GiveScreen(false);  // looked, gave nothing
    EXPECT_TRUE(Current(*milos));
    EXPECT_EQ(milos->state(), State::accepted);
    EXPECT_EQ(partyObject->CountItem(quern), 1);

    GiveScreen(true);
    EXPECT_TRUE(Current(*milos));
    EXPECT_EQ(partyObject->CountItem(quern), 0);
    // The state changes on the return from the give screen, before OK is pressed. OK then moves it
    // on from itemDelivered to done.
    EXPECT_EQ(milos->state(), State::itemDelivered);
    EXPECT_EQ(MainText(), "delivered");
    EXPECT_EQ(Labels(), Only(4, T::ButtonOK));
    Press(4);
    EXPECT_EQ(milos->state(), State::done);
    // The party starts with 30 gold and Milos adds 150, making 180. SetUp assigns no reward to
    // him, so the 150 comes from the encounter's own default.
    EXPECT_EQ(partyObject->gold, 30 + 150);
    Open(*milos);
    EXPECT_EQ(MainText(), "done");
    // OK in the done state only closes the view; a second payment would show here as 330.
    Press(4);
    EXPECT_EQ(partyObject->gold, 30 + 150);
}

// --- Leszek and Zivan, with the mushrooms' plea.

TEST_F(WildQuestsTest, MeetingLeszekShowsZivanMeetingZivanMarksLeszekAndBeatingHimPaysExperience) {
    Open(*leszek);
    EXPECT_EQ(MainText(), "none");
    std::vector<std::string> labels(9, "-");
    labels[2] = T::ButtonItems;
    labels[4] = T::ButtonOK;
    EXPECT_EQ(Labels(), labels);
    EXPECT_EQ(FigureShows(1), "leszek");
    // OK at the first meeting does two things: it moves Leszek from none to talked and makes Zivan
    // active.
    Press(4);
    EXPECT_EQ(leszek->state(), State::talked);
    EXPECT_EQ(zivan->state(), State::active);

    // Opening Zivan's encounter is enough to move Leszek from talked to found. No fight is needed,
    // and leaving with button 6 does not undo it.
    Open(*zivan);
    EXPECT_EQ(leszek->state(), State::found);
    Press(6);  // not today
    Open(*leszek);
    EXPECT_EQ(MainText(), "found");
    Press(4);
    EXPECT_EQ(leszek->state(), State::found);

    // Setting the state directly replaces playing out the fight. The experience is read just
    // before Leszek is opened, because opening him is what pays it.
    zivan->state(State::inactive);  // beaten
    const int xp = hero->xp;
    Open(*leszek);
    // Defeated is reached and the 40 experience paid on opening, before any button. OK only closes
    // the story, and the check after the next visit shows that nothing is paid twice.
    EXPECT_EQ(leszek->state(), State::defeated);
    EXPECT_EQ(MainText(), "defeated");
    EXPECT_EQ(hero->xp, xp + 40);
    Press(4);
    EXPECT_EQ(leszek->state(), State::done);
    Open(*leszek);
    EXPECT_EQ(MainText(), "done");
    EXPECT_EQ(hero->xp, xp + 40);
}

TEST_F(WildQuestsTest, TheAxeGivenBeforeLeszekIsMetGoesStraightToDeliveredAndOkEndsHisStory) {
    Carry(*axe);
    Open(*leszek);
    GiveScreen(false);
    EXPECT_EQ(leszek->state(), State::none);
    EXPECT_EQ(partyObject->gold, 30);
    // The hero still carries the axe at this point, so the flag does not mirror the pack: it is
    // down once the give screen has closed.
    EXPECT_FALSE(leszek->hadAxeBeforeInventory);

    GiveScreen(true);
    EXPECT_TRUE(Current(*leszek));
    EXPECT_EQ(leszek->state(), State::itemDelivered);
    EXPECT_EQ(MainText(), "axe returned");
    // The gold is in the purse on the return from the give screen, before OK: 30 at the start plus
    // rewardGold of 60 makes 90.
    EXPECT_EQ(partyObject->gold, 30 + 60);
    Press(4);
    EXPECT_EQ(leszek->state(), State::done);
    // Zivan comes out with the OK of the first meeting. Going from none straight to itemDelivered
    // skips that step, so he stays hidden.
    EXPECT_FALSE(zivan->Object().ActiveSelf());
}

TEST_F(WildQuestsTest, LeszekTurnsDownTheMushroomsWhileTheirPleaStandsAndKeepsHisOwnState) {
    // The ring's accepted state alone switches Leszek to his refusal, whatever his own story says.
    // His give screen is withheld while it lasts.
    ring->state(State::accepted);
    Open(*leszek);
    EXPECT_EQ(MainText(), "declines");
    EXPECT_EQ(Labels(), Only(4, T::ButtonOK));
    Press(2);  // no label, no give screen
    EXPECT_TRUE(Current(*leszek));
    Press(4);
    // The refusal is recorded on the ring, not on Leszek. Normally OK from none would make him
    // talked and bring out Zivan, so the next two checks prove that this branch replaced the usual
    // one.
    EXPECT_EQ(ring->state(), State::failed);
    EXPECT_EQ(leszek->state(), State::none);
    EXPECT_FALSE(zivan->Object().ActiveSelf());
}

// --- The mushroom kings and the hare.

TEST_F(WildQuestsTest, TheMushroomAnswersLeadToTheirStates) {
    struct Case {
        State from;
        int button;
        State to;
        // True when the press returns to the map, false when the ring stays open with a further
        // text.
        bool closes;
    };
    // The same two buttons ask three questions in turn: none and talked lead to Leszek, failed and
    // found lead to the hare, inactive chooses a king. In each of the first two, No parks the ring
    // in a state that asks again.
    const Case cases[] = {
        {State::none, 0, State::accepted, true},     {State::none, 2, State::talked, true},
        {State::talked, 0, State::accepted, true},   {State::talked, 2, State::talked, true},
        {State::failed, 0, State::active, true},     {State::failed, 2, State::found, true},
        {State::found, 0, State::active, true},      {State::found, 2, State::found, true},
        {State::inactive, 0, State::nadia, false},   {State::inactive, 2, State::done, false},
        {State::accepted, 4, State::accepted, true}, {State::active, 4, State::active, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + c.button);
        ring->state(c.from);
        Open(*ring);
        Press(c.button);
        EXPECT_EQ(ring->state(), c.to);
        EXPECT_EQ(Current(exploration), c.closes);
        EXPECT_TRUE(ring->Object().ActiveSelf());
        // After a king is chosen his answer is still on screen, so OK is needed to get back to the
        // map before the next row opens the ring.
        if (!c.closes) Press(4);
    }
}

TEST_F(WildQuestsTest, TheRingShowsItsKingsAndTheButtonsOfItsState) {
    std::vector<std::string> choose(9, "-");
    choose[0] = T::ButtonAmanita;
    choose[2] = T::ButtonBolete;
    // The last row uses a state the ring has no text for, and expects the first meeting in its
    // place. Keep it last, since the check after the loop depends on it.
    const std::pair<State, std::pair<std::string, std::vector<std::string>>> cases[] = {
        {State::none, {"none", YesNo()}},
        {State::talked, {"talked", YesNo()}},
        {State::failed, {"leszek declined", YesNo()}},
        {State::found, {"talked after", YesNo()}},
        {State::accepted, {"accepted", Only(4, T::ButtonOK)}},
        {State::active, {"hare accepted", Only(4, T::ButtonOK)}},
        {State::inactive, {"hare declined", choose}},
        {State::dead, {"none", YesNo()}},
    };
    for (const auto& [state, shown] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        ring->state(state);
        Open(*ring);
        EXPECT_EQ(MainText(), shown.first);
        EXPECT_EQ(Labels(), shown.second);
        EXPECT_EQ(FigureShows(0), "red");
        EXPECT_TRUE(FigureFlipped(0));
        EXPECT_EQ(FigureShows(1), "amanita");
        EXPECT_TRUE(FigureFlipped(1));
        EXPECT_EQ(FigureShows(2), "bolete");
        EXPECT_FALSE(FigureFlipped(2));
        EXPECT_EQ(FigureShows(3), "brown");
        // Closes the view without pressing a button, so no answer is given and the state stays as
        // the opening left it.
        GameManager::PopView();
    }
    // The loop ended with dead, so none here shows that opening the ring corrects the stored state
    // as well as the text.
    EXPECT_EQ(ring->state(), State::none);
}

TEST_F(WildQuestsTest, AChosenKingPaysAndTheRingLeavesAndPassingOverTheAmanitaReleasesHisFight) {
    // Choosing the Amanita with button 0 keeps his fight hidden; choosing the Bolete with button 2
    // puts it on the map.
    for (const auto& [button, text, amanitaShown] :
         {std::tuple{0, "amanita", false}, std::tuple{2, "bolete", true}}) {
        SCOPED_TRACE(text);
        // The first round takes the ring off the map, pays gold and hands out a charm. Without
        // this clean-up the second round would end with 180 gold instead of 105 and with two
        // charms.
        ring->Reset();
        amanita->Reset();
        hero->inventory.clear();
        partyObject->gold = 30;
        ring->state(State::inactive);
        Open(*ring);
        Press(button);
        EXPECT_TRUE(Current(*ring));
        EXPECT_EQ(MainText(), text);
        EXPECT_EQ(Labels(), Only(4, T::ButtonOK));
        Press(4);
        EXPECT_TRUE(Current(exploration));
        EXPECT_FALSE(ring->Object().ActiveSelf());
        EXPECT_EQ(partyObject->gold, 30 + 75);
        EXPECT_EQ(Carried(*hero), std::vector<std::string>{"Lucky Charm"});
        // Carried compares names only, so it takes this pointer check to tell the hero's charm
        // from the template set as rewardItem.
        EXPECT_NE(hero->inventory[0], charm);  // a copy
        EXPECT_EQ(amanita->Object().ActiveSelf(), amanitaShown);
    }
}

TEST_F(WildQuestsTest, TheHareOnlyAdvisesThePartyTheKingsSentAndNamesItsDruid) {
    Open(*hare);
    EXPECT_EQ(MainText(), "none");
    EXPECT_EQ(Labels(), Only(4, T::ButtonOK));
    EXPECT_EQ(FigureShows(2), "hare");
    // With the ring still at none the hare has nothing to advise, so OK must leave both stories
    // untouched.
    Press(4);
    EXPECT_EQ(hare->state(), State::none);
    EXPECT_EQ(ring->state(), State::none);

    ring->state(State::active);
    Open(*hare);
    EXPECT_EQ(MainText(), "offer");
    EXPECT_TRUE(hare->offer);
    // Leaves without OK, so the ring stays active and the same offer can be opened again with a
    // druid in the party.
    GameManager::PopView();
    hare->Reset();
    EXPECT_FALSE(hare->offer);

    Character& druid = Recruit("Vesna");
    // The recruit counts as the druid because her template is the one set as druidTemplate. Her
    // own name then replaces [DRUID] in the text.
    druid.characterTemplate = healer;
    Open(*hare);
    EXPECT_EQ(MainText(), "offer to Vesna");
    Press(4);
    // OK on the offer changes two encounters at once: the ring goes from active to inactive, ready
    // for the choice of king, and the hare is done.
    EXPECT_EQ(ring->state(), State::inactive);
    EXPECT_EQ(hare->state(), State::done);
    Open(*hare);
    EXPECT_EQ(MainText(), "done");
    Press(4);
    EXPECT_EQ(ring->state(), State::inactive);
}

TEST_F(WildQuestsTest, TheWholeMushroomStoryRunsThroughLeszekAndTheHareToTheBoleteKing) {
    const std::pair<IEncounter*, int> steps[] = {
        {ring, 0},    // agree to ask Leszek
        {leszek, 4},  // he refuses
        {ring, 0},    // agree to ask the hare
        {hare, 4},    // one king, says the hare
        {ring, 2},    // the Bolete stays
        {ring, 4},    // thanks, and the Amanita storms off
    };
    // The ring's state after the step of the same index, even where the step is played at Leszek
    // or the hare. Both arrays must stay the same length.
    const State after[] = {State::accepted, State::failed, State::active,
                           State::inactive, State::done,   State::done};
    for (size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(k);
        // Choosing a king leaves the ring open, so the last step presses OK on the view already
        // showing. The other steps start from the map and open their encounter first.
        if (Current(exploration)) Open(*steps[k].first);
        Press(steps[k].second);
        EXPECT_EQ(ring->state(), after[k]);
    }
    EXPECT_TRUE(Current(exploration));
    EXPECT_FALSE(ring->Object().ActiveSelf());
    EXPECT_TRUE(amanita->Object().ActiveSelf());
    EXPECT_EQ(leszek->state(), State::none);  // his own story has not begun
    EXPECT_EQ(hare->state(), State::done);
}

}  // namespace
