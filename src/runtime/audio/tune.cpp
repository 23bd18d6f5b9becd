// SPDX-License-Identifier: MIT
#include "runtime/audio/tune.h"

#include <algorithm>
#include <cmath>

namespace rt {

// Holds the time and pitch arithmetic of tunes: ticks to seconds, and note names to note numbers
// to hertz. Set keeps the tempo changes sorted and recomputes when each one happens, so SecondsAt
// only has to measure from the last change at or before a tick. A tick that already has a tempo is
// left alone, and Set then succeeds only if the tempo is the same.
bool TempoMap::Set(int tick, double bpm) {
    auto it = std::lower_bound(changes_.begin(), changes_.end(), tick,
                               [](const TempoChange& c, int t) { return c.tick < t; });
    if (it != changes_.end() && it->tick == tick) return it->bpm == bpm;
    changes_.insert(it, {tick, bpm});
    seconds_.resize(changes_.size());
    for (size_t i = 1; i < changes_.size(); ++i) {
        const TempoChange& before = changes_[i - 1];
        seconds_[i] =
            seconds_[i - 1] + (changes_[i].tick - before.tick) * 60.0 / (before.bpm * kTicksPerQuarter);
    }
    return true;
}

double TempoMap::SecondsAt(int tick) const {
    const auto after = std::upper_bound(changes_.begin(), changes_.end(), tick,
                                        [](int t, const TempoChange& c) { return t < c.tick; });
    const size_t i = after == changes_.begin() ? 0 : static_cast<size_t>(after - changes_.begin()) - 1;
    // With 120 bpm from tick 0 and 60 bpm from tick 96, tick 192 is at 0.5 + 1.0 = 1.5 s.
    return seconds_[i] + (tick - changes_[i].tick) * 60.0 / (changes_[i].bpm * kTicksPerQuarter);
}

int Tune::LengthTicks() const {
    int ticks = 0;
    for (const Track& t : tracks) ticks = std::max(ticks, t.lengthTicks);
    return ticks;
}

double NoteFrequency(int note) { return 440.0 * std::exp2((note - 69) / 12.0); }

int NoteLetterSemitone(char letter) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};
    return letter >= 'a' && letter <= 'g' ? kSemitone[letter - 'a'] : -1;
}

std::optional<int> NoteFromName(std::string_view name) {
    if (name.empty() || NoteLetterSemitone(name[0]) < 0) return std::nullopt;
    int semitone = NoteLetterSemitone(name[0]);
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == '+' || name[i] == '-'); ++i) {
        semitone += name[i] == '-' ? -1 : 1;
    }
    // Exactly one character, the octave digit, must remain.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
    // "c4" gives 60 and "b-5" gives 82; accidentals may cross the octave, as "c-4" gives 59.
    return (name[i] - '0' + 1) * 12 + semitone;
}

}  // namespace rt
