// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

// Files in the player's data folder, addressed by plain file names (no folders, no "..").
// Writes go to a temporary file renamed over the old one, so a crash never leaves half a file.
class PersistentFiles {
public:
    explicit PersistentFiles(std::string folder);

    const std::string& Folder() const { return folder_; }
    bool Exists(const std::string& name) const;
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    std::optional<std::vector<uint8_t>> Read(const std::string& name) const;
    bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);
    bool Delete(const std::string& name);

    // The player's data folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
    static std::string DefaultFolder(const std::string& game);
    static bool WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

private:
    std::optional<std::string> PathOf(const std::string& name) const;
    std::string folder_;
};

}  // namespace rt
