// SPDX-License-Identifier: MIT
// libFuzzer target for the stored preferences. An input is the preferences file as found in the
// player's folder. Reading it must never stop the game; what was read must survive being written
// back and read again, key for key.
#include <cstdint>
#include <filesystem>

#include "fuzz_support.h"
#include "runtime/storage/persistent_files.h"
#include "runtime/storage/preferences.h"

namespace {
// The keys the game stores, and one it never does.
const char* const kKeys[] = {"ScanlineTransparency", "AutoCloseMap",       "AutoSaveEnabled",
                             "BetterAIPathfinding",  "CompareViewEnabled", "FastCombat",
                             "MusicVolume",          "SoundVolume",        "NoSuchKey"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = fuzz::ScratchDataDir() + "/fuzz_user";
    static const bool made = std::filesystem::create_directories(folder) || true;
    (void)made;
    fuzz::WriteFile(folder + "/preferences.json", data, size);
    rt::PersistentFiles files(folder);
    rt::Preferences read(&files);
    read.Flush();
    rt::Preferences again(&files);
    for (const char* key : kKeys) {
        fuzz::Require(read.HasKey(key) == again.HasKey(key), "a key comes and goes through a rewrite");
        fuzz::Require(read.GetInt(key, -7) == again.GetInt(key, -7), "an int changes through a rewrite");
        const float before = read.GetFloat(key, -7), after = again.GetFloat(key, -7);
        fuzz::Require(before == after || (before != before && after != after),
                      "a float changes through a rewrite");
    }
    return 0;
}
