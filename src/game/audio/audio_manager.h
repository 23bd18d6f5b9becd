// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/audio/audio_clip.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/audio/audio_source.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// Music on two looping channels that cross-fade when the tune changes, and one channel of sounds.
class AudioManager : public rt::Component {
public:
    // Time for a full cross-fade, whatever the music volume.
    static constexpr float fadingSeconds = 3.0f;

    // The clips of this component, filled by field name through Describe.
    rt::AudioClipPtr afflictSound, deathSound, healSound, hitSound, missSound, projectileSound, stepSound,
        summonSound, popSound, poisonSound, thumpSound, rockSound, switchSound;

    // Copies of the clips above, taken once in Created; a clip field changed later does not reach
    // them.
    static rt::AudioClipPtr soundAfflict, soundDeath, soundHeal, soundHit, soundMiss, soundProjectile,
        soundStep, soundSummon, soundPop, soundPoison, soundThump, soundRock, soundSwitch;
    // While set, the active channel holds the outgoing tune and the passive one the incoming.
    static bool fading;
    static rt::AudioSource* soundChannel;
    static rt::AudioSource* channel1;
    static rt::AudioSource* channel2;
    // These two point at channel1 and channel2, one each, and trade places after a fade.
    static rt::AudioSource* activeMusic;
    static rt::AudioSource* passiveMusic;
    // The level music is meant to reach; during a fade the channels' own volumes differ from it.
    static float mVolume;
    static float sVolume;

    void Created() override;
    void Update(float deltaSeconds) override;
    void Destroyed() override;

    static void PlayMusic(const rt::AudioClipPtr& music);
    static void PlaySound(const rt::AudioClipPtr& sound);
    static float musicVolume() { return mVolume; }
    static void musicVolume(float v);
    static float soundVolume() { return sVolume; }
    static void soundVolume(float v);
    static void SwitchMusicChannels();

    static void Describe(rt::FieldSet<AudioManager>& fields);

private:
    rt::AudioSource* MakeChannel(const char* name, bool loop);
};
