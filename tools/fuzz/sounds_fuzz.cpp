// SPDX-License-Identifier: MIT
// libFuzzer target for the sound-effect notation (sounds.json). Every sound that reads is rendered
// when it is short enough to be quick; every refusal must say where and why.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "runtime/audio/sound_parser.h"

namespace {
// Rendering is slow next to reading; effects longer than this many seconds are only read.
constexpr double kMaxRenderedSeconds = 4;

bool Short(const rt::SoundEffect& sound) {
    for (const rt::SoundSegment& segment : sound.segments)
        if (!(segment.at + segment.duration <= kMaxRenderedSeconds)) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const rt::SoundParseResult result = rt::ParseSounds(text, "sounds.json");
    for (const rt::AudioError& error : result.errors)
        fuzz::Require(!error.message.empty() && error.file == "sounds.json", "a refusal without a message");
    for (const rt::SoundEffect& sound : result.sounds) {
        fuzz::Require(!sound.name.empty(), "a sound without a name");
        if (Short(sound)) rt::RenderSoundSamples(sound);
    }
    return 0;
}
