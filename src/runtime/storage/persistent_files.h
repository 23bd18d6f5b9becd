// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// The system calls that decide whether a stored file is safe on disk. Tests put their own in place
// to make one fail as a full or failing disk does, and to see what is flushed when.
struct FileCalls {
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;

    static FileCalls& Current();
};

// Files in the player's data folder, addressed by plain file names (no folders, no "..").
//
// A write goes to a temporary file of a name no other writer uses (two copies of the game may share
// the folder), which is flushed to disk and renamed over the old file; the folder is flushed after,
// so a crash leaves the old file or the new one, never half of one. A file that cannot be used is
// moved aside under a name nothing else uses, never deleted: the player may still want it. Failures
// say why, in the system's words ("No space left on device", "Permission denied").
class PersistentFiles {
public:
    explicit PersistentFiles(std::string folder);

    const std::string& Folder() const { return folder_; }
    bool Exists(const std::string& name) const;  // a regular file of that name
    // Anything of that name: a file, a folder, a file that cannot be read.
    bool Present(const std::string& name) const;
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    std::optional<std::vector<uint8_t>> Read(const std::string& name, std::string* error = nullptr) const;
    bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);
    bool Delete(const std::string& name);
    // Moves the file (or whatever has the name) aside and answers its new path.
    std::optional<std::string> SetAside(const std::string& name, std::string* error = nullptr);

    // The player's data folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
    static std::string DefaultFolder(const std::string& game);

    // The same by path, for files whose path the caller keeps.
    static bool WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                std::string* error);
    static std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path, std::string* error);
    static bool PresentAt(const std::string& path);
    // The new path is the old one with ".unreadable-" and six characters that make it unique.
    static std::optional<std::string> MoveAside(const std::string& path, std::string* error);

private:
    std::optional<std::string> PathOf(const std::string& name, std::string* error = nullptr) const;
    std::string folder_;
};

}  // namespace rt
