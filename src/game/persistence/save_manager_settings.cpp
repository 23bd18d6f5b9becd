// SPDX-License-Identifier: MIT
// The player's options and volumes, kept in the stored preferences from one run to the next.
#include <algorithm>
#include <cmath>

#include "game/audio/audio_manager.h"
#include "game/managers/game_manager.h"
#include "game/persistence/save_manager.h"
#include "runtime/storage/preferences.h"

namespace {
// Only a stored 1 is on, so that a value from some other version cannot turn an option on.
bool Flag(const char* key, int defaultValue) {
    const rt::Preferences* stored = SaveManager::preferences;
    return (stored ? stored->GetInt(key, defaultValue) : defaultValue) == 1;
}

// A volume outside 0..1 is held to it; one that is no number at all falls back to full volume.
float Volume(const char* key) {
    constexpr float full = 1.0f;
    const rt::Preferences* stored = SaveManager::preferences;
    const float volume = stored ? stored->GetFloat(key, full) : full;
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : full;
}
}  // namespace

void SaveManager::LoadSettings() {
    GameManager::autoCloseMapEnabled = Flag("AutoCloseMap", 1);
    GameManager::betterAIPathfindingEnabled(Flag("BetterAIPathfinding", 0));
    GameManager::autoSaveEnabled = Flag("AutoSaveEnabled", 0);
    GameManager::compareViewEnabled = Flag("CompareViewEnabled", 1);
    GameManager::fastCombat = Flag("FastCombat", 0);
    AudioManager::musicVolume(Volume("MusicVolume"));
    AudioManager::soundVolume(Volume("SoundVolume"));
}
