// SPDX-License-Identifier: MIT
// Slot files against Mono's BinaryFormatter with the records declared in C# (save_interop/): a game
// the game saved is read whole by the formatter, and a game the formatter saved loads in the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "e2e/saved_game_fixture.h"
#include "game/encounters/encounter_serializable.h"

namespace {

namespace fs = std::filesystem;

// Builds the C# records as the library Quorvik.dll and the program that uses them, once per run.
class SaveInteropTest : public SavedGame {
protected:
    // The process id in the folder name keeps two runs at the same time apart. A failed build is
    // only noted in problem_ here, and SetUp turns it into a failure of each test.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("quorvik_save_interop_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        const std::string sources = QUORVIK_SOURCE_DIR "/tests/e2e/save_interop/";
        // The library comes first because the program is compiled against it, and && stops at the
        // first step that fails. BinaryFormatter writes the assembly's name into its stream, so
        // the name Quorvik.dll is part of what the files hold.
        const std::string build =
            "cd '" + dir_.string() + "' && mcs -nologo -warnaserror -target:library -out:Quorvik.dll '" +
            sources + "SaveState.cs' && mcs -nologo -warnaserror -r:Quorvik.dll -out:SaveInterop.exe '" +
            sources + "SaveInterop.cs' >/dev/null 2>&1";
        if (std::system(build.c_str()) != 0)
            problem_ = "cannot build the C# records: is Mono installed (tools/bootstrap.sh)?";
    }
    // The error_code overload keeps a folder that can't be removed from throwing after the tests
    // are done.
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    // FAIL returns at once, so the game is not set up and the test body is skipped when there is
    // no program to run.
    void SetUp() override {
        if (!problem_.empty()) FAIL() << problem_;
        SavedGame::SetUp();
    }
    // The result is the raw status of system(), which is 0 only if the program ran and exited with
    // 0. The shell splits the arguments, so paths go through Quoted first.
    static int Mono(const std::string& arguments) {
        return std::system(("mono '" + (dir_ / "SaveInterop.exe").string() + "' " + arguments).c_str());
    }
    static std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

    inline static fs::path dir_;
    inline static std::string problem_;
};

TEST_F(SaveInteropTest, TheFormatterReadsEveryMemberOfAGameTheGameSaved) {
    Character& pc = Roster(SaveManager::PCName);
    pc.abilities = {Ability::midas, Ability::overshoot};
    pc.inspiredBy = {CharacterManager::characters.back()};
    TheParty().AddToParty(CharacterManager::characters[1]);
    // A null reference has to survive the round trip too, beside the enum lists and the links
    // between characters.
    TheParty().lastShip = nullptr;
    SaveManager::encounters.front()->state(EncounterState::done);
    ASSERT_TRUE(SaveManager::Save());
    const fs::path copy = user / "copy.bin";
    ASSERT_EQ(Mono("copy " + Quoted(Slot(0)) + " " + Quoted(copy)), 0);
    // The formatter wrote back exactly what it read: nothing was dropped, defaulted or renamed.
    const auto ours = DecodeSaveState(Bytes(Slot(0)));
    // The decoded records are compared, not the bytes, so a different layout of the same values
    // still counts as equal.
    const auto theirs = DecodeSaveState(Bytes(copy));
    ASSERT_TRUE(ours.ok() && theirs.ok()) << (theirs.ok() ? "" : theirs.error().ToString());
    EXPECT_EQ(*theirs, *ours);
}

TEST_F(SaveInteropTest, AGameTheFormatterSavedLoadsInTheGame) {
    std::string roster;
    for (const Character* c : CharacterManager::characters) roster += " " + Quoted(c->Object().Name());
    ASSERT_EQ(Mono("write " + Quoted(Slot(1)) + roster), 0);
    ASSERT_TRUE(SaveManager::Load(1));
    const Party& party = TheParty();
    // Nothing in this test sets these values: they come from the C# program's write command, so
    // the two must change together.
    EXPECT_EQ(party.gold, 77);
    EXPECT_EQ(party.day, 9);
    EXPECT_EQ(party.steps, 4);
    EXPECT_EQ(party.characters[1], CharacterManager::characters[1]);
    EXPECT_EQ(party.characters[2], nullptr);
    EXPECT_EQ(party.characterPositions, (std::vector<int>{5, 3, 1}));
    EXPECT_EQ(party.characterTurnOrder, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(party.Object().WorldPosition(), (rt::Vec3{14.5f, 17.5f, 0}));
    const Character& pc = Roster(SaveManager::PCName);
    EXPECT_EQ(pc.characterName, "Mono");
    EXPECT_EQ(pc.xp, 321);
    ASSERT_EQ(pc.inventory.size(), 1u);
    EXPECT_EQ(pc.inventory[0]->itemName, "Dagger");
    EXPECT_TRUE(pc.isEquipped(pc.inventory[0]));
    EXPECT_EQ(pc.inventory[0]->bonus, 1);
    EXPECT_EQ(pc.inventory[0]->charges, 2);
    EXPECT_EQ(pc.abilities, (std::vector<Ability>{Ability::midas, Ability::quickLearner}));
    // This compares pointers: the loaded link must lead to the roster's own character, not to an
    // equal copy.
    EXPECT_EQ(pc.inspiredBy, std::vector<Character*>{CharacterManager::characters[1]});
    // Without the flag the loop would pass when no encounter is called Baker.
    bool baker = false;
    for (const IEncounterSerializable* e : SaveManager::encounters)
        if (e->encounterIdentifier() == "Baker") {
            baker = true;
            EXPECT_EQ(e->state(), EncounterState::talked);
        }
    EXPECT_TRUE(baker);
}

}  // namespace
