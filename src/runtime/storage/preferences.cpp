// SPDX-License-Identifier: MIT
#include "runtime/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "runtime/core/log.h"
#include "runtime/storage/persistent_files.h"

namespace rt {

Preferences::Preferences(PersistentFiles* files, std::string fileName)
    : files_(files), fileName_(std::move(fileName)) {
    Load();
}

// A damaged preferences file only costs the stored options, never the start of the game.
void Preferences::Load() {
    if (!files_) return;
    auto bytes = files_->Read(fileName_);
    if (!bytes) return;
    auto document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!document.is_object()) {
        Log::Error("preferences: ignoring unreadable " + fileName_);
        return;
    }
    for (auto& [key, value] : document.items()) {
        if (value.is_number_integer())
            values_[key] = value.get<int>();
        else if (value.is_number_float())
            values_[key] = value.get<float>();
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) { values_[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { values_[key] = value; }
bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void Preferences::DeleteKey(const std::string& key) { values_.erase(key); }

void Preferences::Flush() {
    if (!files_) return;
    nlohmann::json document = nlohmann::json::object();
    for (auto& [key, value] : values_)
        std::visit([&, k = key](auto v) { document[k] = v; }, value);
    const std::string text = document.dump(2) + "\n";
    std::string error;
    if (!files_->Write(fileName_, std::vector<uint8_t>(text.begin(), text.end()), &error))
        Log::Error("preferences: " + error);
}

}  // namespace rt
