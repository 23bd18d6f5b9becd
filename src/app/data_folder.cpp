// SPDX-License-Identifier: MIT
#include "app/data_folder.h"

#include <cstdlib>
#include <filesystem>

#ifndef QUORVIK_DATA_DIR
// The build may define any of these four names; the values here apply only where it has not.
#define QUORVIK_DATA_DIR ""
#endif
#ifndef QUORVIK_DATA_FROM_BINARY
#define QUORVIK_DATA_FROM_BINARY "../share/games/quorvik"
#endif
#ifndef QUORVIK_SOURCE_DATA_DIR
#define QUORVIK_SOURCE_DATA_DIR "data"
#endif
#ifndef QUORVIK_BUILD_DIR
#define QUORVIK_BUILD_DIR ""
#endif

namespace {
// Only the program where the build left it falls back on the source tree's data: a copy installed
// or moved anywhere else must find its own.
bool InBuildTree(const std::string& programDir) {
    // equivalent compares the folders themselves, not their spelling, so a path through a symbolic
    // link still matches. A folder that does not exist sets the error and counts as no match,
    // without throwing.
    std::error_code error;
    return *QUORVIK_BUILD_DIR && !programDir.empty() &&
           std::filesystem::equivalent(programDir, QUORVIK_BUILD_DIR, error) && !error;
}

bool HoldsGameData(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / "palette.json", ignored);
}
}  // namespace

std::optional<std::string> FindDataFolder(const std::string& programDir, std::vector<std::string>* looked) {
    if (const char* named = std::getenv("QUORVIK_DATA"); named && *named) return std::string(named);
    if (*QUORVIK_DATA_DIR) return std::string(QUORVIK_DATA_DIR);
    std::vector<std::filesystem::path> candidates;
    // With the default relative path, a program in /usr/bin gives /usr/share/games/quorvik;
    // normalising removes the "..", which also keeps the listed folder readable.
    if (!programDir.empty())
        candidates.push_back(
            (std::filesystem::path(programDir) / QUORVIK_DATA_FROM_BINARY).lexically_normal());
    if (InBuildTree(programDir)) candidates.emplace_back(QUORVIK_SOURCE_DATA_DIR);
    for (const auto& folder : candidates) {
        if (HoldsGameData(folder)) return folder.string();
        // Only candidates that were tried and lacked a palette are listed; a caller that does not
        // want the list passes null.
        if (looked) looked->push_back(folder.string());
    }
    return std::nullopt;
}

std::string ProgramFolder() {
    std::error_code error;
    // This link exists on Linux. Where it cannot be read the result is empty, and FindDataFolder
    // then has no candidates to try.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

std::string SourceDataFolder() { return QUORVIK_SOURCE_DATA_DIR; }
