// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_view.h"
#include "game/combat/strategy.h"
#include "game/managers/game_manager.h"
#include "game/persistence/settings_store.h"

// A settings store that keeps its values in memory and writes down every call, in order.
class RecordingStore : public SettingsStore {
public:
    int GetInt(const std::string& key, int defaultValue) override {
        return ints.count(key) ? ints[key] : defaultValue;
    }
    float GetFloat(const std::string& key, float defaultValue) override {
        return floats.count(key) ? floats[key] : defaultValue;
    }
    void SetInt(const std::string& key, int value) override {
        ints[key] = value;
        calls.push_back(key + "=" + std::to_string(value));
    }
    void SetFloat(const std::string& key, float value) override {
        floats[key] = value;
        calls.push_back(key + "=" + std::to_string(value));
    }
    void Flush() override { calls.push_back("flush"); }

    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::vector<std::string> calls;
};

// The two monster strategies and the audio channels whose settings the options hold; puts the
// options back to their initial values afterwards. In a scene still to be started the audio manager
// is created with the rest.
class SettingsWorld {
public:
    explicit SettingsWorld(rt::SceneObject& root, bool sceneStartsLater = false) {
        plain = &root.AddChild("Plain AI").AddComponent<Strategy>();
        better = &root.AddChild("Better AI").AddComponent<Strategy>();
        GameManager::defaultStrategyStatic = plain;
        GameManager::betterStrategeyStatic = better;
        CombatView::defaultStragetgy = plain;
        auto& audio = root.AddChild("Audio").AddComponent<AudioManager>();
        if (!sceneStartsLater) audio.Created();
        SettingsStore::current = &store;
    }
    ~SettingsWorld() {
        SettingsStore::current = nullptr;
        GameManager::fastCombat = GameManager::autoSaveEnabled = false;
        GameManager::compareViewEnabled = GameManager::autoCloseMapEnabled = true;
        GameManager::defaultStrategyStatic = GameManager::betterStrategeyStatic = nullptr;
        CombatView::defaultStragetgy = nullptr;
        AudioManager::activeMusic = AudioManager::passiveMusic = nullptr;
        AudioManager::channel1 = AudioManager::channel2 = AudioManager::soundChannel = nullptr;
    }

    Strategy* plain = nullptr;
    Strategy* better = nullptr;
    RecordingStore store;
};
