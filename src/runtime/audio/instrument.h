// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/audio/envelope.h"
#include "runtime/audio/oscillator.h"

namespace rt {

// How one voice sounds: the waveform and everything that shapes a note played on it. Tunes refer to
// instruments by name; sound effects carry the same settings inline.
struct Instrument {
    Waveform wave = Waveform::kPulse;
    float width = 0.5f;    // pulse duty cycle
    float pwm = 0.0f;      // pulse-width sweep depth, added to and taken from the width
    float pwmRate = 1.0f;  // sweeps a second
    Envelope envelope;
    float vibrato = 0.0f;       // depth in semitones
    float vibratoRate = 5.0f;   // wobbles a second
    float vibratoDelay = 0.0f;  // seconds before the wobble fades in, so short notes stay clean
    float slide = 0.0f;         // semitones the note starts away from its pitch
    float slideTime = 0.05f;    // seconds the slide takes
    float noise = 0.0f;         // share of white noise mixed into the tone
    float volume = 1.0f;
    float cutoff = 12000.0f;  // one-pole low-pass corner in Hz; softens the brightest waves
    int pitch = -1;           // a fixed note number that every note plays (drums), or -1
};

using InstrumentTable = std::map<std::string, Instrument, std::less<>>;

// Sets one named setting from its text. Returns an empty string, or why the setting was refused
// (unknown name, not a number, out of range), worded for a composer.
std::string SetInstrumentParam(Instrument& instrument, std::string_view key, std::string_view value);

}  // namespace rt
