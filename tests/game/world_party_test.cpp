// SPDX-License-Identifier: MIT
#include "world_fixture.h"

namespace {

// Drives one party over a small painted tile map and checks where it stands, what it sails on and
// what becomes of its members. Tests first build their ground, ships and members, then call
// StartWorld with the line-up, and after that give orders such as Move, MoveBack or Portal and
// read the result back from the party. Positions go in as world coordinates and come out as cells,
// so 4.5 lies in the middle of cell 4. Trigger contacts reach the listeners when Step runs, so
// tests that listen for them call it after a move.
const rt::Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

// Ground of the party tests: land in the west (x 0..4), sea in the east (x 5..9), a wall at (4, 6).
class PartyMoveTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Paint(5, 0, 5, 10, "sea");
        Paint(4, 6, 1, 1, "wall");
        // The party starts in cell (4, 5) with the wall directly above and the sea directly to its
        // right, so one starting place offers both kinds of refusal.
        partyObject->localPosition = {4.5f, 5.5f, 0};
    }
};

TEST_F(PartyMoveTest, WalksOnLandAndIsStoppedByWallsAndWater) {
    StartWorld({&Member("Ada")});
    EXPECT_TRUE(party->CanMove(kDown));
    EXPECT_FALSE(party->CanMove(kUp));
    EXPECT_FALSE(party->CanMove(kRight));
    party->Move(kDown);
    EXPECT_EQ(PartyCell(), (rt::Cell{4, 4, 0}));
    EXPECT_EQ(party->gridLastPosition, (rt::Cell{4, 5, 0}));
    EXPECT_EQ(Party::lastMove, kDown);
    // A refused step still counts, and is remembered as the last direction.
    party->Move(kRight);
    EXPECT_EQ(PartyCell(), (rt::Cell{4, 4, 0}));
    // A refused step leaves the cell to fall back to alone: it stays (4, 5) and does not become
    // the current cell.
    EXPECT_EQ(party->gridLastPosition, (rt::Cell{4, 5, 0}));
    EXPECT_EQ(Party::lastMove, kRight);
    EXPECT_EQ(party->steps, 2);
    EXPECT_TRUE(map->GetVisited().Get(4, 4));
}

TEST_F(PartyMoveTest, BoardsAShipByWalkingOntoItAndSailsOnlyOnceChartered) {
    Ship& boat = MakeShip("Boat", 5, 5);
    StartWorld({&Member("Ada")});
    EXPECT_TRUE(party->CanMove(kRight));
    party->Move(kRight);
    EXPECT_EQ(party->ship, &boat);
    EXPECT_EQ(party->lastShip, &boat);
    EXPECT_EQ(partyObject->GetComponent<rt::SpriteRenderer>()->sprite, boat.GetSprite());
    // Unchartered, it cannot leave for open water, only for land or another ship.
    EXPECT_FALSE(party->CanMove(kRight));
    party->Move(kRight);
    EXPECT_EQ(PartyCell(), (rt::Cell{5, 5, 0}));
    boat.chartered(true);
    EXPECT_TRUE(party->CanMove(kRight));
    party->Move(kRight);
    party->Move(kDown);
    EXPECT_EQ(PartyCell(), (rt::Cell{6, 4, 0}));
    EXPECT_EQ(boat.GetPosition(), (rt::Cell{6, 4, 0}));
    EXPECT_EQ(boat.Object().WorldPosition(), (rt::Vec3{6.5f, 4.5f, 0}));
}

TEST_F(PartyMoveTest, SwitchesShipsAtSeaAndLeavesTheShipAshore) {
    Ship& first = MakeShip("First", 5, 5);
    Ship& second = MakeShip("Second", 6, 5);
    StartWorld({&Member("Ada")});
    party->Move(kRight);
    // Neither ship is chartered, so this step is allowed only because the next cell holds another
    // ship.
    party->Move(kRight);
    EXPECT_EQ(party->ship, &second);
    EXPECT_EQ(first.GetPosition(), (rt::Cell{5, 5, 0}));
    party->Move(kLeft);  // onto the first ship again
    EXPECT_EQ(party->ship, &first);
    party->Move(kLeft);  // and ashore
    EXPECT_EQ(party->ship, nullptr);
    EXPECT_EQ(PartyCell(), (rt::Cell{4, 5, 0}));
    EXPECT_EQ(first.GetPosition(), (rt::Cell{5, 5, 0}));
    EXPECT_EQ(partyObject->GetComponent<rt::SpriteRenderer>()->sprite, party->characters[0]->sprite);
}

TEST_F(PartyMoveTest, EveryTwentiethStepRestsTheLivingAndCountsADay) {
    Character& hurt = Member("Hurt", 10, 5);
    Character& fallen = Member("Fallen", 10, 5);
    Character& fresh = Member("Fresh", 10, 5);
    StartWorld({&hurt, &fallen, &fresh});
    hurt.hpActual = 4;
    hurt.spActual = 1;
    fallen.hpActual = 0;
    fallen.spActual = 0;
    int days = 0;
    party->OnDayPasses.AddListener([&] { ++days; });
    // Refused steps count towards the rest too, so 19 of them bring the party to one short of a
    // day without leaving the cell.
    for (int k = 0; k < 19; ++k) party->Move(kUp);  // into the wall every time
    EXPECT_EQ(party->day, 0);
    party->Move(kUp);
    EXPECT_EQ(party->day, 1);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(party->steps, 0);
    // A rest gives one point of each kind: 4 becomes 5 and 1 becomes 2.
    EXPECT_EQ(hurt.hpActual, 5);
    EXPECT_EQ(hurt.spActual, 2);
    // With hp at 0 nothing comes back, sp included, so a rest does not revive.
    EXPECT_EQ(fallen.hpActual, 0);
    EXPECT_EQ(fallen.spActual, 0);
    EXPECT_EQ(fresh.hpActual, 10);
    EXPECT_EQ(fresh.spActual, 5);
}

// Moved back onto a ship, the party boards it and the ship's own object hides until the party is
// off it; then it is met again like any ship, so it can still be chartered.
TEST_F(PartyMoveTest, MovingBackOntoAShipBoardsItHiddenUntilThePartyLeavesIt) {
    Ship& boat = MakeShip("Boat", 5, 5);
    boat.Object().AddComponent<rt::TriggerArea>().size = {0.5f, 0.5f};
    StartWorld({&Member("Ada")});
    std::vector<IEncounter*> met;
    party->onEncounterEnter.AddListener([&](IEncounter* encounter) { met.push_back(encounter); });
    // Written by hand so that MoveBack lands on the ship without a normal step before it.
    party->gridLastPosition = {5, 5, 0};
    party->MoveBack();
    EXPECT_EQ(PartyCell(), (rt::Cell{5, 5, 0}));
    EXPECT_EQ(party->ship, &boat);
    EXPECT_FALSE(boat.Object().ActiveSelf());
    // Moving back is no step: it adds nothing to the count that brings the next day.
    EXPECT_EQ(party->steps, 0);
    // Aboard, moving back takes the ship along, still hidden.
    party->gridLastPosition = {5, 4, 0};
    party->MoveBack();
    EXPECT_EQ(boat.GetPosition(), (rt::Cell{5, 4, 0}));
    EXPECT_FALSE(boat.Object().ActiveSelf());
    party->Move(kLeft);  // ashore
    EXPECT_EQ(party->ship, nullptr);
    EXPECT_TRUE(boat.Object().ActiveSelf());
    // The party stands at (4, 4) and the ship, visible again, at (5, 4); showing it must not
    // report a meeting by itself.
    Step();
    EXPECT_TRUE(met.empty());
    party->Move(kRight);
    Step();
    EXPECT_EQ(met, std::vector<IEncounter*>{&boat});
}

TEST_F(PartyMoveTest, PortalsMoveAndLookAroundRespawnsReviveInTheirMapsDarknessAndCostTheGold) {
    Character& ada = Member("Ada");
    Ship& boat = MakeShip("Boat", 7, 7);
    StartWorld({&ada});
    party->lastShip = &boat;
    party->gold = 33;
    // The three places are the party's target, its new respawn point and the place for the last
    // ship; (8.2, 2.9) falls into cell (8, 2).
    party->Portal({1.5f, 1.5f, 0}, {2.5f, 2.5f, 0}, {8.2f, 2.9f, 0});
    EXPECT_EQ(PartyCell(), (rt::Cell{1, 1, 0}));
    EXPECT_TRUE(map->GetVisited().Get(0, 0));
    ada.hpActual = 0;
    ada.spActual = 1;
    MapManager::currentMap = nullptr;
    manager->darkness->SetActive(true);
    // True takes all the gold, 33 down to 0; the later call with false leaves the 5 alone. Both
    // calls count a day.
    party->Respawn(true);
    EXPECT_EQ(PartyCell(), (rt::Cell{2, 2, 0}));
    EXPECT_EQ(boat.GetPosition(), (rt::Cell{8, 2, 0}));
    EXPECT_EQ(MapManager::currentMap, map);
    EXPECT_FALSE(manager->darkness->ActiveSelf());  // fallen in the dark, woken on a lit map
    EXPECT_EQ(party->gold, 0);
    EXPECT_EQ(ada.hpActual, ada.hpFull);
    EXPECT_EQ(ada.spActual, ada.spFull);
    EXPECT_EQ(party->day, 1);
    party->gold = 5;
    map->dark = true;
    party->Respawn(false);
    EXPECT_TRUE(manager->darkness->ActiveSelf());
    EXPECT_EQ(party->gold, 5);
    EXPECT_EQ(party->day, 2);
}

TEST_F(WorldTest, NewGameStartsWithTheAdventurerAloneAtTheMarkers) {
    Character& ada = Member("Ada");
    auto& respawn = scene.Root().AddChild("Respawn");
    respawn.localPosition = {3.5f, 3.5f, 0};
    party->startingRespawnPosition = &respawn;
    StartWorld({&ada, &Member("Bo"), &Member("Cy")});
    EXPECT_EQ(party->respawnPosition, respawn.localPosition);
    party->characterPositions = {5, 1, 3};
    party->characterTurnOrder = {2, 1, 0};
    party->day = 4;
    party->steps = 9;
    party->Reset();
    EXPECT_EQ(party->gold, 20);
    // Vacated seats stay in the list as null, so it keeps its length of three.
    EXPECT_EQ(party->characters, (std::vector<Character*>{&ada, nullptr, nullptr}));
    EXPECT_EQ(party->characterPositions, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(party->characterTurnOrder, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(party->steps, 0);
    // Reset clears the steps but leaves the day count as it is.
    EXPECT_EQ(party->day, 4);
}

TEST_F(WorldTest, MembersLeaveWithTheirFormationPlaceAndTheTurnOrderCloses) {
    Character &a = Member("A"), &b = Member("B"), &c = Member("C");
    StartWorld({&a, &b, &c});
    party->characterTurnOrder = {2, 0, 1};
    party->RemoveFromParty(&c);
    // Taking out index 2 leaves {0, 1}, and the freed index goes to the end of the order.
    EXPECT_EQ(party->characterTurnOrder, (std::vector<int>{0, 1, 2}));
    party->AddToParty(&c);
    party->RemoveFromParty(&b);
    EXPECT_EQ(party->characters, (std::vector<Character*>{&a, &c, nullptr}));
    // The member behind closes up to seat 1 and brings place 5 along; the freed place 3 moves to
    // the empty last seat.
    EXPECT_EQ(party->characterPositions, (std::vector<int>{1, 5, 3}));
    EXPECT_TRUE(party->AddToParty(&b));
    EXPECT_FALSE(party->AddToParty(&Member("D")));
}

TEST_F(WorldTest, RulesQuestionsOverTheMembers) {
    Character &a = Member("A"), &b = Member("B"), &c = Member("C");
    StartWorld({&a, &b, &c});
    a.xp = 200;         // level 3
    b.xp = c.xp = 500;  // level 4
    // (3 + 4 + 4) / 3 is 3.67, and the rest is dropped.
    EXPECT_EQ(party->GatAverageCharacterLevel(), 3);
    a.attributeStrength = 9;
    b.attributeStrength = c.attributeStrength = 14;
    // Two members share 14; the first of them in party order is returned.
    EXPECT_EQ(party->WhoHasHighestAttribute(Attribute::strength), &b);
    EXPECT_EQ(party->GetHighestAttribute(Attribute::strength), b.GetAttribute(Attribute::strength));
    party->characterTurnOrder = {0, 1, 2};
    party->PushDownTurnOrder(0);
    EXPECT_EQ(party->characterTurnOrder, (std::vector<int>{1, 0, 2}));
    // The argument names the member, not the place in the order: member 0 now stands second and
    // moves up again.
    party->PushUpTurnOrder(0);
    EXPECT_EQ(party->characterTurnOrder, (std::vector<int>{0, 1, 2}));
    a.hpActual = 0;
    b.spActual = 0;
    EXPECT_FALSE(party->CanBeHealed());
    EXPECT_TRUE(party->CanBeRestored());
    party->Revive();
    EXPECT_EQ(a.hpActual, a.hpFull);
    EXPECT_EQ(b.spActual, b.spFull);
    a.hpActual = b.hpActual = c.hpActual = 0;
    EXPECT_TRUE(party->IsDead());
}

TEST_F(WorldTest, TriggerContactsRaiseEncounterThenAreaEvents) {
    auto& spot = scene.Root().AddChild("Spot");
    spot.localPosition = {6.5f, 5.5f, 0};
    spot.AddComponent<rt::TriggerArea>();
    auto& encounter = spot.AddComponent<FakeEncounter>();
    std::vector<std::string> log;
    auto& area = spot.AddComponent<FakeArea>();
    area.log = &log;
    StartWorld({&Member("Ada")});
    party->onEncounterEnter.AddListener(
        [&](IEncounter* e) { log.push_back(e == &encounter ? "encounter in" : "?"); });
    party->onEncounterExit.AddListener(
        [&](IEncounter* e) { log.push_back(e == &encounter ? "encounter out" : "?"); });
    party->onAreaEnter.AddListener([&](IArea* a) { log.push_back(a == &area ? "area in" : "?"); });
    party->onAreaExit.AddListener([&](IArea* a) { log.push_back(a == &area ? "area out" : "?"); });
    // The fixture starts the party at (5, 5): the first step puts it on the spot at (6, 5), the
    // second takes it off.
    party->Move(kRight);
    Step();
    party->Move(kRight);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"encounter in", "area in", "encounter out", "area out"}));
}

}  // namespace
