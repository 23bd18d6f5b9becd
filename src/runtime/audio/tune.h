// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/instrument.h"

namespace rt {

// Musical time is counted in ticks, 384 to a whole note, so that every length down to a 128th, the
// triplets and dotted 64ths come out whole.
constexpr int kTicksPerWhole = 384;
constexpr int kTicksPerQuarter = kTicksPerWhole / 4;

// One note of a track, after loops and ties have been unrolled.
struct NoteEvent {
    int tick = 0;        // start
    int length = 0;      // ticks until the next note may start
    int gate = 0;        // ticks the key is held (the length shortened by the track's q setting)
    int note = 60;       // semitones, 60 being o4 c
    int volume = 15;     // 0..15
    int instrument = 0;  // index into Tune::instruments

    friend bool operator==(const NoteEvent&, const NoteEvent&) = default;
};

struct Track {
    std::string name;
    std::vector<NoteEvent> notes;
    int lengthTicks = 0;
};

struct TempoChange {
    int tick = 0;
    double bpm = 120.0;  // quarter notes a minute
    friend bool operator==(const TempoChange&, const TempoChange&) = default;
};

// Converts ticks to seconds through every tempo change of the tune, which all tracks share.
class TempoMap {
public:
    TempoMap() : TempoMap(120.0) {}
    explicit TempoMap(double bpm) : changes_{{0, bpm}}, seconds_{0.0} {}
    // Adds a change; false when another tempo is already set at that tick.
    bool Set(int tick, double bpm);
    double SecondsAt(int tick) const;
    const std::vector<TempoChange>& Changes() const { return changes_; }

private:
    std::vector<TempoChange> changes_;  // sorted by tick, the first at tick 0
    std::vector<double> seconds_;       // when each change happens
};

struct Tune {
    std::string name;
    bool loop = true;
    float volume = 0.8f;
    TempoMap tempo;
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;

    int LengthTicks() const;
    double LengthSeconds() const { return tempo.SecondsAt(LengthTicks()); }
};

// Hertz of a note number, equal temperament with o4 a at 440 Hz.
double NoteFrequency(int note);

// Semitones above c of a note letter 'a'..'g', or -1 for any other character.
int NoteLetterSemitone(char letter);

// The note number of a name such as "c4", "f#3" or "b-5" (letter, accidentals, octave), as a track
// would play it after the matching 'o' command.
std::optional<int> NoteFromName(std::string_view name);

}  // namespace rt
