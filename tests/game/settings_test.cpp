// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/console_fixture.h"
#include "game/persistence/save_manager.h"
#include "game/settings_fixture.h"
#include "runtime/storage/persistent_files.h"
#include "runtime/storage/preferences.h"

namespace {

// Checks that the game's options and audio volumes survive a trip through a settings store.
// SaveManager copies them from the static state of GameManager and AudioManager into whatever
// SettingsStore::current points at, and loading goes the other way, with a default for each
// missing key. The first fixture looks at single store calls through a recording store, the second
// goes through a preferences file on disk, and the third lets a starting scene do the loading.
// Because the options are static, tests give them values that differ from the expected ones before
// loading; otherwise a load that did nothing could pass.
class SettingsTest : public ::testing::Test {
protected:
    // Declared before world, which is built from its root. Members are destroyed in reverse order,
    // so world goes while the scene still exists.
    rt::Scene scene;
    SettingsWorld world{scene.Root()};
    // Refers to the store inside world, so a test can fill in stored values and read the recorded
    // calls through it.
    RecordingStore& store = world.store;
};

TEST_F(SettingsTest, SavingWritesTheFlagsThenTheVolumesInAFixedOrderAndFlushesLast) {
    GameManager::autoCloseMapEnabled = false;
    GameManager::betterAIPathfindingEnabled(true);
    GameManager::autoSaveEnabled = true;
    GameManager::compareViewEnabled = false;
    GameManager::fastCombat = true;
    // The two volumes differ, so writing one under the other's key would show. Both 0.25 and 0.5
    // are exact in binary, which keeps the recorded text exact.
    AudioManager::soundVolume(0.25f);
    AudioManager::musicVolume(0.5f);
    SaveManager::SaveSettings();
    // Comparing the whole list catches an extra, missing or misplaced call. It also shows that
    // assigning the options and volumes above wrote nothing by itself.
    EXPECT_EQ(store.calls,
              (std::vector<std::string>{"AutoCloseMap=0", "BetterAIPathfinding=1", "AutoSaveEnabled=1",
                                        "CompareViewEnabled=0", "FastCombat=1", "SoundVolume=0.250000",
                                        "MusicVolume=0.500000", "flush"}));
}

TEST_F(SettingsTest, NothingStoredGivesTheInitialOptionsAndFullVolumes) {
    // Each option starts as the opposite of its default, so a load that merely skipped missing
    // keys would fail.
    GameManager::autoCloseMapEnabled = GameManager::compareViewEnabled = false;
    GameManager::fastCombat = GameManager::autoSaveEnabled = true;
    GameManager::betterAIPathfindingEnabled(true);
    SaveManager::LoadSettings();
    EXPECT_TRUE(GameManager::autoCloseMapEnabled);
    EXPECT_TRUE(GameManager::compareViewEnabled);
    EXPECT_FALSE(GameManager::fastCombat);
    EXPECT_FALSE(GameManager::autoSaveEnabled);
    EXPECT_FALSE(GameManager::betterAIPathfindingEnabled());
    EXPECT_FLOAT_EQ(AudioManager::musicVolume(), 1);
    EXPECT_FLOAT_EQ(AudioManager::soundVolume(), 1);
    // Asks the channel itself as well, so a value that only the getter reported would not pass.
    EXPECT_FLOAT_EQ(AudioManager::soundChannel->volume, 1);
    EXPECT_TRUE(store.calls.empty());  // loading writes nothing
}

// A stored flag is on only when its integer is exactly 1, whatever the flag's default.
TEST_F(SettingsTest, AStoredFlagIsOnOnlyWhenItIsExactlyOne) {
    struct Case {
        const char* key;
        int stored;
        // A plain function pointer: the lambdas below capture nothing and so convert to it.
        bool (*read)();
        bool on;
    };
    // The rows cover flags with either default. AutoCloseMap defaults to on, yet a stored 2 turns
    // it off, so neither a test for nonzero nor a fallback to the default would pass.
    const Case cases[] = {
        {"FastCombat", 2, [] { return GameManager::fastCombat; }, false},
        {"FastCombat", 1, [] { return GameManager::fastCombat; }, true},
        {"AutoCloseMap", 2, [] { return GameManager::autoCloseMapEnabled; }, false},
        {"AutoCloseMap", 0, [] { return GameManager::autoCloseMapEnabled; }, false},
        {"CompareViewEnabled", -1, [] { return GameManager::compareViewEnabled; }, false},
        {"AutoSaveEnabled", 1, [] { return GameManager::autoSaveEnabled; }, true},
        {"BetterAIPathfinding", 1, [] { return GameManager::betterAIPathfindingEnabled(); }, true},
        {"BetterAIPathfinding", 3, [] { return GameManager::betterAIPathfindingEnabled(); }, false},
    };
    for (const Case& c : cases) {
        // Replaces what the previous row stored, so only this row's key is present.
        store.ints = {{c.key, c.stored}};
        SaveManager::LoadSettings();
        EXPECT_EQ(c.read(), c.on) << c.key << " = " << c.stored;
    }
}

TEST_F(SettingsTest, StoredVolumesGoToTheAudioChannels) {
    // The stored 0 must be taken as silence; treating it as a missing value would give 1.
    store.floats = {{"MusicVolume", 0.3f}, {"SoundVolume", 0.0f}};
    SaveManager::LoadSettings();
    EXPECT_FLOAT_EQ(AudioManager::musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager::soundVolume(), 0);
    EXPECT_FLOAT_EQ(AudioManager::soundChannel->volume, 0);
}

TEST_F(SettingsTest, WithoutAStoreNothingIsWrittenAndTheDefaultsHold) {
    // With no current store, saving must do nothing and loading must act as if every key were
    // missing.
    SettingsStore::current = nullptr;
    GameManager::fastCombat = true;
    SaveManager::SaveSettings();
    SaveManager::LoadSettings();
    EXPECT_FALSE(GameManager::fastCombat);
    EXPECT_FLOAT_EQ(AudioManager::musicVolume(), 1);
}

// Through the real preferences file, as from one run of the game to the next.
class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left; a folder that does not
        // exist is no error here.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    rt::Scene scene;
    SettingsWorld world{scene.Root()};
};

TEST_F(StoredSettingsTest, TheSettingsComeBackFromTheFileAfterARestart) {
    {
        // The inner block plays the first run. Each object is handed a pointer to the one before
        // it, so their order matters, and all three are gone at the closing brace.
        rt::PersistentFiles files(folder.string());
        rt::Preferences preferences(&files);
        PreferencesSettingsStore stored(&preferences);
        SettingsStore::current = &stored;
        GameManager::autoCloseMapEnabled = false;
        GameManager::compareViewEnabled = false;
        GameManager::fastCombat = true;
        GameManager::autoSaveEnabled = true;
        GameManager::betterAIPathfindingEnabled(true);
        AudioManager::musicVolume(0.7f);
        AudioManager::soundVolume(0.2f);
        SaveManager::SaveSettings();  // flushed: nothing else writes the file
    }
    // Puts the opposite of every saved value in memory. These are also the defaults, so a load
    // that finds nothing in the file fails too.
    GameManager::autoCloseMapEnabled = GameManager::compareViewEnabled = true;
    GameManager::fastCombat = GameManager::autoSaveEnabled = false;
    GameManager::betterAIPathfindingEnabled(false);
    AudioManager::musicVolume(1);
    AudioManager::soundVolume(1);

    rt::PersistentFiles files(folder.string());
    rt::Preferences preferences(&files);
    PreferencesSettingsStore stored(&preferences);
    // Has to come before the load, because the pointer set in the block above refers to a store
    // that no longer exists.
    SettingsStore::current = &stored;
    SaveManager::LoadSettings();
    EXPECT_FALSE(GameManager::autoCloseMapEnabled);
    EXPECT_FALSE(GameManager::compareViewEnabled);
    EXPECT_TRUE(GameManager::fastCombat);
    EXPECT_TRUE(GameManager::autoSaveEnabled);
    EXPECT_TRUE(GameManager::betterAIPathfindingEnabled());
    // Loading this option must also select the matching strategy for combat, not just set the
    // flag.
    EXPECT_EQ(CombatView::defaultStragetgy, world.better);
    EXPECT_FLOAT_EQ(AudioManager::musicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(AudioManager::soundVolume(), 0.2f);
}

// The game manager's start: the title first, then the stored settings.
class GameManagerStartTest : public ConsoleFixture {
protected:
    SettingsWorld world{scene.Root(), true};
};

TEST_F(GameManagerStartTest, StartingTheSceneLoadsTheStoredSettingsIntoTheOptions) {
    // Stored before the scene starts, with each flag opposite to its default. SoundVolume is left
    // out and must come up as 1.
    preferences.SetInt("FastCombat", 1);
    preferences.SetInt("CompareViewEnabled", 0);
    preferences.SetInt("BetterAIPathfinding", 1);
    preferences.SetFloat("MusicVolume", 0.4f);
    auto& manager = scene.Root().AddChild("Managers").AddComponent<GameManager>();
    // Both strategies are assigned before StartScene, so they are in place when the stored
    // pathfinding option is applied.
    manager.defaultStrategy = world.plain;
    manager.betterStrategey = world.better;
    StartScene();
    EXPECT_TRUE(GameManager::fastCombat);
    EXPECT_FALSE(GameManager::compareViewEnabled);
    EXPECT_TRUE(GameManager::betterAIPathfindingEnabled());
    EXPECT_FLOAT_EQ(AudioManager::musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager::soundVolume(), 1);
    // From now on the settings go to this scene's preferences.
    GameManager::fastCombat = false;
    SaveManager::SaveSettings();
    // The fallback 7 is neither flag value, so reading 0 proves that the key is present and that
    // the earlier 1 was overwritten.
    EXPECT_EQ(preferences.GetInt("FastCombat", 7), 0);
}

}  // namespace
