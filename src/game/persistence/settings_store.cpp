// SPDX-License-Identifier: MIT
#include "game/persistence/settings_store.h"

#include "runtime/storage/preferences.h"

// Forwards each setting to the runtime's preferences under the same key. The pointer is tested on
// every call, so a store built with null still works, and it is not owned, so the preferences must
// outlive the store.
int PreferencesSettingsStore::GetInt(const std::string& key, int defaultValue) {
    return preferences_ ? preferences_->GetInt(key, defaultValue) : defaultValue;
}

float PreferencesSettingsStore::GetFloat(const std::string& key, float defaultValue) {
    return preferences_ ? preferences_->GetFloat(key, defaultValue) : defaultValue;
}

void PreferencesSettingsStore::SetInt(const std::string& key, int value) {
    if (preferences_) preferences_->SetInt(key, value);
}

void PreferencesSettingsStore::SetFloat(const std::string& key, float value) {
    if (preferences_) preferences_->SetFloat(key, value);
}

void PreferencesSettingsStore::Flush() {
    if (preferences_) preferences_->Flush();
}
