// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace rt {

class PersistentFiles;

// Small stored settings: integers and floats by key, kept in one JSON file and written on Flush.
// Keys of other kinds (written by a newer game or by hand) are kept as they are and written back.
class Preferences {
public:
    // Without files the values live only in memory (tests, throwaway runs).
    explicit Preferences(PersistentFiles* files = nullptr, std::string fileName = "preferences.json");

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void Flush();

private:
    void Load();
    void Keep(const std::string& key, const nlohmann::json& value);
    void SetAside(const std::string& problem);

    PersistentFiles* files_;
    std::string fileName_;
    std::map<std::string, std::variant<int, float>> values_;
    std::map<std::string, nlohmann::json> others_;
    // A file that could not be read nor moved aside is never written over: the player may want it.
    bool keepFile_ = false;
};

}  // namespace rt
