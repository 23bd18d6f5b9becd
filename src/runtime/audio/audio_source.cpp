// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_source.h"

#include <algorithm>

#include "runtime/audio/audio_system.h"
#include "runtime/scene/scene.h"

namespace rt {

void AudioSource::Created() {
    if (AudioSystem* audio = GetScene().Services().audio) {
        mixer_ = &audio->GetMixer();
        handle_ = mixer_->CreateSource();
        mixer_->SetClip(handle_, clip);
        mixer_->SetVolume(handle_, volume);
        mixer_->SetLoop(handle_, loop);
        hold_ = AudioClip::Hold(clip);
    }
}

void AudioSource::Destroyed() {
    if (mixer_) mixer_->DestroySource(handle_);
    mixer_ = nullptr;
    hold_ = {};
}

// The new clip is held before the old one is let go, so that setting the same clip again keeps it, and
// the old one goes only once the mixer has stopped reading it.
void AudioSource::SetClip(AudioClipPtr newClip) {
    clip = std::move(newClip);
    playing_ = false;
    time_ = 0;
    if (!mixer_) return;
    AudioClip::Hold next(clip);
    mixer_->SetClip(handle_, clip);
    hold_ = std::move(next);
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    if (mixer_) mixer_->SetVolume(handle_, volume);
}

void AudioSource::SetLoop(bool newLoop) {
    loop = newLoop;
    if (mixer_) mixer_->SetLoop(handle_, loop);
}

void AudioSource::SetTime(double seconds) {
    time_ = clip ? std::clamp(seconds, 0.0, clip->LengthSeconds()) : 0;
    if (mixer_) mixer_->SetTime(handle_, time_);
}

double AudioSource::Time() const { return mixer_ ? mixer_->Time(handle_) : time_; }

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    if (mixer_) mixer_->Play(handle_);
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
    if (mixer_) mixer_->Stop(handle_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float scale) {
    if (oneShot && mixer_) mixer_->PlayOneShot(handle_, oneShot, scale);
}

bool AudioSource::IsPlaying() const { return mixer_ ? mixer_->IsPlaying(handle_) : playing_; }

}  // namespace rt
