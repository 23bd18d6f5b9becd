// SPDX-License-Identifier: MIT
#include "runtime/storage/preferences.h"

#include <cmath>
#include <limits>

#include "runtime/core/log.h"
#include "runtime/storage/persistent_files.h"

namespace rt {

namespace {

// Reads the stored settings once, at construction, then answers and changes them in memory and
// writes the whole set back on Flush. Load parses the file and hands each entry to Keep, which
// puts numbers that fit an int or a float in values_ and the rest in others_. A key is in at most
// one of the two maps; the setters keep this true by erasing it from others_. An unusable file
// goes to SetAside, and if it cannot be moved, keepFile_ stops Flush from replacing it.
bool FitsInt(const nlohmann::json& value) {
    // Unsigned values are tested before the signed read: 18446744073709551615 read as int64_t
    // would turn into -1 and pass.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()};
    const int64_t wide = value.get<int64_t>();
    return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
}

bool FitsFloat(const nlohmann::json& value) {
    const double wide = value.get<double>();
    // Only the range counts, not precision: 0.1 is rounded to the nearest float, while 1e39 is
    // refused and kept as it was read.
    return std::isfinite(wide) && std::fabs(wide) <= std::numeric_limits<float>::max();
}

}  // namespace

Preferences::Preferences(PersistentFiles* files, std::string fileName)
    : files_(files), fileName_(std::move(fileName)) {
    Load();
}

// A damaged preferences file only costs the stored options, never the start of the game.
void Preferences::Load() {
    // Present rather than Exists, so that an entry which is not a regular file is not mistaken for
    // a first run.
    if (!files_ || !files_->Present(fileName_)) return;
    const std::string path = files_->Folder() + "/" + fileName_;
    std::string error;
    auto bytes = files_->Read(fileName_, &error);
    if (!bytes) return SetAside(error);
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    auto document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (document.is_discarded()) return SetAside(path + " is not JSON");
    if (!document.is_object()) return SetAside(path + " holds no object of settings");
    for (auto& [key, value] : document.items()) Keep(key, value);
}

void Preferences::Keep(const std::string& key, const nlohmann::json& value) {
    if (value.is_number_integer() && FitsInt(value)) {
        values_[key] = value.get<int>();
    } else if (value.is_number_float() && FitsFloat(value)) {
        values_[key] = value.get<float>();
    } else {
        others_[key] = value;
    }
}

void Preferences::SetAside(const std::string& problem) {
    std::string error;
    if (auto aside = files_->SetAside(fileName_, &error)) {
        Log::Error("warning: preferences: " + problem + "; moved it aside to " + *aside +
                   ", using the defaults");
        return;
    }
    keepFile_ = true;
    Log::Error("warning: preferences: " + problem + "; it could not be moved aside (" + error +
               ") and is left as it is; using the defaults, which will not be saved over it");
}

// A stored float is not rounded: GetInt on 1.5 answers the default, though HasKey is true.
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
    // A whole number in the file, such as 2, is held as an int and must still serve as a float.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    others_.erase(key);
    values_[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    others_.erase(key);
    values_[key] = value;
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) || others_.count(key); }

void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    others_.erase(key);
}

void Preferences::Flush() {
    if (!files_ || keepFile_) return;
    // Starting from others_ carries the foreign keys through the save.
    nlohmann::json document(others_);
    for (auto& [key, value] : values_) std::visit([&, k = key](auto v) { document[k] = v; }, value);
    const std::string text = document.dump(2) + "\n";
    std::string error;
    if (!files_->Write(fileName_, std::vector<uint8_t>(text.begin(), text.end()), &error))
        Log::Error("warning: the preferences were not saved: " + error);
}

}  // namespace rt
