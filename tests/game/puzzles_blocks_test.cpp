// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>

#include "game/encounters/puzzle/encounter_pressure_plate.h"
#include "game/encounters/puzzle/encounter_sokoban.h"
#include "game/encounters/puzzle/encounter_tile_switch.h"
#include "puzzles_fixture.h"
#include "support/scripted_random.h"

namespace {

// Two blocks in one room: one at (6, 5), just east of the party, one at (8, 5); a wall at (6, 4).
class BlocksTest : public PuzzleTest {
protected:
    // The base SetUp must run first because it makes the puzzles object, and the room must exist
    // before Block hangs the blocks under it. Both share that room, which is how they come to know
    // of each other.
    void SetUp() override {
        PuzzleTest::SetUp();
        room = &puzzles->AddChild("Room");
        first = &Block("First block", 6, 5);
        second = &Block("Second block", 8, 5);
        Paint(6, 4, 1, 1, "wall");
    }
    // Blocks stand on the corner of their cell, their trigger area over the cell.
    EncounterSokoban& Block(const std::string& name, int x, int y) {
        auto& object = room->AddChild(name);
        object.localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
        object.AddComponent<rt::TriggerArea>().offset = {0.5f, 0.5f};
        object.AddComponent<rt::TriggerBody>();
        return Made<EncounterSokoban>(object, "EncounterSokoban");
    }
    static rt::Cell CellOf(const EncounterSokoban& block) {
        return MapManager::GetGridPosition(block.Object().WorldPosition());
    }
    // Builds the guard with the scripted draws. The tests keep it in a local while they push, and
    // PushTest asks it afterwards whether the script was used up.
    static std::unique_ptr<ScopedRandom> Dice(std::vector<int> draws) {
        return std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(std::move(draws)));
    }

    rt::SceneObject* room = nullptr;
    EncounterSokoban* first = nullptr;
    EncounterSokoban* second = nullptr;
};

struct PushCase {
    const char* name;
    int strength;
    std::vector<int> dice;
    std::string approach;  // the party's walk; its last step walks into the first block
    rt::Cell blockAfter;
    rt::Cell partyAfter;
};

class PushTest : public BlocksTest, public ::testing::WithParamInterface<PushCase> {};

// Bo's strength stays at 3, so the result turns on Ada's. The dice go in after start-up, which
// leaves the script to the walk alone.
TEST_P(PushTest, APushMovesTheBlockOneStepOrSendsThePartyBack) {
    const PushCase& c = GetParam();
    ada->attributeStrength = c.strength;
    bo->attributeStrength = 3;
    Explore();
    auto dice = Dice(c.dice);
    Walk(c.approach);
    EXPECT_EQ(GameManager::view, view) << "a push closes at once";
    EXPECT_EQ(CellOf(*first), c.blockAfter);
    EXPECT_EQ(PartyCell(), c.partyAfter);
    EXPECT_TRUE((*dice)->Exhausted()) << "the dice are rolled for every push";
}

// The rows fit a rule where the three dice must total at most the best strength minus 2: strength
// 5 passes on 3 but fails on 4, and strength 4 fails even on 3. In the wall row the party goes (5,
// 5), (5, 6), (6, 6) and pushes down towards (6, 4), so the block stays and the party is back at
// (6, 6), though the dice were rolled.
INSTANTIATE_TEST_SUITE_P(
    Pushes, PushTest,
    ::testing::Values(PushCase{"StrongestAlwaysSucceeds", 20, {6, 6, 6}, "r", {7, 5, 0}, {6, 5, 0}},
                      PushCase{"FourNeverDoes", 4, {1, 1, 1}, "r", {6, 5, 0}, {5, 5, 0}},
                      PushCase{"FiveOnlyOnThreeOnes", 5, {1, 1, 1}, "r", {7, 5, 0}, {6, 5, 0}},
                      PushCase{"FiveFailsOnAnythingMore", 5, {1, 1, 2}, "r", {6, 5, 0}, {5, 5, 0}},
                      PushCase{"TheStrongestMemberCounts", 14, {4, 4, 4}, "r", {7, 5, 0}, {6, 5, 0}},
                      PushCase{"NotIntoAWall", 20, {1, 1, 1}, "urd", {6, 5, 0}, {6, 6, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Strength 20 with ones on the dice rules out a failed roll, so the second push can only be
// stopped by the block at (8, 5).
TEST_F(BlocksTest, ABlockCannotBePushedIntoAnother) {
    ada->attributeStrength = 20;
    Explore();
    auto dice = Dice({1, 1, 1, 1, 1, 1});
    Press(5);  // the first block to (7, 5), next to the second
    ASSERT_EQ(CellOf(*first), (rt::Cell{7, 5, 0}));
    Press(5);
    EXPECT_EQ(CellOf(*first), (rt::Cell{7, 5, 0}));
    EXPECT_EQ(CellOf(*second), (rt::Cell{8, 5, 0}));
    EXPECT_EQ(PartyCell(), (rt::Cell{6, 5, 0}));
    EXPECT_EQ(first->otherBlocks.size(), 2u) << "every block of the room, itself included";
}

// The block lands on (7, 5) while the party stops at (6, 5), so the plate's one collider is the
// block.
TEST_F(BlocksTest, APushedBlockPressesAPlate) {
    auto& door = At("Door", 2, 2, false).AddComponent<EncounterTileSwitch>();
    door.tileOff = Tile("shut");
    door.tileOn = Tile("open");
    auto& plate = Made<EncounterPressurePlate>(At("Plate", 7, 5), "EncounterPressurePlate");
    plate.switchableObjects = {&door.Object()};
    ada->attributeStrength = 20;
    Explore();
    auto dice = Dice({1, 1, 1});
    Press(5);
    EXPECT_TRUE(plate.Pressed());
    EXPECT_EQ(plate.colliders, (std::vector<rt::SceneObject*>{&first->Object()}));
    EXPECT_EQ(TileName(2, 2), "open");
}

TEST_F(BlocksTest, ABlockSavesItsRoundedPlaceAndComesBackThere) {
    Explore();
    first->Object().SetWorldPosition({12.5f, -3.5f, 0});  // halves round to the even neighbour
    // The x coordinate is saved as the number and y as text, so both savedData and savedString are
    // needed to restore a block.
    EXPECT_EQ(first->savedData(), 12);
    EXPECT_EQ(first->savedString(), "-4");
    EXPECT_EQ(first->state(), EncounterState::none);

    struct Load {
        int x;
        const char* y;
        rt::Vec3 at;
    };
    // The order matters: text that is not wholly a number leaves y as it was, so "two" and "5x"
    // keep the 4 set by the first row while x still changes.
    for (const Load& load : {Load{3, "4", {3, 4, 0}}, Load{6, "two", {6, 4, 0}}, Load{2, "", {2, 4, 0}},
                             Load{1, "5x", {1, 4, 0}}, Load{8, "-1", {8, -1, 0}}}) {
        first->savedData(load.x);
        first->savedString(load.y);
        first->state(EncounterState::active);  // ignored
        EXPECT_EQ(first->Object().WorldPosition(), load.at) << load.y;
    }
    // The start place survives the moves and loads above, so Reset goes back to (6, 5) from (8,
    // -1).
    first->Reset();
    EXPECT_EQ(first->Object().WorldPosition(), (rt::Vec3{6, 5, 0}));
}

}  // namespace
