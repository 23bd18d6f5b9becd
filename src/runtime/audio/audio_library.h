// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/audio_clip.h"

namespace rt {

// Every tune and sound of the game as clips found by name: the sounds rendered at start-up, the tunes
// whenever they are held (AudioClip::Hold).
// The folder holds instruments.mml (instruments every tune may use; without it no tune is read),
// music/*.mml (one tune a file, named after the file) and sounds.json (the sound effects, named by
// their keys).
class AudioLibrary {
public:
    // Loads and renders everything it can; returns false when anything went wrong, in which case
    // Errors() names the file and the tune or sound of each problem.
    bool Load(const std::filesystem::path& folder);

    AudioClipPtr Find(std::string_view name) const;
    bool IsMusic(std::string_view name) const;
    std::vector<std::string> Names() const;
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Entry {
        AudioClipPtr clip;
        bool music = false;
    };

    void LoadMusic(const std::filesystem::path& folder);
    void LoadSounds(const std::filesystem::path& file);
    void Add(AudioClipPtr clip, bool music, const std::string& file);
    void Error(const std::string& text) { errors_.push_back(text); }

    std::map<std::string, Entry, std::less<>> clips_;
    std::vector<std::string> errors_;
};

}  // namespace rt
