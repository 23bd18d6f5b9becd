// SPDX-License-Identifier: MIT
// Each of the town's quests played on the keypad from its first word to its end, with its journal
// note followed on the way.
#include <algorithm>

#include "e2e/town_quests_run.h"
#include "game/combat/combat_encounter.h"
#include "game/encounters/encounter_inn.h"
#include "game/encounters/encounter_state.h"
#include "game/encounters/quest/town/journal/journal_entry_base.h"
#include "game/world/party.h"

namespace {

using State = EncounterState;
using T = TextContainer;

// Plays quests of the town by keypad and checks, after the meetings, the screen text, encounter
// states, journal note, gold and packs. Each test calls Start first, then reaches encounters
// through OpenAt, which presses the button offered, or WalkTo, for those that open on stepping in.
// Encounters change one another's state, so a later meeting depends on the earlier ones and the
// steps cannot be reordered. IntoTheDomain and OutOfTheDomain carry the party between the two
// areas these path prefixes name.
const char* const kTown = "/Town quests/Town/";
const char* const kDomain = "/Town quests/Lich domain/";

class TownQuests : public TownQuestRun {
protected:
    std::string Town(const std::string& name) const { return kTown + name; }
    std::string Domain(const std::string& name) const { return kDomain + name; }
    // The journal note of that name, as the journal lists it.
    IJournalEntry* Note(const std::string& name) {
        rt::SceneObject* object = app->GetScene().Root().Find("/Journal/" + name);
        // Null when the journal has no such note, which is why the tests assert the result before
        // using it.
        return object ? object->GetComponent<JournalEntryBase>() : nullptr;
    }
    // Down the crypt in the churchyard, into the lich's domain.
    void IntoTheDomain() {
        // OpenAt opens the door's screen and the next press agrees to go. The party lands on a
        // marker's cell, and the next WalkTo searches from there.
        ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Crypt door"), T::ButtonGo));
        Sees("EncounterVoskPortalLich", "crypt");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_EQ(PartyCell(), CellOf("/Town quests/Markers/Domain steps"));
    }
    void OutOfTheDomain() {
        // The same two presses in the other direction, ending at the crypt steps in town, so the
        // two helpers can be called in turn as often as a test needs.
        ASSERT_NO_FATAL_FAILURE(OpenAt(Domain("Way out"), T::ButtonGo));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_EQ(PartyCell(), CellOf("/Town quests/Markers/Crypt steps"));
    }
};

TEST_F(TownQuests, ATrustedFriendTheMuleGoesHomeToBrowdWhoPaysAndFeedsTheParty) {
    // Begins the name of each picture, including the one WinBattle takes, so the tests do not
    // overwrite each other's.
    prefix = "town_mule_";
    // A fatal assertion inside a helper returns from that helper alone; the wrapper ends the test
    // as well, so no keys are pressed on a wrong screen.
    ASSERT_NO_FATAL_FAILURE(Start());
    IJournalEntry* note = Note("A Trusted Friend");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->active());

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Browd"), T::ButtonExplore));
    Sees("EncounterVoskBrowd", "mule is gone");
    Shot(prefix + "1_browd");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    // StateOf answers `failed` for a name no encounter has, so a misspelt name cannot pass here.
    EXPECT_EQ(StateOf("Browd"), State::talked);
    EXPECT_TRUE(note->active());

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Mule"), T::ButtonExplore));
    Sees("EncounterVoskMule", "follows you");
    Shot(prefix + "2_mule");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Mule"), State::done);
    // Finding the mule moves Browd's own state on, and that makes his next meeting the one with
    // the reward.
    EXPECT_EQ(StateOf("Browd"), State::rescued);

    // Read just before the visit, so the 80 checked below is what this meeting pays.
    const int gold = Party::instance->gold;
    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Browd"), T::ButtonExplore));
    Sees("EncounterVoskBrowd", "You found her");
    Shot(prefix + "3_reward");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(Party::instance->gold, gold + 80);
    EXPECT_TRUE(note->completed());

    // The gift may be either item, so the two are counted together and the sum has to grow by
    // exactly one.
    const int potions = Carries("Healing Potion") + Carries("Antidote");
    // One step down and one back up, to enter Browd's cell again. OpenAt alone would press no
    // arrow, since the party already stands on its goal.
    ASSERT_NO_FATAL_FAILURE(Press(7));
    ASSERT_NO_FATAL_FAILURE(Press(1));
    ASSERT_EQ(Labels()[4], T::ButtonExplore);
    ASSERT_NO_FATAL_FAILURE(Press(4));
    Sees("EncounterVoskBrowd", "something for the road");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(Carries("Healing Potion") + Carries("Antidote"), potions + 1);
    EXPECT_EQ(Quest("Browd")->savedData(), 1);
}

// Alnwick's quest through the guard, the boatman, the oak, the crystal and the lich, with the game
// saved on the way back from the islet and loaded again from the title.
TEST_F(TownQuests, TheSkeletonAmuletFromTheGuardsRefusalToAlnwicksChest) {
    prefix = "town_amulet_";
    ASSERT_NO_FATAL_FAILURE(Start());
    // Enough for the boatman: 300 less his 100 leaves the 200 checked after the crossing.
    Party::instance->gold = 300;
    IJournalEntry* note = Note("The Skeleton Amulet");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->active());

    // Kept as a cell, not a pointer, so it is still good after the game is loaded again further
    // down.
    const rt::Cell gate = CellOf(Town("Hall guard"));
    ASSERT_NO_FATAL_FAILURE(WalkTo(gate));
    Sees("EncounterVoskGuard", "closed");
    Shot(prefix + "1_guard");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(View(), "ExplorationView");
    // The guard turns the party away: it stepped onto his cell to meet him and is off it once the
    // text is closed.
    EXPECT_NE(PartyCell(), gate);
    EXPECT_TRUE(note->active());

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Alnwick"), T::ButtonTalk));
    Sees("EncounterVoskAlnwick", "trouble");
    EXPECT_EQ(Labels()[0], T::ButtonYes);
    EXPECT_EQ(Labels()[2], T::ButtonNo);
    Shot(prefix + "2_alnwick");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    Sees("EncounterVoskAlnwick", "bargained with the lich");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    Sees("EncounterVoskAlnwick", "silver acorns");
    Shot(prefix + "3_offer");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Alnwick"), State::accepted);
    // The note's text follows the quest, so once the offer is accepted it has to mention the
    // acorn.
    EXPECT_NE(note->GetDescription(nullptr, nullptr).find("acorn"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Sveta"), T::ButtonTalk));
    Sees("EncounterVoskSveta", "helping him");
    ASSERT_NO_FATAL_FAILURE(Press(4));

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Karl"), T::ButtonTalk));
    Sees("EncounterVoskKarl", "100 gold");
    Shot(prefix + "4_karl");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_EQ(Party::instance->gold, 200);
    // Paying also carries the party across. WalkTo goes over land only, so the oak is visited
    // after this.
    EXPECT_EQ(PartyCell(), CellOf("/Town quests/Markers/Islet shore"));
    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Old oak"), T::ButtonExplore));
    Sees("EncounterVoskOak", "silver acorns");
    Shot(prefix + "5_oak");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_EQ(Carries("Silver Acorn"), 1);
    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Karl's boat"), T::ButtonGo));
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(PartyCell(), CellOf("/Town quests/Markers/East pier"));

    // Saved here, and loaded from the title of a game started afresh.
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_EQ(View(), "AlertView");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    ASSERT_EQ(View(), "ExplorationView");
    ClearGame();
    ASSERT_NO_FATAL_FAILURE(Load(data.string()));
    Frames(2);
    ASSERT_EQ(View(), "TitleView");
    // The fresh game knows nothing of the quest, so the states checked after loading must come
    // from the save file and not from values left in memory.
    EXPECT_EQ(StateOf("Alnwick"), State::none);
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_EQ(View(), "LoadGameView");
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_EQ(View(), "ExplorationView");
    EXPECT_EQ(StateOf("Alnwick"), State::accepted);
    EXPECT_EQ(StateOf("Hall guard"), State::talked);
    EXPECT_EQ(Carries("Silver Acorn"), 1);
    // The earlier pointer belonged to the scene before the reload, so the note is looked up again
    // in the new one.
    note = Note("The Skeleton Amulet");

    ASSERT_NO_FATAL_FAILURE(IntoTheDomain());
    Shot(prefix + "6_domain");
    ASSERT_NO_FATAL_FAILURE(OpenAt(Domain("Phylactery"), T::ButtonExplore));
    Sees("EncounterVoskPhylactery", "crystal");
    Shot(prefix + "7_crystal");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    // Looking at the crystal is enough to move Alnwick's quest from `accepted` to `found`, before
    // anything is done to it.
    EXPECT_EQ(StateOf("Alnwick"), State::found);

    // The acorn, used from the pack in the ice room.
    ASSERT_NO_FATAL_FAILURE(Press(0));
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_NO_FATAL_FAILURE(SelectCarried("Silver Acorn"));
    ASSERT_EQ(Labels()[0], T::ButtonUse);
    ASSERT_NO_FATAL_FAILURE(Press(0));
    Sees("AlertView", "takes root");
    Shot(prefix + "8_acorn");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "ExplorationView");
    // One use of the acorn has three effects: the crystal is finished, Alnwick's quest goes from
    // `found` to `rescued`, and the acorn is spent.
    EXPECT_EQ(StateOf("Phylactery"), State::done);
    EXPECT_EQ(StateOf("Alnwick"), State::rescued);
    EXPECT_EQ(Carries("Silver Acorn"), 0);

    // With the crystal gone, the lich beaten stays beaten.
    ASSERT_NO_FATAL_FAILURE(WalkTo(CellOf(Domain("Lich"))));
    Sees("EncounterVoskLich", "Visitors");
    Shot(prefix + "9_lich");
    // Closing the lich's speech starts the fight; WinBattle asserts the combat view before it does
    // anything else.
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_NO_FATAL_FAILURE(WinBattle());
    ASSERT_EQ(View(), "ExplorationView");
    EXPECT_EQ(StateOf("Lich"), State::done);
    EXPECT_EQ(StateOf("Lich's hoard"), State::inactive);  // the party was three
    ASSERT_NO_FATAL_FAILURE(OutOfTheDomain());

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Alnwick"), T::ButtonTalk));
    Sees("EncounterVoskAlnwick", "toes");
    Shot(prefix + "10_rescued");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Alnwick"), State::done);
    // Alnwick's thanks also change the guard and the chest: the guard will now let the party by,
    // and the chest can be opened.
    EXPECT_EQ(StateOf("Hall guard"), State::itemDelivered);
    EXPECT_EQ(StateOf("Alnwick's chest"), State::active);
    // He has moved to the hall. CellOf reads an object's present position, so the last OpenAt of
    // this test finds him there.
    EXPECT_EQ(CellOf(Town("Alnwick")), CellOf("/Town quests/Markers/The hall"));

    ASSERT_NO_FATAL_FAILURE(WalkTo(gate));
    Sees("EncounterVoskGuard", "guests");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Hall guard"), State::done);
    // Unlike the first meeting, the party is left standing on the guard's cell.
    EXPECT_EQ(PartyCell(), gate);
    const int gold = Party::instance->gold;
    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Alnwick's chest"), "Open"));
    Sees("EncounterTreasure", "savings");
    Shot(prefix + "11_chest");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "InventoryView");
    ASSERT_NO_FATAL_FAILURE(Press(2));  // the amulet to the first member
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_EQ(Carries("Amulet of Warding"), 1);
    ASSERT_NO_FATAL_FAILURE(Press(6));
    ASSERT_EQ(View(), "ExplorationView");
    EXPECT_EQ(Party::instance->gold, gold + 120);
    EXPECT_TRUE(note->completed());
    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Alnwick"), T::ButtonTalk));
    Sees("EncounterVoskAlnwick", "warm fire");
    Shot(prefix + "12_hall");
}

// Beaten while its crystal stands, the lich waits risen behind the portal and fights the second way.
TEST_F(TownQuests, TheLichRisesAgainWhileItsPhylacteryStands) {
    prefix = "town_lich_";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(IntoTheDomain());
    ASSERT_NO_FATAL_FAILURE(WalkTo(CellOf(Domain("Lich"))));
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_NO_FATAL_FAILURE(WinBattle());
    // Right after the win the lich counts as done; he rises only between this and the party's
    // return.
    EXPECT_EQ(StateOf("Lich"), State::done);
    ASSERT_NO_FATAL_FAILURE(OutOfTheDomain());
    ASSERT_NO_FATAL_FAILURE(IntoTheDomain());
    // Here `dead` marks the lich as risen and waiting, not as finished: the next step onto his
    // cell opens a new speech and a second fight.
    EXPECT_EQ(StateOf("Lich"), State::dead);
    ASSERT_NO_FATAL_FAILURE(WalkTo(CellOf(Domain("Lich"))));
    Sees("EncounterVoskLich", "Did you think I would stay down");
    Shot(prefix + "1_risen");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_NE(CombatView::combatEncounter, nullptr);
    // The second battle is a different encounter object from the first, so its name shows which
    // one was started.
    EXPECT_EQ(CombatView::combatEncounter->Object().Name(), "Risen fight");
    ASSERT_NO_FATAL_FAILURE(WinBattle());
    EXPECT_EQ(StateOf("Lich"), State::done);
}

TEST_F(TownQuests, JothamsFineWaresJothamFoundInTheDomainGoesHomeAndOpensHisShop) {
    prefix = "town_jotham_";
    ASSERT_NO_FATAL_FAILURE(Start());
    IJournalEntry* note = Note("Jotham's Fine Wares");
    ASSERT_NE(note, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Gannia"), T::ButtonShop));
    Sees("EncounterVoskGannia", "never came back");
    Shot(prefix + "1_gannia");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_TRUE(note->active());

    ASSERT_NO_FATAL_FAILURE(IntoTheDomain());
    // WalkTo rather than OpenAt, because this meeting opens as the party steps onto the cell and
    // no button is offered for it.
    ASSERT_NO_FATAL_FAILURE(WalkTo(CellOf(Domain("Jotham"))));
    Sees("EncounterVoskJotham", "going home to Gannia");
    Shot(prefix + "2_jotham");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(Carries("Gate Stone"), 1);
    // The quest ends on finding Jotham, not on coming back to town; the walk home only shows that
    // his shop has opened.
    EXPECT_TRUE(note->completed());
    ASSERT_NO_FATAL_FAILURE(OutOfTheDomain());

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Jotham's Fine Wares"), T::ButtonShop));
    EXPECT_EQ(View(), "InventoryView");
    Shot(prefix + "3_shop");
}

TEST_F(TownQuests, AshesToAshesTheGrandfathersBonesLaidBackInTheirGrave) {
    prefix = "town_ashes_";
    ASSERT_NO_FATAL_FAILURE(Start());
    IJournalEntry* note = Note("Ashes to Ashes");
    ASSERT_NE(note, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Umbert"), T::ButtonTalk));
    Sees("EncounterVoskUmbert", "grave");
    Shot(prefix + "1_umbert");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_TRUE(note->active());

    ASSERT_NO_FATAL_FAILURE(IntoTheDomain());
    ASSERT_NO_FATAL_FAILURE(WalkTo(CellOf(Domain("Restless grandfather"))));
    Sees("EncounterFixedCombatExtended", "walking stick");
    Shot(prefix + "2_grandfather");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    // The grandfather is fought before the bones are fetched.
    ASSERT_NO_FATAL_FAILURE(WinBattle());
    ASSERT_EQ(View(), "ExplorationView");
    ASSERT_NO_FATAL_FAILURE(WalkTo(CellOf(Domain("Lord Vesk's bones"))));
    Sees("EncounterOK", "wrap the bones");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    // Fatal on failure, as the rest of the quest hands over this very item.
    ASSERT_EQ(Carries("Grandfather's Bones"), 1);
    ASSERT_NO_FATAL_FAILURE(OutOfTheDomain());

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Umbert"), T::ButtonTalk));
    Sees("EncounterVoskUmbert", "You met him");
    ASSERT_NO_FATAL_FAILURE(Press(4));

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Open grave"), T::ButtonExplore));
    Sees("EncounterVoskGrave", "empty");
    Shot(prefix + "3_grave");
    // Opens the pack from the grave's own screen, so that the tomb is there as a target to give
    // to.
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_NO_FATAL_FAILURE(SelectCarried("Grandfather's Bones"));
    Shot(prefix + "4_give");
    ASSERT_EQ(Labels()[2], T::ButtonGiveDrop);
    ASSERT_NO_FATAL_FAILURE(Press(2));
    Sees("SelectTargetView", "Tomb");
    ASSERT_EQ(Labels()[0], T::ButtonGive);  // the tomb is chosen already
    ASSERT_NO_FATAL_FAILURE(Press(0));
    ASSERT_EQ(View(), "InventoryView");
    // Leaving the pack returns to the grave, which now finds the bones given and shows its closing
    // text.
    ASSERT_NO_FATAL_FAILURE(Press(8));
    Sees("EncounterVoskGrave", "lay the old lord to rest");
    EXPECT_EQ(Carries("Grandfather's Bones"), 0);
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Open grave"), State::done);
    // The burial changes Umbert's state from afar, and this is what makes his next talk the one
    // with the reward.
    EXPECT_EQ(StateOf("Umbert"), State::itemDelivered);

    ASSERT_NO_FATAL_FAILURE(OpenAt(Town("Umbert"), T::ButtonTalk));
    Sees("EncounterVoskUmbert", "lucky charm");
    Shot(prefix + "5_reward");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(Carries("Lucky Charm"), 1);
    EXPECT_TRUE(note->completed());
}

TEST_F(TownQuests, TheWizardsCaptiveZoraFreedWaitsAtTheInn) {
    prefix = "town_zora_";
    ASSERT_NO_FATAL_FAILURE(Start());
    IJournalEntry* note = Note("The Wizard's Captive");
    ASSERT_NE(note, nullptr);
    ASSERT_NO_FATAL_FAILURE(IntoTheDomain());
    ASSERT_NO_FATAL_FAILURE(WalkTo(CellOf(Domain("Zora"))));
    Sees("EncounterVoskZora", "woman in chains");
    Shot(prefix + "1_captors");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    // The note becomes active as the captors' text is closed, before the battle is won.
    EXPECT_TRUE(note->active());
    ASSERT_NO_FATAL_FAILURE(WinBattle());
    // WinBattle closes the victory screen, and the same encounter then goes on with its second
    // text instead of the exploration view.
    Sees("EncounterVoskZora", "Quay Tavern");
    Shot(prefix + "2_free");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "ExplorationView");
    EXPECT_TRUE(note->completed());
    rt::SceneObject* inn = app->GetScene().Root().Find(Town("Quay tavern"));
    ASSERT_NE(inn, nullptr);
    // Held by reference, so the check reads the inn's own list; the inn was asserted to exist just
    // before.
    const auto& patrons = inn->GetComponent<EncounterInn>()->patrons;
    EXPECT_TRUE(std::any_of(patrons.begin(), patrons.end(),
                            [](const Character* c) { return c->characterName == "Zora"; }));
}

}  // namespace
