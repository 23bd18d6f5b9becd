// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/puzzle/encounter_black_and_white.h"
#include "game/encounters/puzzle/encounter_pressure_plate.h"
#include "game/encounters/puzzle/encounter_switch.h"
#include "game/encounters/puzzle/encounter_tile_switch.h"
#include "game/encounters/puzzle/encounter_tripwire.h"
#include "puzzles_fixture.h"
#include "support/authoring_error.h"

namespace {

// Builds doors, levers, plates and logging actors around the party at (5, 5), then checks how a
// setting travels from lever, plate or wire to what it drives. Doors report through the tile
// painted in their cell, logged actors through the shared log. Wiring has to be finished before
// Explore or StartScene, since start-up resolves the object lists and rejects faulty ones. After
// that a test walks with Press, which also steps the frame so that trigger contacts are up to date
// when it looks.
class SwitchesTest : public PuzzleTest {
protected:
    // The door gets no trigger area, so the party does not meet it as an encounter. Its cell turns
    // between "shut", which blocks the way, and "open", which is land; defaultState is applied at
    // start-up.
    EncounterTileSwitch& Door(const std::string& name, int x, int y, bool defaultState = false) {
        auto& door = At(name, x, y, false).AddComponent<EncounterTileSwitch>();
        door.tileOff = Tile("shut");
        door.tileOn = Tile("open");
        door.defaultState = defaultState;
        return door;
    }
    // The sprite renderer is needed because start-up stops on a lever without one. The actors are
    // scene objects, not switchables: the lever looks for the switchable on each when it starts. A
    // parent is given when the lever has to stand below a group such as the gates.
    EncounterSwitch& Lever(const std::string& name, int x, int y, std::vector<rt::SceneObject*> actors,
                           rt::SceneObject* parent = nullptr) {
        auto& object = At(name, x, y, true, parent);
        object.AddComponent<rt::SpriteRenderer>();
        auto& lever = Made<EncounterSwitch>(object, "EncounterSwitch");
        lever.spriteSwitchOn = Picture("lever on");
        lever.spriteSwitchOff = Picture("lever off");
        lever.actorObject = std::move(actors);
        return lever;
    }
    EncounterPressurePlate& PlateAt(int x, int y, EncounterTileSwitch& door) {
        auto& plate = Made<EncounterPressurePlate>(At("Plate", x, y), "EncounterPressurePlate");
        plate.switchableObjects = {&door.Object()};
        return plate;
    }
    // The log pointer must be set before anything drives the actor, because LoggedSwitchable
    // writes through it unchecked.
    LoggedSwitchable& Logged(const std::string& name) {
        auto& logged = At(name, 0, 0, false).AddComponent<LoggedSwitchable>();
        logged.log = &log;
        return logged;
    }
    static std::string LeverShows(const EncounterSwitch& lever) {
        return lever.Object().GetComponent<rt::SpriteRenderer>()->sprite->source;
    }
};

// Second is listed before First so that list order can be told from creation order. Starting from
// off, three uses give on, off, on, and two flips each make the six log entries, which also shows
// that neither start-up nor Reset flips an actor.
TEST_F(SwitchesTest, ALeverFlipsEveryActorInListOrderEachTimeItIsUsed) {
    auto& first = Logged("First");
    auto& second = Logged("Second");
    auto& nothing = At("Plain", 0, 0, false);  // no switchable: skipped
    auto& lever = Lever("Lever", 6, 5, {&second.Object(), &nothing, &first.Object()});
    lever.defaultState = false;
    Explore();
    // Reset brings the lever to its default, here off, so the first use has to turn it on.
    lever.Reset();
    Press(5);
    EXPECT_EQ(Labels()[4], TextContainer::ButtonUse);
    EXPECT_EQ(lever.actors.size(), 2u);

    struct Use {
        EncounterState state;
        const char* picture;
    };
    for (const Use& expected :
         {Use{EncounterState::active, "lever on"}, Use{EncounterState::inactive, "lever off"},
          Use{EncounterState::active, "lever on"}}) {
        Press(4);
        EXPECT_EQ(GameManager::view, view) << "a lever closes at once";
        EXPECT_EQ(lever.state(), expected.state);
        EXPECT_EQ(LeverShows(lever), expected.picture);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Second flip", "First flip", "Second flip", "First flip",
                                             "Second flip", "First flip"}));
}

// The door starts shut and is the lever's actor, so its tile would show it if writing the state or
// resetting passed a flip on.
TEST_F(SwitchesTest, ALeverKeepsItsSettingAndPictureThroughStateAndReset) {
    auto& door = Door("Door", 7, 5);
    auto& lever = Lever("Lever", 6, 5, {&door.Object()});
    Explore();
    lever.Reset();
    EXPECT_EQ(LeverShows(lever), "lever on") << "levers stand on in a new game unless told otherwise";
    lever.state(EncounterState::inactive);
    EXPECT_FALSE(lever.switched);
    EXPECT_EQ(LeverShows(lever), "lever off");
    lever.state(EncounterState::done);  // anything but active is off
    EXPECT_EQ(lever.state(), EncounterState::inactive);
    lever.Reset();
    EXPECT_EQ(lever.state(), EncounterState::active);
    EXPECT_EQ(LeverShows(lever), "lever on");
    EXPECT_EQ(TileName(7, 5), "shut") << "setting a lever's state does not throw it";
}

// The actor is a proper switchable, which leaves the lacking renderer as the one mistake that can
// be reported.
TEST_F(SwitchesTest, MistakesInTheWiringStopTheStart) {
    auto& door = Door("Door", 7, 5);
    EXPECT_EQ(AuthoringErrorOf([&] {
                  auto& object = At("Bare lever", 1, 1);
                  Made<EncounterSwitch>(object, "EncounterSwitch").actorObject = {&door.Object()};
                  StartScene();
              }),
              "No sprite renderer in Bare lever");
}

// The actor list is not empty here, but its one object carries no switchable. Such objects are
// skipped, and a lever left with no actors is an error.
TEST_F(SwitchesTest, ALeverThatDrivesNothingStopsTheStart) {
    auto& plain = At("Plain", 0, 0, false);
    Lever("Idle lever", 1, 1, {&plain});
    EXPECT_EQ(AuthoringErrorOf([&] { StartScene(); }), "No switchable for Idle lever");
}

TEST_F(SwitchesTest, ATileSwitchPaintsItsCellForEveryWayOfSettingIt) {
    auto& door = Door("Door", 7, 5, true);
    Explore();
    EXPECT_EQ(TileName(7, 5), "open") << "start-up applies the default";
    struct Case {
        std::function<void()> act;
        bool on;
    };
    // The rows run in this order on one door and each turns it over, so a call that did nothing
    // would fail its row. FlipSwitch starts from off and gives on; Reset comes last, from off, and
    // returns to the default of on.
    const Case cases[] = {
        {[&] { door.SetSwitchState(false); }, false},
        {[&] { door.FlipSwitch(); }, true},
        {[&] { door.state(EncounterState::inactive); }, false},
        {[&] { door.state(EncounterState::active); }, true},
        {[&] { door.state(EncounterState::done); }, false},
        {[&] { door.Reset(); }, true},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(door.GetSwitchState(), c.on);
        EXPECT_EQ(door.state(), c.on ? EncounterState::active : EncounterState::inactive);
        EXPECT_EQ(TileName(7, 5), c.on ? "open" : "shut");
    }
    // A tile switch has nothing to show the party: it is not immediate, offers no button and hands
    // back the exploration view when ended.
    EXPECT_FALSE(door.IsImmediate());
    EXPECT_EQ(door.ExplorationButtonText(), std::nullopt);
    EXPECT_EQ(door.EndView(), view);
}

// The feather has a trigger body, so it does touch the plate, but it has no heavy component and
// does not count.
TEST_F(SwitchesTest, OnlySomethingHeavyPressesAPlate) {
    auto& door = Door("Door", 2, 2);
    auto& plate = PlateAt(6, 5, door);
    auto& feather = At("Feather", 6, 3);
    feather.AddComponent<rt::TriggerBody>();
    Explore();
    feather.SetWorldPosition({6.5f, 5.5f, 0});
    Step();
    EXPECT_FALSE(plate.Pressed()) << "a body that is not heavy";
    Press(5);
    EXPECT_TRUE(plate.Pressed()) << "the party is heavy";
    EXPECT_EQ(TileName(2, 2), "open");
    // The feather still lies on the plate when the party steps off, so the release shows that it
    // does not hold the plate down either.
    Press(3);
    EXPECT_FALSE(plate.Pressed());
    EXPECT_EQ(TileName(2, 2), "shut");
}

// The plate keeps a list of the heavy objects on it and is pressed while that list is not empty:
// two after the block arrives, one when the party goes on to (7, 5), none once the block is moved
// away.
TEST_F(SwitchesTest, APlateWithThePartyAndABlockOnItStaysPressedWhenOneLeaves) {
    auto& door = Door("Door", 2, 2);
    auto& plate = PlateAt(6, 5, door);
    Explore();
    // A heavy object of the test's own, standing in for a pushed block.
    struct Heavy : rt::Component, IHeavyObject {};
    auto& block = At("Block", 8, 8);
    block.AddComponent<rt::TriggerBody>();
    block.AddComponent<Heavy>();
    Press(5);
    block.SetWorldPosition({6.5f, 5.5f, 0});
    // Moving an object does not by itself reach the plate; the contacts are worked out in the
    // following step.
    Step();
    EXPECT_EQ(plate.colliders.size(), 2u);
    Press(5);  // the party leaves, the block stays
    EXPECT_TRUE(plate.Pressed());
    EXPECT_EQ(TileName(2, 2), "open");
    block.SetWorldPosition({8.5f, 8.5f, 0});
    Step();
    EXPECT_FALSE(plate.Pressed());
    EXPECT_EQ(TileName(2, 2), "shut");
}

// The way buttons must be worked out again when a plate changes the ground, because the party has
// already arrived by the time the door moves. Button 7 leads from the plate at (6, 5) to the door
// at (6, 4).
TEST_F(SwitchesTest, APlateOpeningAPassageBesideThePartyOffersTheWayAtOnce) {
    auto& door = Door("Door", 6, 4);
    auto& plate = PlateAt(6, 5, door);
    Explore();
    Press(5);
    EXPECT_EQ(Labels()[7], TextContainer::ButtonDown) << "the door below the plate opened with the step";
    // Back at (5, 5) the button stands for the cell below that one, not for the door, which has
    // shut again.
    Press(3);
    EXPECT_EQ(Labels()[7], TextContainer::ButtonDown);
    Press(5);
    // Emptying the list by hand and calling Activate shuts the door while the party still stands
    // beside it, a case that walking off cannot give.
    plate.colliders.clear();
    plate.Activate();
    EXPECT_EQ(Labels()[7], "") << "closed again, the way is no longer offered";
}

// The plate is wired to a proper door, so the wall painted under it is the only thing wrong. The
// wall has to be painted before the start, when reach is checked.
TEST_F(SwitchesTest, APlateNoHeavyObjectCanReachStopsTheStart) {
    auto& door = Door("Door", 2, 2);
    Paint(8, 8, 1, 1, "wall");
    Made<EncounterPressurePlate>(At("Walled plate", 8, 8), "EncounterPressurePlate").switchableObjects = {
        &door.Object()};
    EXPECT_EQ(AuthoringErrorOf([&] { Explore(); }), "No heavy object can reach Walled plate");
}

// The name becomes the last part of the test's name; showText decides whether the wire waits for a
// button.
struct WireCase {
    const char* name;
    bool showText;
};

class TripwireTest : public SwitchesTest, public ::testing::WithParamInterface<WireCase> {};

// With showText the wire becomes the current view and waits for OK on the middle button; without
// it the step alone springs the wire and returns to exploring. Both ways end alike: state active,
// object hidden, door open.
TEST_P(TripwireTest, ATripwireSwitchesItsActorsOnAndVanishes) {
    auto& door = Door("Door", 2, 2);
    auto& object = At("Wire", 6, 5);
    auto& wire = Made<EncounterTripwire>(object, "EncounterTripwire");
    wire.actorObject = {&door.Object()};
    wire.showText = GetParam().showText;
    wire.text = "Twang.";
    Explore();
    wire.Reset();
    Press(5);
    if (wire.showText) {
        EXPECT_EQ(GameManager::view, &wire);
        EXPECT_EQ(Labels(), (std::vector<std::string>{"", "", "", "", "OK", "", "", "", ""}));
        Press(4);
    }
    EXPECT_EQ(GameManager::view, view);
    EXPECT_EQ(wire.state(), EncounterState::active);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(TileName(2, 2), "open");
    // The wire is hidden by now, but the encounter under the party follows from trigger contacts,
    // so a further step is run before looking.
    Step();
    EXPECT_EQ(ExplorationView::encounter, nullptr) << "a vanished wire is no longer under the party";

    // The object's visibility follows the state both ways: inactive is a wire still stretched,
    // active one already sprung. Reset stretches it again.
    wire.state(EncounterState::inactive);
    EXPECT_TRUE(object.ActiveSelf());
    wire.state(EncounterState::active);
    EXPECT_FALSE(object.ActiveSelf());
    wire.Reset();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(wire.state(), EncounterState::inactive);
}

INSTANTIATE_TEST_SUITE_P(Wires, TripwireTest,
                         ::testing::Values(WireCase{"Silent", false}, WireCase{"Told", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two levers under the gates: the party throws them by hand, as the levers' own actor is the pair.
class GatesTest : public SwitchesTest {
protected:
    // The levers are children of the gates' object and also have it as their actor, so a throw
    // reaches the gates, which then judge the levers. Both gate cells are painted shut at first
    // because the cases where no gate opens expect to find them so.
    void SetUp() override {
        SwitchesTest::SetUp();
        auto& object = At("Gates", 0, 0, false);
        object.localPosition = {};  // the levers and gates below it stand where their cells are
        gates = &Made<EncounterBlackAndWhite>(object, "EncounterBlackAndWhite");
        white = &At("White", 3, 8, false, &object);
        black = &At("Black", 7, 8, false, &object);
        gates->whiteGate = white;
        gates->blackGate = black;
        gates->tileGate = Tile("open");
        gates->tileWall = Tile("shut");
        gates->magicEffect = &At("Sparkle", 0, 0, false);
        gates->magicEffect->SetActive(false);
        left = &Lever("Left lever", 2, 6, {&object}, &object);
        right = &Lever("Right lever", 8, 6, {&object}, &object);
        Paint(3, 8, 1, 1, "shut");
        Paint(7, 8, 1, 1, "shut");
    }
    // The levers stand away from the party, so the lever is pushed as a view directly instead of
    // being walked to. This takes the same turn as a use: the lever flips, drives its actors and
    // closes.
    void Throw(EncounterSwitch& lever) {
        GameManager::PushView(&lever);
        Step();
    }
    EncounterBlackAndWhite* gates = nullptr;
    rt::SceneObject *white = nullptr, *black = nullptr;
    EncounterSwitch *left = nullptr, *right = nullptr;
};

// left and right are the settings the levers end with, and state is what the gates make of them:
// active opens the white gate, inactive the black one, none neither.
struct GateCase {
    const char* name;
    bool left, right;
    EncounterState state;
};

class GateLeversTest : public GatesTest, public ::testing::WithParamInterface<GateCase> {};

// Left starts opposite to its wanted setting and right is set directly, so throwing left completes
// the pair. For BothOn, left goes from off to on beside a right that is on, and the gates become
// inactive, which removes the black gate. When the levers disagree both gates stand and the levers
// stay for another try.
TEST_P(GateLeversTest, TheLeversOpenOneGateWhenTheyAllAgree) {
    Explore();
    left->switched = !GetParam().left;  // each lever is thrown once to reach the setting
    right->switched = GetParam().right;
    Throw(*left);
    const GateCase& c = GetParam();
    EXPECT_EQ(gates->state(), c.state);
    EXPECT_EQ(white->ActiveSelf(), c.state != EncounterState::active);
    EXPECT_EQ(black->ActiveSelf(), c.state != EncounterState::inactive);
    EXPECT_EQ(TileName(3, 8), c.state == EncounterState::active ? "open" : "shut");
    EXPECT_EQ(TileName(7, 8), c.state == EncounterState::inactive ? "open" : "shut");
    EXPECT_EQ(left->Object().ActiveSelf(), c.state == EncounterState::none);
    EXPECT_EQ(right->Object().ActiveSelf(), c.state == EncounterState::none);
    EXPECT_EQ(gates->magicEffect->ActiveSelf(), c.state != EncounterState::none);
    // The effect moves to the gate that opened, so its x is 3.5 for white or 7.5 for black. With
    // no gate opened there is no place to compare.
    if (c.state != EncounterState::none) {
        EXPECT_EQ(gates->magicEffect->WorldPosition().x,
                  (c.state == EncounterState::active ? white : black)->WorldPosition().x);
    }
}

INSTANTIATE_TEST_SUITE_P(Levers, GateLeversTest,
                         ::testing::Values(GateCase{"BothOn", true, true, EncounterState::inactive},
                                           GateCase{"BothOff", false, false, EncounterState::active},
                                           GateCase{"LeftOnly", true, false, EncounterState::none},
                                           GateCase{"RightOnly", false, true, EncounterState::none}),
                         [](const auto& info) { return std::string(info.param.name); });

// Throwing right joins it to a left lever that is on, so the black gate opens and the effect
// starts. Reset afterwards keeps the inactive state, unlike levers and doors, which return to
// their defaults.
TEST_F(GatesTest, TheSparkleGoesAfterASecondAndANewGameLeavesTheGatesAlone) {
    Explore();
    left->switched = true;
    right->switched = false;
    Throw(*right);
    ASSERT_TRUE(gates->magicEffect->ActiveSelf());
    // 70 frames of 1/60 second make about 1.17 seconds, just past the effect's time.
    for (int frame = 0; frame < 70; ++frame) scene.Tick(1.0f / 60);
    EXPECT_FALSE(gates->magicEffect->ActiveSelf());
    gates->Reset();
    EXPECT_EQ(gates->state(), EncounterState::inactive);
}

// The states follow one another on the same gates, so each write must also undo the last: inactive
// has to shut the white cell again, and none has to bring back the levers that the first two hid.
TEST_F(GatesTest, WritingTheStateSetsGatesTilesAndLevers) {
    Explore();
    for (EncounterState state : {EncounterState::active, EncounterState::inactive, EncounterState::none}) {
        gates->state(state);
        EXPECT_EQ(gates->state(), state);
        EXPECT_EQ(TileName(3, 8), state == EncounterState::active ? "open" : "shut");
        EXPECT_EQ(TileName(7, 8), state == EncounterState::inactive ? "open" : "shut");
        EXPECT_EQ(left->Object().ActiveSelf(), state == EncounterState::none);
    }
}

}  // namespace
