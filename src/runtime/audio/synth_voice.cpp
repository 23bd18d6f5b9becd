// SPDX-License-Identifier: MIT
#include "runtime/audio/synth_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/audio/audio_clip.h"

namespace rt {

namespace {

// Renders one note of an instrument into a span of samples. VoiceFrames works out the length from
// the gate and the envelope, and RenderVoice stops there or at the end of the span; both take the
// envelope through Safe, so their lengths agree. Each sample passes from the oscillator through
// the hiss mix, the low-pass filter and the envelope, while PitchAt and WidthAt refresh the pitch
// and width at intervals.
constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Pitch and pulse width change slowly, so they are worked out every few samples rather than each one.
constexpr size_t kControlFrames = 16;
// The shortest ramps: anything faster clicks.
constexpr float kMinAttack = 0.001f;
constexpr float kMinRelease = 0.003f;
constexpr double kVibratoFadeIn = 0.15;

Envelope Safe(Envelope e) {
    e.attack = std::max(e.attack, kMinAttack);
    e.release = std::max(e.release, kMinRelease);
    return e;
}

double PitchAt(const Instrument& in, const VoiceNote& note, double t) {
    const double glide = note.gate > 0.0 ? std::min(t / note.gate, 1.0) : 1.0;
    // Gliding by ratio moves evenly in semitones: 220 to 880 Hz passes 440 halfway, not 550. Both
    // pitches must be above zero, which RenderVoice checks first.
    const double hz = note.startHz * std::pow(note.endHz / note.startHz, glide);
    // The slide starts at its full offset and fades linearly: 12 semitones over 0.1 s leaves 6 at
    // 0.05 s.
    double semitones = in.slide * std::max(0.0, 1.0 - t / in.slideTime);
    if (in.vibrato > 0.0f && t > in.vibratoDelay) {
        const double fade = std::min((t - in.vibratoDelay) / kVibratoFadeIn, 1.0);
        semitones += in.vibrato * fade * std::sin(kTwoPi * in.vibratoRate * t);
    }
    return hz * std::exp2(semitones / 12.0);
}

float WidthAt(const Instrument& in, double t) {
    if (in.pwm <= 0.0f) return in.width;
    return in.width + in.pwm * static_cast<float>(std::sin(kTwoPi * in.pwmRate * t));
}

}  // namespace

size_t VoiceFrames(const Instrument& instrument, double gate) {
    const double seconds = Safe(instrument.envelope).End(std::max(gate, 0.0));
    return static_cast<size_t>(std::ceil(seconds * kRate));
}

void RenderVoice(const Instrument& instrument, const VoiceNote& note, std::span<float> out) {
    if (note.startHz <= 0.0 || note.endHz <= 0.0) return;
    const Envelope envelope = Safe(instrument.envelope);
    const size_t frames = std::min(out.size(), VoiceFrames(instrument, note.gate));
    const float smoothing = static_cast<float>(1.0 - std::exp(-kTwoPi * instrument.cutoff / kRate));
    const float gain = note.amplitude * instrument.volume;
    Oscillator oscillator(instrument.wave);
    NoiseSource hiss;
    double hz = note.startHz;
    float width = instrument.width;
    float filtered = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (i % kControlFrames == 0) {
            hz = PitchAt(instrument, note, t);
            width = WidthAt(instrument, t);
        }
        float s = oscillator.Next(hz, width);
        // A crossfade, not a sum: noise 0.25 keeps three quarters of the tone.
        if (instrument.noise > 0.0f) s += instrument.noise * (hiss.Next() - s);
        filtered += smoothing * (s - filtered);
        // Added rather than assigned, so overlapping notes mix.
        out[i] += filtered * envelope.Level(t, note.gate) * gain;
    }
}

}  // namespace rt
