// SPDX-License-Identifier: MIT
#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/audio_dsp.h"

namespace rt {

namespace {

// Mixes the playing sources and one-shots into one interleaved float buffer. Callers change
// sources through handles, and Render reads the same state under the same mutex, so a change lands
// between two blocks and not inside one. Each voice keeps a fractional position in clip frames,
// which Mix moves on by step_ for each output frame while adding to the buffer; the sum then
// passes through the master volume and SoftClip. Find, FreeOneShot and Mix take no lock and rely
// on the caller holding it.
constexpr uint32_t kIndexBits = 16;
// A handle keeps the slot index plus one in its low 16 bits and the slot's generation above them:
// slot 2 in generation 5 has the id (5 << 16) | 3 = 327683.
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

double ClipFrames(const AudioClipPtr& clip) { return clip ? static_cast<double>(clip->Frames()) : 0.0; }

}  // namespace

// step_ is the number of clip frames per output frame: 44100 / 22050 = 2 for a device at 22050 Hz.
// It divides by the member, already raised to at least 1, so sampleRate_ must stay declared before
// step_.
Mixer::Mixer(int sampleRate, int channels)
    : sampleRate_(std::max(sampleRate, 1)),
      channels_(std::clamp(channels, 1, 2)),
      step_(static_cast<double>(AudioClip::kSampleRate) / sampleRate_) {}

Mixer::Source* Mixer::Find(AudioSourceHandle handle) {
    // An id of 0 wraps round to the largest uint32_t here, and the bounds check then refuses it.
    const uint32_t index = (handle.id & kIndexMask) - 1;
    if (index >= sources_.size()) return nullptr;
    Source& s = sources_[index];
    // A slot's generation moves on when its source is destroyed, so a handle kept from before
    // finds nothing, even once the slot is in use again.
    return s.used && s.generation == handle.id >> kIndexBits ? &s : nullptr;
}

const Mixer::Source* Mixer::Find(AudioSourceHandle handle) const {
    return const_cast<Mixer*>(this)->Find(handle);
}

AudioSourceHandle Mixer::CreateSource() {
    std::lock_guard lock(mutex_);
    for (uint32_t i = 0; i < sources_.size(); ++i) {
        Source& s = sources_[i];
        if (s.used) continue;
        // The generation has to survive the reset, or handles from the slot's earlier use could
        // match again.
        const uint16_t generation = s.generation;
        s = Source{};
        s.generation = generation;
        s.used = true;
        return {(static_cast<uint32_t>(generation) << kIndexBits) | (i + 1)};
    }
    // All slots are taken: the caller gets a default handle, not an error.
    return {};
}

void Mixer::DestroySource(AudioSourceHandle handle) {
    AudioClipPtr released;  // let go after the lock, so the audio thread never waits on a free
    // Stop locks mutex_ itself, so it runs before the lock here. It also ends the slot's
    // one-shots, which would otherwise play on at the volume of the slot's next user.
    Stop(handle);
    std::lock_guard lock(mutex_);
    Source* s = Find(handle);
    if (!s) return;
    released = std::move(s->clip);
    s->used = false;
    // The wrap goes from 65535 to 1, leaving out generation 0.
    s->generation = static_cast<uint16_t>(s->generation == UINT16_MAX ? 1 : s->generation + 1);
}

void Mixer::SetClip(AudioSourceHandle handle, AudioClipPtr clip) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(handle)) {
        std::swap(s->clip, clip);  // the old clip leaves with `clip` once the lock is gone
        s->playing = false;
        s->position = 0.0;
    }
}

AudioClipPtr Mixer::Clip(AudioSourceHandle handle) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(handle);
    return s ? s->clip : nullptr;
}

void Mixer::SetVolume(AudioSourceHandle handle, float volume) {
    std::lock_guard lock(mutex_);
    // NaN is caught first, because std::clamp would pass it on into the mix.
    if (Source* s = Find(handle)) s->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float Mixer::Volume(AudioSourceHandle handle) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(handle);
    return s ? s->volume : 0.0f;
}

void Mixer::SetLoop(AudioSourceHandle handle, bool loop) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(handle)) s->loop = loop;
}

bool Mixer::Loop(AudioSourceHandle handle) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(handle);
    return s && s->loop;
}

void Mixer::SetTime(AudioSourceHandle handle, double seconds) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(handle)) {
        const double frames = std::isfinite(seconds) ? seconds * AudioClip::kSampleRate : 0.0;
        // The end of the clip is a valid position, and Play rewinds from there. Without a clip the
        // range shrinks to 0.
        s->position = std::clamp(frames, 0.0, ClipFrames(s->clip));
    }
}

double Mixer::Time(AudioSourceHandle handle) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(handle);
    return s ? s->position / AudioClip::kSampleRate : 0.0;
}

void Mixer::Play(AudioSourceHandle handle) {
    std::lock_guard lock(mutex_);
    Source* s = Find(handle);
    if (!s || !s->clip) return;
    // Playing a source that is already playing restarts it. A stopped one starts from its
    // position, so a SetTime made before Play takes effect.
    if (s->playing || s->position >= ClipFrames(s->clip)) s->position = 0.0;
    s->playing = true;
}

void Mixer::Stop(AudioSourceHandle handle) {
    std::lock_guard lock(mutex_);
    Source* s = Find(handle);
    if (!s) return;
    s->playing = false;
    s->position = 0.0;
    // One-shots remember their source by slot index, not by handle.
    const int index = static_cast<int>(s - sources_.data());
    for (OneShot& shot : oneShots_) {
        if (shot.source == index) shot.playing = false;
    }
}

bool Mixer::IsPlaying(AudioSourceHandle handle) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(handle);
    return s && s->playing;
}

// When every voice is busy, the one that started first is cut off and reused; a lower started
// count means an older shot.
Mixer::OneShot& Mixer::FreeOneShot() {
    OneShot* oldest = &oneShots_[0];
    for (OneShot& shot : oneShots_) {
        if (!shot.playing) return shot;
        if (shot.started < oldest->started) oldest = &shot;
    }
    return *oldest;
}

void Mixer::PlayOneShot(AudioSourceHandle handle, AudioClipPtr clip, float scale) {
    if (!clip || clip->Frames() == 0) return;
    std::lock_guard lock(mutex_);
    Source* s = Find(handle);
    if (!s) return;
    OneShot& shot = FreeOneShot();
    std::swap(shot.clip, clip);  // a finished one-shot's clip is released here, on the frame thread
    shot.playing = true;
    shot.source = static_cast<int>(s - sources_.data());
    shot.scale = std::isfinite(scale) ? std::clamp(scale, 0.0f, 1.0f) : 0.0f;
    shot.position = 0.0;
    shot.started = ++oneShotCount_;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// Adds one voice to the buffer and returns whether it should go on playing. On false, Render
// rewinds a source or frees a one-shot's voice.
bool Mixer::Mix(const AudioClip& clip, double& position, bool loop, float gain, float* out,
                int frames) const {
    if (!clip.Ready()) return true;  // still being made: silent, and it starts where it was asked to
    const std::span<const float> samples = clip.Samples();
    const double length = static_cast<double>(samples.size());
    // A finished clip without samples ends at once, which also keeps a zero length out of fmod
    // below.
    if (samples.empty()) return false;
    for (int i = 0; i < frames; ++i, position += step_) {
        if (position >= length) {
            if (!loop) return false;
            // Keeping the overshoot holds the loop in time: with a length of 100, position 101.5
            // goes on at 1.5, not at 0.
            position = std::fmod(position, length);
        }
        const size_t at = static_cast<size_t>(position);
        // The last frame blends towards the first when looping, so the seam is smooth, and towards
        // silence otherwise.
        const float next = at + 1 < samples.size() ? samples[at + 1] : (loop ? samples[0] : 0.0f);
        const float t = static_cast<float>(position - static_cast<double>(at));
        // Linear interpolation: position 10.25 gives sample 10 plus a quarter of the way to sample
        // 11.
        const float value = (samples[at] + t * (next - samples[at])) * gain;
        for (int c = 0; c < channels_; ++c) out[i * channels_ + c] += value;
    }
    return true;
}

void Mixer::Render(float* out, int frames) {
    if (!out || frames <= 0) return;
    const int count = frames * channels_;
    std::fill(out, out + count, 0.0f);
    std::lock_guard lock(mutex_);
    for (Source& s : sources_) {
        if (!s.used || !s.playing || !s.clip) continue;
        if (!Mix(*s.clip, s.position, s.loop, s.volume, out, frames)) {
            s.playing = false;
            s.position = 0.0;
        }
    }
    for (OneShot& shot : oneShots_) {
        if (!shot.playing) continue;
        // The source's volume is read for each block, so changing it also affects one-shots
        // already playing.
        const float gain = sources_[shot.source].volume * shot.scale;
        shot.playing = Mix(*shot.clip, shot.position, false, gain, out, frames);
    }
    // The bending comes after the sum, since voices that each stay within 1 can still add up to
    // more.
    for (int i = 0; i < count; ++i) out[i] = SoftClip(out[i] * master_);
}

}  // namespace rt
