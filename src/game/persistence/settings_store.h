// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rt {
class Preferences;
}

// Where the options and volumes are kept between runs. The running scene's store is its stored
// preferences; a test may put a store of its own in their place.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    // Writes what was set through to lasting storage at once.
    virtual void Flush() = 0;

    // The store the settings go to and come from; none where nothing is kept.
    inline static SettingsStore* current = nullptr;
};

// The runtime's stored preferences as the settings store; without them every read gives its default
// and writes are dropped.
class PreferencesSettingsStore final : public SettingsStore {
public:
    explicit PreferencesSettingsStore(rt::Preferences* preferences = nullptr) : preferences_(preferences) {}
    int GetInt(const std::string& key, int defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void Flush() override;

private:
    rt::Preferences* preferences_;
};
