// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "runtime/audio/audio_clip.h"

namespace rt {

// Names one audio source of a Mixer. A handle whose source was destroyed goes stale: every call with it
// is ignored, even after the slot has been given to a new source.
struct AudioSourceHandle {
    uint32_t id = 0;
    bool Valid() const { return id != 0; }
    friend bool operator==(const AudioSourceHandle&, const AudioSourceHandle&) = default;
};

// Mixes every playing source into the output. Sources are driven from the game's frame thread; Render
// runs on the audio device's thread. Both sides take one short lock; Render never allocates or frees,
// and clips that finish while it runs are let go on the frame thread instead.
class Mixer {
public:
    static constexpr int kMaxSources = 64;
    static constexpr int kMaxOneShots = 32;

    // `channels` is 1 (mono) or 2 (the mono clips on both sides); clips are resampled to `sampleRate`.
    explicit Mixer(int sampleRate = AudioClip::kSampleRate, int channels = 2);

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }

    // A new stopped source with no clip, volume 1, not looping; an invalid handle when all are taken.
    AudioSourceHandle CreateSource();
    void DestroySource(AudioSourceHandle source);

    // Changing the clip stops the source and puts it back at the start.
    void SetClip(AudioSourceHandle source, AudioClipPtr clip);
    AudioClipPtr Clip(AudioSourceHandle source) const;
    void SetVolume(AudioSourceHandle source, float volume);  // clamped to 0..1
    float Volume(AudioSourceHandle source) const;
    void SetLoop(AudioSourceHandle source, bool loop);
    bool Loop(AudioSourceHandle source) const;
    // The playing position in seconds; setting it outside the clip clamps to its ends.
    void SetTime(AudioSourceHandle source, double seconds);
    double Time(AudioSourceHandle source) const;

    // Plays the clip from the current time; a source that is already playing starts over.
    void Play(AudioSourceHandle source);
    // Stops the source and the one-shots it started, and rewinds it.
    void Stop(AudioSourceHandle source);
    bool IsPlaying(AudioSourceHandle source) const;
    // Plays a clip once, beside whatever the source plays and any earlier one-shots, at the source's
    // volume times `scale`. When every one-shot voice is busy, the oldest one gives way.
    void PlayOneShot(AudioSourceHandle source, AudioClipPtr clip, float scale = 1.0f);

    void SetMasterVolume(float volume);

    // Fills `frames` frames of interleaved output. Called from the audio thread.
    void Render(float* out, int frames);

private:
    struct Source {
        uint16_t generation = 1;
        bool used = false;
        bool playing = false;
        bool loop = false;
        float volume = 1.0f;
        double position = 0.0;  // in clip frames
        AudioClipPtr clip;
    };
    struct OneShot {
        bool playing = false;
        int source = -1;
        float scale = 1.0f;
        double position = 0.0;
        uint64_t started = 0;
        AudioClipPtr clip;
    };

    Source* Find(AudioSourceHandle handle);
    const Source* Find(AudioSourceHandle handle) const;
    OneShot& FreeOneShot();
    // Mixes a clip at `position`; false once a clip that does not loop has run out.
    bool Mix(const AudioClip& clip, double& position, bool loop, float gain, float* out, int frames) const;

    const int sampleRate_;
    const int channels_;
    const double step_;  // clip frames per output frame
    mutable std::mutex mutex_;
    std::array<Source, kMaxSources> sources_;
    std::array<OneShot, kMaxOneShots> oneShots_;
    uint64_t oneShotCount_ = 0;
    float master_ = 1.0f;
};

}  // namespace rt
