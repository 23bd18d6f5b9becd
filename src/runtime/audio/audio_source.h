// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/audio/audio_clip.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/audio/mixer.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

namespace rt {

// A channel that plays clips through the scene's mixer. Without a mixer (tests, silent runs) it keeps
// the same state, so the rules above it behave alike. With one, it holds its clip, so that a tune made
// on demand is made while the channel has it and let go when the channel moves on.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;

    void Created() override;
    void Destroyed() override;

    void SetClip(AudioClipPtr newClip);
    void SetVolume(float newVolume);
    void SetLoop(bool newLoop);
    void SetTime(double seconds);
    double Time() const;
    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& oneShot, float scale = 1.0f);
    bool IsPlaying() const;

    static void Describe(FieldSet<AudioSource>& fields) {
        fields.Add("clip", &AudioSource::clip)
            .Add("volume", &AudioSource::volume, {0, 1})
            .Add("loop", &AudioSource::loop);
    }

private:
    Mixer* mixer_ = nullptr;
    AudioSourceHandle handle_;
    AudioClip::Hold hold_;
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace rt
