// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/combat/combat_encounter.h"
#include "game/combat/creature.h"
#include "game/encounters/encounter_ok.h"
#include "game/encounters/quest/town/encounter_vosk_karl.h"
#include "game/encounters/quest/town/encounter_vosk_lich.h"
#include "game/encounters/quest/town/encounter_vosk_oak.h"
#include "game/encounters/quest/town/encounter_vosk_portal_lich.h"
#include "game/encounters/quest/town/encounter_vosk_zora.h"
#include "game/town_quests_fixture.h"
#include "support/authoring_error.h"

namespace {

using State = EncounterState;

// The lich, its portal and the fights of the quests, whose battles are stood in for: a test marks the
// fight won or lost and brings the encounter back as the end of a battle does.
class LichTest : public TownQuestsFixture {
protected:
    // The lich is built piece by piece and activated only afterwards, because activation insists
    // on both fights being set. The fights hang under the lich's own object, while the door's
    // target is a separate place that a test reaches through Portal.
    void SetUp() override {
        TownQuestsFixture::SetUp();
        crystal = &Phylactery();
        auto& object = encounters->AddChild("Lich");
        first = &Fight(object, "First");
        risen = &Fight(object, "Risen");
        lich = &Made<EncounterVoskLich>(object, "EncounterVoskLich");
        lich->combatEncounterFirst = first;
        lich->combatEncounterResurrected = risen;
        lich->textStateNone = "L: none";
        lich->textStateDead = "L: risen";
        solo = &MakeEncounter<EncounterOK>("EncounterOK", "Alone against the lich");
        // Stands for a victory without companions; it has to stay inactive when somebody else was
        // in the party.
        lich->wonSolo = solo;
        scene.Activate(object);
        target = &encounters->AddChild("Domain");
        // Well away from the party's usual place, so a passage through the portal shows in the
        // party's position.
        target->SetWorldPosition({40.5f, 2.5f, 0});
    }
    // Makes a fight with a single enemy under the given parent. The fight is only made, and
    // becomes active with its parent, while the creature sits under the scene root and is
    // activated on its own.
    CombatEncounter& Fight(rt::SceneObject& parent, const std::string& name) {
        auto& fight = Made<CombatEncounter>(parent.AddChild(name), "CombatEncounter");
        auto& monster = Activated<Creature>(scene.Root().AddChild(name + " lich"), "Creature");
        fight.enemiesFixed = {EnemyFixed({3, 5}, &monster, 0)};
        return fight;
    }
    // What the lich's screen would set up for Fight, and the battle's end coming back to it.
    void Fought(IEncounter& encounter, CombatEncounter& fight, bool won, bool& started) {
        // The result has to be in place before the encounter is switched on again, since that is
        // when it acts on it.
        fight.won = won;
        // Pushing the view directly stands in for opening the screen and pressing Fight, so no
        // real battle begins.
        GameManager::PushView(&encounter);
        // Each encounter class has its own flag for this, hence the reference. Set before the
        // switch off and on, it marks the return as the end of a battle and not as a first
        // opening.
        started = true;
        encounter.SetActive(false);
        encounter.SetActive(true);
    }
    // Makes a new door on each call and sets its target and its lich before activating it.
    EncounterVoskPortalLich& Portal() {
        auto& portal =
            Made<EncounterVoskPortalLich>(encounters->AddChild("Crypt door"), "EncounterVoskPortalLich");
        portal.target = target;
        portal.encounterLich = lich;
        scene.Activate(portal.Object());
        return portal;
    }
    // Whether this crystal is done decides if a beaten lich rises again at the portal.
    EncounterVoskPhylactery* crystal = nullptr;
    EncounterVoskLich* lich = nullptr;
    CombatEncounter* first = nullptr;
    CombatEncounter* risen = nullptr;
    EncounterOK* solo = nullptr;
    rt::SceneObject* target = nullptr;
};

TEST_F(LichTest, WithoutBothFightsItIsAnAuthoringMistake) {
    auto& object = encounters->AddChild("Half a lich");
    auto& lonely = Made<EncounterVoskLich>(object, "EncounterVoskLich");
    // Only the first fight is given and the one for the risen lich is missing; the message names
    // the object, not the type.
    lonely.combatEncounterFirst = first;
    EXPECT_EQ(AuthoringErrorOf([&] { scene.Activate(object); }), "No combat encounter mapped to Half a lich");
}

TEST_F(LichTest, AWonFightIsFinalOnlyWhileNoPortalRaisesItAgain) {
    EXPECT_TRUE(lich->IsImmediate());
    Open(*lich);
    EXPECT_EQ(MainText(), "L: none");
    EXPECT_EQ(Labels(), Only(4, "Fight"));
    GameManager::PopView();

    // The choice of the fight normally belongs to the lich's screen, so it is made by hand before
    // the battle is played out.
    lich->combatEncounter = first;
    Fought(*lich, *first, false, lich->combatStarted);
    EXPECT_TRUE(Current(exploration));
    // A lost battle leaves the state alone, so the lich can be fought again, which happens just
    // below.
    EXPECT_EQ(lich->state(), State::none);

    // With a companion the victory is not a solo one, which is why the solo encounter is still
    // inactive after it.
    Recruit("Friend");
    Fought(*lich, *first, true, lich->combatStarted);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(lich->state(), State::done);
    EXPECT_FALSE(lich->Object().ActiveSelf());
    EXPECT_EQ(solo->state(), State::inactive);

    // Through the portal while the crystal stands, the lich has risen and fights the second way.
    auto& portal = Portal();
    Open(portal);
    Press(4);
    // The crystal has not been dealt with, so stepping through turns done into dead and brings the
    // hidden object back. Despite its name, dead is the state of the risen lich, as the text below
    // shows.
    EXPECT_EQ(lich->state(), State::dead);
    EXPECT_TRUE(lich->Object().ActiveSelf());
    EXPECT_EQ(partyObject->Object().WorldPosition(), target->WorldPosition());
    Open(*lich);
    EXPECT_EQ(MainText(), "L: risen");
    GameManager::PopView();

    lich->combatEncounter = risen;
    Fought(*lich, *risen, true, lich->combatStarted);
    // With the crystal done before the party steps through, the same button now leaves the lich at
    // done.
    crystal->state(State::done);
    Open(portal);
    Press(4);
    EXPECT_EQ(lich->state(), State::done);
    Open(*lich);  // gone for good: its screen does not open
    EXPECT_TRUE(Current(exploration));
}

TEST_F(LichTest, ThePortalLeavesAnUnbeatenOrRisenLichAsItIs) {
    auto& portal = Portal();
    // Only a beaten lich can be raised. Each of these two states is tried with both buttons, and
    // neither button may change it.
    for (State s : {State::none, State::dead}) {
        lich->state(s);
        Open(portal);
        Press(6);
        EXPECT_EQ(lich->state(), s);
        Open(portal);
        Press(4);
        EXPECT_EQ(lich->state(), s);
    }
}

TEST_F(LichTest, ZoraFreedGoesHomeToHerInnAndLeavesTheMap) {
    auto& object = encounters->AddChild("Zora");
    auto& fight = Fight(object, "Wizard");
    auto& zora = Made<EncounterVoskZora>(object, "EncounterVoskZora");
    zora.combatEncounter = &fight;
    zora.textStateNone = "Z: none";
    zora.textStateTalked = "Z: talked";
    zora.textStateDone = "Z: done";
    zora.spriteWizard = Picture("wizard");
    zora.spriteGuard = Picture("guard");
    zora.spriteZora = Picture("zora");
    scene.Activate(object);
    Character& companion = Recruit("Zora the Bold");
    // Ties the quest to the party member, so that the end of the quest can find who has to leave
    // the party.
    zora.characterZora = &companion;

    Open(zora);
    EXPECT_EQ(MainText(), "Z: none");
    EXPECT_EQ(FigureShows(1), "wizard");
    EXPECT_EQ(FigureShows(2), "guard");
    EXPECT_EQ(FigureShows(3), "zora");
    GameManager::PopView();
    // The state is set by hand because the screen above was closed without an answer.
    zora.state(State::talked);
    Fought(zora, fight, false, zora.combatStarted);
    EXPECT_TRUE(Current(exploration));
    // A defeat sends the party back to the map and keeps the quest open, so the fight can be tried
    // again.
    EXPECT_EQ(zora.state(), State::talked);

    Fought(zora, fight, true, zora.combatStarted);
    // Unlike the lich, Zora has something to say after the victory, so her screen stays open
    // although her object is already hidden. It closes only with the button pressed at the end.
    EXPECT_TRUE(Current(zora));
    EXPECT_EQ(MainText(), "Z: done");
    EXPECT_EQ(FigureShows(1), "zora");
    EXPECT_EQ(zora.state(), State::done);
    EXPECT_FALSE(zora.Object().ActiveSelf());
    // Only the hero is left, so the recruited Zora has gone from the party.
    EXPECT_EQ(partyObject->Members().size(), 1u);
    Press(4);
    EXPECT_TRUE(Current(exploration));
}

// --- Karl's boat and the oak.

TEST_F(TownQuestsFixture, KarlRowsOnlyAPartyThatCanPayHisFee) {
    auto& object = encounters->AddChild("Karl");
    auto& karl = Made<EncounterVoskKarl>(object, "EncounterVoskKarl");
    // Karl is activated without a target first, and the message gives the name of his object.
    EXPECT_EQ(AuthoringErrorOf([&] { scene.Activate(object); }), "No target for portal Karl");
    rt::SceneObject& islet = encounters->AddChild("Islet");
    islet.SetWorldPosition({7.5f, 1.5f, 0});
    karl.target = &islet;
    // The placeholder is replaced by the fee when the text is shown. The fee is not set here, so
    // the 100 in the cases below is the one Karl comes with.
    karl.text = "[GOLD] gold to row you over.";
    karl.textCannotPay = "Not for less than [GOLD].";
    const rt::Vec3 quay{2.5f, 2.5f, 0};
    partyObject->Object().SetWorldPosition(quay);
    struct Case {
        int gold;
        int button;
        std::string text;
        int goldAfter;
        bool rowed;
    };
    // With 99 gold there is only OK and nothing changes. With 100 the party may refuse with button
    // 2 and keep its gold, or accept with button 0, which leaves 0 gold and moves it to the islet.
    // The crossing has to come last, since the party is put on the quay only once, before the
    // loop.
    const Case cases[] = {{99, 4, "Not for less than 100.", 99, false},
                          {100, 2, "100 gold to row you over.", 100, false},
                          {100, 0, "100 gold to row you over.", 0, true}};
    for (const Case& c : cases) {
        partyObject->gold = c.gold;
        Open(karl);
        EXPECT_EQ(MainText(), c.text);
        // OK appears in the middle exactly when the gold does not cover the fee; otherwise the
        // choice is on buttons 0 and 2.
        EXPECT_EQ(Labels()[4] == "OK", c.gold < 100);
        Press(c.button);
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(partyObject->gold, c.goldAfter);
        EXPECT_EQ(partyObject->Object().WorldPosition(), c.rowed ? islet.WorldPosition() : quay);
    }
}

TEST_F(TownQuestsFixture, TheOakGivesAnAcornEachTimeToTheFirstWithRoom) {
    auto& oak = Quest<EncounterVoskOak>("EncounterVoskOak");
    oak.textStateNone = "An acorn?";
    oak.itemAcorn = &MakeTemplate("Acorn");
    Character& second = Recruit("Second");
    // Two visits with the same answer give two acorns, so the oak is not used up by the first one.
    for (int k = 0; k < 2; ++k) {
        Open(oak);
        EXPECT_EQ(MainText(), "An acorn?");
        Press(0);
    }
    Open(oak);
    // This answer refuses the acorn, so the hero still has two and not three below.
    Press(2);
    EXPECT_EQ(Carried(*hero), (std::vector<std::string>{"Acorn", "Acorn"}));
    // Fills the hero up to his limit, counting what he already carries, so the next acorn has to
    // go to somebody else. The cast avoids comparing an unsigned size with a signed limit.
    while (static_cast<int>(hero->inventory.size()) < hero->GetInventorySize())
        hero->AddItem(oak.itemAcorn, true, true);
    Open(oak);
    Press(0);
    EXPECT_EQ(Carried(second), (std::vector<std::string>{"Acorn"}));
}

}  // namespace
