// SPDX-License-Identifier: MIT
// The two levels below the old dungeon halls played on the keypad from the quick start: down the
// stairs, through the crypt's lever door, wire, block and plate, spikes and false wall, onto the pad
// to the vault, through a gate of the two levers and the boulder corridor to the hoard. A second run
// saves half-way through the crypt, starts the program again, loads and finds everything as it was.
// With QUORVIK_SHOTS naming a folder, the key screens are kept as pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "e2e/game_run.h"
#include "e2e/keypad_game.h"
#include "game/encounters/encounter_serializable.h"
#include "game/encounters/puzzle/encounter_gvozden_corridor.h"
#include "game/encounters/puzzle/encounter_pressure_plate.h"
#include "game/encounters/puzzle/encounter_sokoban.h"
#include "game/managers/text_container.h"
#include "game/persistence/save_manager.h"
#include "game/rules/character.h"
#include "game/views/exploration_view.h"
#include "game/views/title_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/quick_start.h"
#include "runtime/core/random.h"
#include "runtime/tilemap/tile.h"

namespace {

using T = TextContainer;

constexpr unsigned kSeed = 11;
// Pushes that the dice refuse are tried again; this many refusals in a row would be a fault.
constexpr int kMostPushes = 40;

// The cell of a level's sketch (column, row from the top) on the scene's grid.
struct Level {
    int left, top;
    rt::Vec3 At(int col, int row) const { return {left + col + 0.5f, top - 1 - row + 0.5f, 0}; }
};
constexpr Level kCrypt{400, 220};
constexpr Level kVault{430, 220};

class PuzzleRun : public KeypadGame {
protected:
    void TearDown() override {
        KeypadGame::TearDown();
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(std::random_device{}()));
    }
    void Start() {
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(kSeed));
        data = copies.CopyDataWithFightChance(0);
        ASSERT_NO_FATAL_FAILURE(Load(data.string()));
        ASSERT_EQ(QuickStart(), std::nullopt);
        Frames(2);
        // Set down beside the stairs to the levels below; getting there is another walk.
        MapManager::SetMap("Dungeon");
        Party::instance->Portal({219.5f, 3.5f, 0});
        Frames(2);
        ASSERT_TRUE(Exploring());
    }
    void Restart() {
        ClearGame();
        ASSERT_NO_FATAL_FAILURE(Load(data.string()));
        Frames(2);
    }

    // Arrows on the keypad: u, d, l, r.
    void Walk(const std::string& moves) {
        for (char move : moves) {
            ASSERT_TRUE(Exploring()) << "walking from a screen that is not the map: " << View();
            ASSERT_NO_FATAL_FAILURE(Press(move == 'u' ? 1 : move == 'd' ? 7 : move == 'l' ? 3 : 5));
        }
    }
    void Shot(const std::string& name) { KeypadGame::Shot("puzzles_" + name); }

    static bool Exploring() { return GameManager::view == ExplorationView::instance; }
    static rt::Vec3 PartyAt() { return Party::instance->Object().WorldPosition(); }
    static std::string TileAt(const rt::Vec3& at) {
        const rt::Tile* tile = MapManager::GetTile(at);
        return tile ? tile->name : "";
    }
    rt::SceneObject* Find(const std::string& path) { return app->GetScene().Find(path); }
    bool Shown(const std::string& path) {
        rt::SceneObject* object = Find(path);
        return object && object->ActiveSelf();
    }
    template <class E>
    E* Get(const std::string& path) {
        rt::SceneObject* object = Find(path);
        return object ? object->GetComponent<E>() : nullptr;
    }

    // Down the stairs from the old halls.
    void GoDown() {
        ASSERT_NO_FATAL_FAILURE(Walk("r"));
        ASSERT_EQ(Labels()[4], T::ButtonGo);
        ASSERT_NO_FATAL_FAILURE(Presses("4 4"));
        ASSERT_TRUE(Exploring());
        ASSERT_EQ(PartyAt(), kCrypt.At(3, 2));
        ASSERT_EQ(MapManager::currentMap->Object().Name(), "Crypt");
    }
    // The lever in the stair room opens the door east of it.
    void ThrowTheLever() {
        ASSERT_EQ(TileAt(kCrypt.At(7, 3)), "door_closed");
        ASSERT_NO_FATAL_FAILURE(Walk("rrr"));
        ASSERT_EQ(Labels()[4], T::ButtonUse);
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_TRUE(Exploring());
        EXPECT_EQ(TileAt(kCrypt.At(7, 3)), "door_open");
        Shot("1_lever");
    }
    // Through the door into the wire, which slides the niche's wall aside.
    void SnapTheWire() {
        ASSERT_NO_FATAL_FAILURE(Walk("drrr"));
        ASSERT_EQ(View(), "EncounterTripwire");
        EXPECT_NE(MainText().find("wire"), std::string::npos) << MainText();
        Shot("2_wire");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_TRUE(Exploring());
        EXPECT_FALSE(Shown("/Puzzles/Crypt/Crypt wire"));
        EXPECT_EQ(TileAt(kCrypt.At(9, 2)), "dungeon_floor");
    }
    // Into the block room and along the groove, shoving the block until it sits on the plate.
    void ShoveTheBlock() {
        ASSERT_NO_FATAL_FAILURE(Walk("rrrddrrrr"));
        auto* block = Get<EncounterSokoban>("/Puzzles/Crypt/Blocks/Crypt block");
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(TileAt(kCrypt.At(13, 8)), "door_closed");
        const rt::Vec3 plate = kCrypt.At(20, 5);
        for (int push = 0; push < kMostPushes && block->savedData() != static_cast<int>(plate.x); ++push)
            ASSERT_NO_FATAL_FAILURE(Walk("r"));
        ASSERT_EQ(block->savedData(), static_cast<int>(plate.x)) << "the block never reached the plate";
        EXPECT_TRUE(Get<EncounterPressurePlate>("/Puzzles/Crypt/Crypt plate")->Pressed());
        EXPECT_EQ(TileAt(kCrypt.At(13, 8)), "door_open");
        EXPECT_EQ(PartyAt(), kCrypt.At(19, 5));
        Shot("3_block_on_plate");
    }
    // Out through the plate's door, through the false wall to the cache and back, over one spike and
    // onto the pad.
    void CrossTheSpikeHall() {
        ASSERT_NO_FATAL_FAILURE(
            Walk("lllllldddddddddd"
                 "lllll"));
        ASSERT_TRUE(Shown("/Puzzles/Crypt/Crypt false wall"));
        ASSERT_NO_FATAL_FAILURE(Walk("l"));
        EXPECT_FALSE(Shown("/Puzzles/Crypt/Crypt false wall"));
        ASSERT_NO_FATAL_FAILURE(Walk("lll"));
        ASSERT_EQ(Labels()[4], "Open");
        const int gold = Party::instance->gold;
        ASSERT_NO_FATAL_FAILURE(Presses("4 4 6"));
        ASSERT_TRUE(Exploring());
        EXPECT_EQ(Party::instance->gold, gold + 60);
        ASSERT_NO_FATAL_FAILURE(Walk("rrrrd"));
        ASSERT_NO_FATAL_FAILURE(Walk("rrrrrr"));
        Character& leader = *Party::instance->characters[0];
        const int hp = leader.hpActual;
        ASSERT_NO_FATAL_FAILURE(Walk("r"));
        EXPECT_EQ(leader.hpActual, hp - 2) << "a spike on the way";
        ASSERT_NO_FATAL_FAILURE(Walk("rrr"));
        ASSERT_TRUE(Exploring());
        EXPECT_EQ(MapManager::currentMap->Object().Name(), "Vault");
        EXPECT_EQ(PartyAt(), kVault.At(3, 15));
        Shot("4_vault");
    }
    void SolveTheCrypt() {
        ASSERT_NO_FATAL_FAILURE(GoDown());
        ASSERT_NO_FATAL_FAILURE(ThrowTheLever());
        ASSERT_NO_FATAL_FAILURE(SnapTheWire());
        ASSERT_NO_FATAL_FAILURE(ShoveTheBlock());
        ASSERT_NO_FATAL_FAILURE(CrossTheSpikeHall());
    }

    GameRun copies;
    std::filesystem::path data;
};

TEST_F(PuzzleRun, BothLevelsAreSolvedOnTheKeypad) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SolveTheCrypt());

    // The vault: the white lever down, so that both are down, opens the white gate.
    ASSERT_NO_FATAL_FAILURE(Walk("uuuuull"));
    ASSERT_EQ(Labels()[4], T::ButtonUse);
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_TRUE(Exploring());
    EXPECT_FALSE(Shown("/Puzzles/Vault/Vault gates/White gate"));
    EXPECT_TRUE(Shown("/Puzzles/Vault/Vault gates/Black gate"));
    EXPECT_FALSE(Shown("/Puzzles/Vault/Vault gates/Vault black lever"))
        << "the levers go once a gate is open";
    EXPECT_EQ(TileAt(kVault.At(3, 8)), "door_open");
    Shot("5_white_gate");

    // Through it into the corridor, where the boulder comes down.
    ASSERT_NO_FATAL_FAILURE(Walk("rruuuurrrrrrr"));
    ASSERT_EQ(View(), "EncounterGvozdenCorridor");
    Shot("6_boulder");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_TRUE(Exploring());
    EXPECT_EQ(EncounterGvozdenCorridor::corridorState, EncounterState::done);
    EXPECT_EQ(TileAt(kVault.At(14, 5)), "dungeon_floor_cracked");
    EXPECT_EQ(TileAt(kVault.At(14, 7)), "dungeon_floor_cracked");
    EXPECT_TRUE(Shown("/Puzzles/Vault/Vault keeper")) << "the noise woke the keeper";

    // Up through the broken wall to the hoard.
    ASSERT_NO_FATAL_FAILURE(Walk("rrrruuuur"));
    ASSERT_EQ(Labels()[4], "Open");
    const int gold = Party::instance->gold;
    ASSERT_NO_FATAL_FAILURE(Presses("4 4"));
    EXPECT_EQ(Party::instance->gold, gold + 300);
    Shot("7_hoard");
    ASSERT_NO_FATAL_FAILURE(Press(6));
    ASSERT_TRUE(Exploring());

    // Down through the other hole to the keeper, who can be left for another day.
    ASSERT_NO_FATAL_FAILURE(Walk("lddddddrd"));
    ASSERT_EQ(View(), "EncounterFixedCombatExtended");
    EXPECT_EQ(Labels()[4], T::ButtonFight);
    Shot("8_keeper");
}

TEST_F(PuzzleRun, ACryptHalfSolvedIsSavedAndLoadedBackAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(GoDown());
    ASSERT_NO_FATAL_FAILURE(ThrowTheLever());
    ASSERT_NO_FATAL_FAILURE(SnapTheWire());
    ASSERT_NO_FATAL_FAILURE(ShoveTheBlock());
    ASSERT_NO_FATAL_FAILURE(Presses("2 0"));  // Save, yes
    ASSERT_TRUE(Exploring());
    ASSERT_TRUE(std::filesystem::exists(user / "vosk_1.sav")) << SaveManager::lastSaveError;

    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(GameManager::view, TitleView::instance);
    EXPECT_EQ(TileAt(kCrypt.At(7, 3)), "door_closed") << "a fresh start has every door shut";
    ASSERT_NO_FATAL_FAILURE(Presses("2 2"));  // Load, the first slot
    ASSERT_TRUE(Exploring());
    Frames(2);

    EXPECT_EQ(PartyAt(), kCrypt.At(19, 5));
    EXPECT_EQ(TileAt(kCrypt.At(7, 3)), "door_open") << "the lever's door";
    EXPECT_EQ(Get<IEncounterSerializable>("/Puzzles/Crypt/Crypt lever")->state(), EncounterState::active);
    EXPECT_FALSE(Shown("/Puzzles/Crypt/Crypt wire"));
    EXPECT_EQ(TileAt(kCrypt.At(9, 2)), "dungeon_floor") << "the wall the wire slid aside";
    auto* block = Get<EncounterSokoban>("/Puzzles/Crypt/Blocks/Crypt block");
    EXPECT_EQ(block->Object().WorldPosition(), (rt::Vec3{420, 214, 0}));
    EXPECT_TRUE(Get<EncounterPressurePlate>("/Puzzles/Crypt/Crypt plate")->Pressed())
        << "the block on the plate presses it again";
    EXPECT_EQ(TileAt(kCrypt.At(13, 8)), "door_open");

    // And the rest of the crypt plays on from there.
    ASSERT_NO_FATAL_FAILURE(CrossTheSpikeHall());
}

}  // namespace
