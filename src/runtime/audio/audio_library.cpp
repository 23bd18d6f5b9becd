// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_library.h"

#include <algorithm>

#include "runtime/audio/mml_parser.h"
#include "runtime/audio/sound_parser.h"
#include "runtime/audio/tune_renderer.h"
#include "runtime/core/text_file.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// Files above this size are refused rather than read: no tune or sound list comes near it.
constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

std::optional<std::string> ReadText(const fs::path& path, std::string* error) {
    return ReadTextFile(path, path.string(), error, kMaxFileBytes);
}

std::vector<fs::path> TuneFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code passed in, a folder that cannot be opened gives an empty range instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".mml") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes the order of the errors, and which of two
    // tunes with the same name is kept.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// Starts from nothing, so a second call replaces what the first one loaded. One bad file does not
// stop the others: the result is false after a single error, yet the clips that did load can still
// be found.
bool AudioLibrary::Load(const fs::path& folder) {
    clips_.clear();
    errors_.clear();
    if (!fs::is_directory(folder)) {
        Error(folder.string() + ": audio folder not found");
        return false;
    }
    // Music goes first, so when a tune and a sound share a name, the tune keeps it and Add refuses
    // the sound.
    LoadMusic(folder);
    LoadSounds(folder / "sounds.json");
    return errors_.empty();
}

void AudioLibrary::LoadMusic(const fs::path& folder) {
    const fs::path instrumentFile = folder / "instruments.mml";
    std::string problem;
    const auto instruments = ReadText(instrumentFile, &problem);
    if (!instruments) return Error(problem);
    AudioError instrumentError;
    // Without the shared instruments every tune would fail on its first one; the tunes wait for it.
    auto shared = ParseInstruments(*instruments, instrumentFile.string(), &instrumentError);
    if (!shared) return Error(instrumentError.Text());
    if (!fs::is_directory(folder / "music")) return Error((folder / "music").string() + ": folder not found");
    // Tunes are parsed here and rendered only when something plays them, in the background: start-up
    // never waits for them, and a tune nobody plays takes no memory.
    for (const fs::path& file : TuneFiles(folder / "music")) {
        const auto text = ReadText(file, &problem);
        if (!text) {
            Error(problem);
            continue;
        }
        AudioError error;
        auto tune = ParseTune(*text, file.string(), *shared, &error);
        if (!tune) {
            Error(error.Text());
            continue;
        }
        // The parsed tune is moved into the clip, which renders from it later; nothing here may
        // use it after this line.
        Add(RenderTuneOnDemand(std::move(*tune)), true, file.string());
    }
}

void AudioLibrary::LoadSounds(const fs::path& file) {
    std::string problem;
    const auto text = ReadText(file, &problem);
    if (!text) return Error(problem);
    // Errors and sounds come back side by side, so the bad entries are reported while the good
    // ones from the same file are still added.
    SoundParseResult result = ParseSounds(*text, file.string());
    for (const AudioError& e : result.errors) Error(e.Text());
    for (const SoundEffect& sound : result.sounds) Add(RenderSound(sound), false, file.string());
}

// The first clip to use a name keeps it. A later one is dropped, and the error names the later
// one's file.
void AudioLibrary::Add(AudioClipPtr clip, bool music, const std::string& file) {
    const std::string name = clip->Name();
    if (clips_.count(name))
        return Error(file + ": '" + name + "' is already the name of another tune or sound");
    clips_.emplace(name, Entry{std::move(clip), music});
}

// The map's transparent comparison lets a string_view be looked up without building a std::string.
// An unknown name gives null.
AudioClipPtr AudioLibrary::Find(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.clip;
}

// Also false for an unknown name, so false alone does not mean that a sound of that name exists.
bool AudioLibrary::IsMusic(std::string_view name) const {
    const auto it = clips_.find(name);
    return it != clips_.end() && it->second.music;
}

// The names come out sorted, since they follow the map's order.
std::vector<std::string> AudioLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : clips_) names.push_back(name);
    return names;
}

}  // namespace rt
