// SPDX-License-Identifier: MIT
#include "runtime/audio/sound_effect.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/audio_dsp.h"
#include "runtime/audio/synth_voice.h"

namespace rt {

namespace {

constexpr float kCeiling = 0.95f;

size_t StartFrame(const SoundSegment& s) {
    return static_cast<size_t>(std::llround(s.at * AudioClip::kSampleRate));
}

}  // namespace

std::vector<float> RenderSoundSamples(const SoundEffect& sound) {
    size_t frames = 0;
    for (const SoundSegment& s : sound.segments) {
        frames = std::max(frames, StartFrame(s) + VoiceFrames(s.instrument, s.duration));
    }
    std::vector<float> samples(frames, 0.0f);
    for (const SoundSegment& s : sound.segments) {
        const VoiceNote note{s.fromHz, s.toHz, s.duration, 1.0f};
        RenderVoice(s.instrument, note, std::span<float>(samples).subspan(StartFrame(s)));
    }
    // The volume is where the sound peaks, so effects keep their level however their parts add up.
    NormalisePeak(samples, kCeiling * sound.volume);
    return samples;
}

AudioClipPtr RenderSound(const SoundEffect& sound) {
    return AudioClip::Make(sound.name, RenderSoundSamples(sound));
}

}  // namespace rt
