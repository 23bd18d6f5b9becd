// SPDX-License-Identifier: MIT
// The player's options and volumes as the game starts with them: the stored ones, or the defaults of a
// first run, which plays its music and sounds at full volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/loaded_game.h"
#include "game/audio/audio_manager.h"
#include "game/combat/combat_view.h"
#include "game/combat/strategy_better_move.h"
#include "game/world/quick_start.h"

namespace {

class SettingsAtStartUp : public LoadedGame {
protected:
    void Store(const std::string& json) { std::ofstream(user / "preferences.json") << json; }
    // The path finding is told by the kind of monster AI in use.
    struct Settings {
        float music, sound;
        bool autoCloseMap, autoSave, compareView, fastCombat, betterPathfinding;
        friend bool operator==(const Settings&, const Settings&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Settings& s) {
            return out << "music " << s.music << ", sound " << s.sound << ", auto-close map "
                       << s.autoCloseMap << ", autosave " << s.autoSave << ", compare " << s.compareView
                       << ", fast combat " << s.fastCombat << ", better path finding " << s.betterPathfinding;
        }
    };
    static Settings Current() {
        EXPECT_NE(CombatView::defaultStragetgy, nullptr);
        return {AudioManager::musicVolume(),
                AudioManager::soundVolume(),
                GameManager::autoCloseMapEnabled,
                GameManager::autoSaveEnabled,
                GameManager::compareViewEnabled,
                GameManager::fastCombat,
                dynamic_cast<StrategyBetterMove*>(CombatView::defaultStragetgy) != nullptr};
    }
    // Whether the next second of the mixer's output is anything but silence.
    bool Heard() {
        rt::Mixer& mixer = app->Audio().GetMixer();
        std::vector<float> out(static_cast<size_t>(mixer.SampleRate() * mixer.Channels()));
        mixer.Render(out.data(), mixer.SampleRate());
        return std::any_of(out.begin(), out.end(), [](float sample) { return sample != 0; });
    }
};

TEST_F(SettingsAtStartUp, WithNothingStoredTheMusicAndTheSoundsAreHeard) {
    Load();
    EXPECT_EQ(Current(), (Settings{1, 1, true, false, true, false, false}));
    EXPECT_FALSE(GameManager::betterAIPathfindingEnabled());
    ASSERT_EQ(QuickStart(), std::nullopt);
    ASSERT_NE(AudioManager::activeMusic->clip, nullptr);
    AudioManager::activeMusic->clip->Wait();  // tunes are made in the background
    EXPECT_TRUE(AudioManager::activeMusic->IsPlaying());
    EXPECT_TRUE(Heard());
    AudioManager::musicVolume(0);
    EXPECT_FALSE(Heard());
    AudioManager::soundHit->Wait();
    AudioManager::PlaySound(AudioManager::soundHit);
    EXPECT_TRUE(Heard());
}

// Only a stored 1 turns an option on, and a volume is held to 0..1.
TEST_F(SettingsAtStartUp, StoredSettingsReplaceTheDefaults) {
    Store(R"({"AutoCloseMap": 0, "AutoSaveEnabled": 1, "CompareViewEnabled": 2, "FastCombat": 1,
              "MusicVolume": 0.25, "SoundVolume": 7.5, "BetterAIPathfinding": 1})");
    Load();
    EXPECT_EQ(Current(), (Settings{0.25f, 1, false, true, false, true, true}));
    EXPECT_TRUE(GameManager::betterAIPathfindingEnabled());

    TearDown();
    SetUp();
    Store(R"({"FastCombat": 2, "MusicVolume": -3.0, "SoundVolume": 0.5, "BetterAIPathfinding": 2})");
    Load();
    EXPECT_EQ(Current(), (Settings{0, 0.5f, true, false, true, false, false}));
}

}  // namespace
