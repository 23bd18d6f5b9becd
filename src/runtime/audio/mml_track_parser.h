// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/mml_cursor.h"
#include "runtime/audio/tune.h"

namespace rt {

// A tempo command met inside a track, with where it stood for a message if it clashes with another.
struct TempoMark {
    int tick = 0;
    double bpm = 120.0;
    MmlCursor::Mark at;
};

// Reads the commands of one '#track' section into notes, unrolling loops as it goes. Throws MmlFailure.
// Every repeat and the total length are bounded, so no input can make it run away.
class MmlTrackParser {
public:
    // Resolves an instrument name to its index in the tune, or nothing when no such instrument exists.
    using InstrumentLookup = std::function<std::optional<int>(std::string_view)>;

    static constexpr int kMaxLoopDepth = 8;
    static constexpr int kMaxRepeat = 99;
    // Ten minutes at the fastest tempo allowed; the true ten-minute check runs once all tempos are known.
    static constexpr int kMaxTicks = 10 * 400 * kTicksPerQuarter;
    static constexpr long kMaxSteps = 2'000'000;

    // `barTicks` is the length of a bar, which '|' bar lines are checked against.
    MmlTrackParser(MmlCursor& cursor, InstrumentLookup lookup, int barTicks = kTicksPerWhole);

    // Reads up to the next section or the end of the text.
    Track Parse(std::string name);
    const std::vector<TempoMark>& Tempos() const { return tempos_; }

private:
    struct Loop {
        MmlCursor::Mark open;  // the '[' itself, for messages
        MmlCursor::Mark body;  // just after '['
        MmlCursor::Mark end;   // just after the closing ']' and its count
        int count = 2;
        int pass = 0;
    };
    struct LoopExtent {
        MmlCursor::Mark end;
        int count = 2;
    };

    void Command();
    void Setting(char command, MmlCursor::Mark at);
    void Note(MmlCursor::Mark at, int letter);
    void Rest();
    int ReadPitch(int letter, MmlCursor::Mark at);
    int ReadLength();
    int ReadTies(std::optional<int> pitch);
    int ReadNumber(char command, int min, int max, MmlCursor::Mark at);
    void Instrument(MmlCursor::Mark at);
    void OpenLoop(MmlCursor::Mark at);
    void CloseLoop(MmlCursor::Mark at);
    void BreakLoop(MmlCursor::Mark at);
    void BarLine(MmlCursor::Mark at);
    LoopExtent FindLoopEnd(MmlCursor::Mark open);
    void Advance(int ticks, MmlCursor::Mark at);

    MmlCursor& cursor_;
    InstrumentLookup lookup_;
    int barTicks_;
    Track track_;
    std::vector<TempoMark> tempos_;
    std::vector<Loop> loops_;
    std::map<size_t, LoopExtent> extents_;  // by the position of '[', so nested loops are scanned once
    int octave_ = 4;
    int length_ = kTicksPerQuarter;
    int volume_ = 12;
    int gate_ = 8;
    int instrument_ = -1;
    int tick_ = 0;
    long steps_ = 0;
};

}  // namespace rt
