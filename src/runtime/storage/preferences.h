// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <variant>

namespace rt {

class PersistentFiles;

// Small stored settings: integers and floats by key, kept in one file and written on Flush.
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
    PersistentFiles* files_;
    std::string fileName_;
    std::map<std::string, std::variant<int, float>> values_;
};

}  // namespace rt
