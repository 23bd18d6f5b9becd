// SPDX-License-Identifier: MIT
// The options and volumes kept across games and runs.
#include <algorithm>
#include <cmath>

#include "game/audio/audio_manager.h"
#include "game/managers/game_manager.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/settings_store.h"

namespace {
constexpr const char* kAutoCloseMap = "AutoCloseMap";
constexpr const char* kBetterAIPathfinding = "BetterAIPathfinding";
constexpr const char* kAutoSaveEnabled = "AutoSaveEnabled";
constexpr const char* kCompareViewEnabled = "CompareViewEnabled";
constexpr const char* kFastCombat = "FastCombat";
constexpr const char* kSoundVolume = "SoundVolume";
constexpr const char* kMusicVolume = "MusicVolume";

// Only an exact 1 is on: a value some other version stored means nothing here.
bool Flag(SettingsStore& store, const char* key, bool defaultValue) {
    return store.GetInt(key, defaultValue ? 1 : 0) == 1;
}

// A volume outside 0..1 is held to it; one that is no number at all falls back to full volume.
float Volume(SettingsStore& store, const char* key) {
    constexpr float full = 1.0f;
    const float volume = store.GetFloat(key, full);
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : full;
}
}  // namespace

void SaveManager::SaveSettings() {
    SettingsStore* store = SettingsStore::current;
    if (!store) return;
    store->SetInt(kAutoCloseMap, GameManager::autoCloseMapEnabled ? 1 : 0);
    store->SetInt(kBetterAIPathfinding, GameManager::betterAIPathfindingEnabled() ? 1 : 0);
    store->SetInt(kAutoSaveEnabled, GameManager::autoSaveEnabled ? 1 : 0);
    store->SetInt(kCompareViewEnabled, GameManager::compareViewEnabled ? 1 : 0);
    store->SetInt(kFastCombat, GameManager::fastCombat ? 1 : 0);
    store->SetFloat(kSoundVolume, AudioManager::soundVolume());
    store->SetFloat(kMusicVolume, AudioManager::musicVolume());
    store->Flush();
}

// Without a store the options keep their initial values and both volumes are full.
void SaveManager::LoadSettings() {
    PreferencesSettingsStore nothingKept;
    SettingsStore& store = SettingsStore::current ? *SettingsStore::current : nothingKept;
    GameManager::autoCloseMapEnabled = Flag(store, kAutoCloseMap, true);
    GameManager::betterAIPathfindingEnabled(Flag(store, kBetterAIPathfinding, false));
    GameManager::autoSaveEnabled = Flag(store, kAutoSaveEnabled, false);
    GameManager::compareViewEnabled = Flag(store, kCompareViewEnabled, true);
    GameManager::fastCombat = Flag(store, kFastCombat, false);
    // A scene without its audio channels has no volumes to set.
    if (!AudioManager::activeMusic || !AudioManager::soundChannel) return;
    AudioManager::musicVolume(Volume(store, kMusicVolume));
    AudioManager::soundVolume(Volume(store, kSoundVolume));
}
