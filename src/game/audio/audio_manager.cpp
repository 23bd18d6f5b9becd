// SPDX-License-Identifier: MIT
#include "game/audio/audio_manager.h"

#include <algorithm>

#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

// Plays sounds and cross-fades music through static state that a single manager component fills.
// Created builds the three channels and copies the component's clips into the statics, so callers
// need no instance. PlayMusic either starts a tune directly or loads it on the passive channel and
// raises the fading flag; Update then moves both volumes each frame and swaps the channels at the
// end. Before Created and after Destroyed the channel pointers are null, and the play and volume
// calls do without them.
rt::AudioClipPtr AudioManager::soundAfflict, AudioManager::soundDeath, AudioManager::soundHeal,
    AudioManager::soundHit, AudioManager::soundMiss, AudioManager::soundProjectile, AudioManager::soundStep,
    AudioManager::soundSummon, AudioManager::soundPop, AudioManager::soundPoison, AudioManager::soundThump,
    AudioManager::soundRock, AudioManager::soundSwitch;
bool AudioManager::fading = false;
rt::AudioSource* AudioManager::soundChannel = nullptr;
rt::AudioSource* AudioManager::channel1 = nullptr;
rt::AudioSource* AudioManager::channel2 = nullptr;
rt::AudioSource* AudioManager::activeMusic = nullptr;
rt::AudioSource* AudioManager::passiveMusic = nullptr;
float AudioManager::mVolume = 0;
float AudioManager::sVolume = 0;

void AudioManager::Describe(rt::FieldSet<AudioManager>& fields) {
    using A = AudioManager;
    fields.Add("afflictSound", &A::afflictSound)
        .Add("deathSound", &A::deathSound)
        .Add("healSound", &A::healSound)
        .Add("hitSound", &A::hitSound)
        .Add("missSound", &A::missSound)
        .Add("projectileSound", &A::projectileSound)
        .Add("stepSound", &A::stepSound)
        .Add("summonSound", &A::summonSound)
        .Add("popSound", &A::popSound)
        .Add("poisonSound", &A::poisonSound)
        .Add("thumpSound", &A::thumpSound)
        .Add("rockSound", &A::rockSound)
        .Add("switchSound", &A::switchSound);
}

rt::AudioSource* AudioManager::MakeChannel(const char* name, bool loop) {
    rt::SceneObject& child = Object().AddChild(name);
    auto& source = child.AddComponent<rt::AudioSource>();
    source.loop = loop;
    source.volume = 0;
    // Called once loop and volume are set, so the source is created with both in place.
    source.Created();
    return &source;
}

void AudioManager::Created() {
    channel1 = MakeChannel("Music Channel 1", true);
    channel2 = MakeChannel("Music Channel 2", true);
    soundChannel = MakeChannel("Sound Channel", false);
    activeMusic = channel1;
    passiveMusic = channel2;
    fading = false;
    // Both volumes start at zero, so nothing is heard until they are set; a tune requested before
    // that is only stored as the active clip.
    mVolume = 0;
    sVolume = 0;
    soundAfflict = afflictSound, soundDeath = deathSound, soundHeal = healSound, soundHit = hitSound;
    soundMiss = missSound, soundProjectile = projectileSound, soundStep = stepSound,
    soundSummon = summonSound;
    soundPop = popSound, soundPoison = poisonSound, soundThump = thumpSound, soundRock = rockSound;
    soundSwitch = switchSound;
}

// The channels go with the manager's object; a later scene without a manager has nothing to play on.
void AudioManager::Destroyed() {
    channel1 = channel2 = soundChannel = activeMusic = passiveMusic = nullptr;
    fading = false;
}

void AudioManager::musicVolume(float v) {
    mVolume = v;
    fading = false;
    if (!activeMusic) return;
    if (v != 0) {
        activeMusic->SetVolume(v);
        if (!activeMusic->IsPlaying() && activeMusic->clip) activeMusic->Play();
    } else {
        // The clip stays on the channel, so a later volume above zero starts it again.
        activeMusic->Stop();
    }
    // Needs no null check of its own, since both music pointers are set and cleared together.
    passiveMusic->Stop();
}

void AudioManager::soundVolume(float v) {
    sVolume = v;
    if (soundChannel) soundChannel->SetVolume(v);
}

void AudioManager::PlayMusic(const rt::AudioClipPtr& music) {
    if (!music || !activeMusic) return;
    // With no tune to fade from, or with the music off, the clip goes straight onto the active
    // channel, and musicVolume starts it if the volume is not zero.
    if (!activeMusic->clip || mVolume == 0) {
        activeMusic->SetClip(music);
        musicVolume(mVolume);
        return;
    }
    if (activeMusic->clip == music && !fading) return;
    fading = true;
    passiveMusic->SetClip(music);
    passiveMusic->SetVolume(0);
    // The new tune comes in at a random point of its length.
    passiveMusic->SetTime(rt::Random::RangeFloat(0, static_cast<float>(music->LengthSeconds())));
    passiveMusic->Play();
}

void AudioManager::PlaySound(const rt::AudioClipPtr& sound) {
    if (sound && sVolume > 0 && soundChannel) soundChannel->PlayOneShot(sound);
}

void AudioManager::SwitchMusicChannels() {
    std::swap(activeMusic, passiveMusic);
    // After the swap the passive channel is the one that has just faded out.
    passiveMusic->Stop();
}

void AudioManager::Update(float deltaSeconds) {
    if (!fading || mVolume <= 0) return;
    // Scaled by the music volume, so a fade lasts three seconds at any setting: at volume 0.6, a
    // frame of 0.5 seconds moves each channel by 0.1.
    const float step = deltaSeconds / fadingSeconds * mVolume;
    // Clamping both volumes lets the test below meet its limits exactly.
    activeMusic->SetVolume(std::max(0.0f, activeMusic->volume - step));
    passiveMusic->SetVolume(std::min(mVolume, passiveMusic->volume + step));
    if (activeMusic->volume <= 0 && passiveMusic->volume >= mVolume) {
        SwitchMusicChannels();
        fading = false;
    }
}
