// SPDX-License-Identifier: MIT
#include "runtime/audio/mml_track_parser.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace rt {

namespace {

// Plays through one track section as a small interpreter: each command either changes the running
// state (octave, default length, volume, gate, instrument) or adds to the track and moves the tick
// forward. Loops are unrolled by jumping the shared cursor back to the loop body, so a repeated
// command really runs again. Parse drives Command until the next section or the end of the text.
// Both the number of commands run and the ticks reached are capped, because a short text can
// unroll into a very long track.
bool IsNoteLetter(char c) { return NoteLetterSemitone(c) >= 0; }

std::string Quote(char c) { return std::string("'") + c + "'"; }

}  // namespace

// The bar length is kept at 1 or more because BarLine divides by it.
MmlTrackParser::MmlTrackParser(MmlCursor& cursor, InstrumentLookup lookup, int barTicks)
    : cursor_(cursor), lookup_(std::move(lookup)), barTicks_(std::max(barTicks, 1)) {}

Track MmlTrackParser::Parse(std::string name) {
    track_ = Track{std::move(name), {}, 0};
    for (cursor_.SkipBlank(); !cursor_.AtEnd() && !cursor_.AtSectionStart(); cursor_.SkipBlank()) {
        // Counts commands as they run, repeats included. Nested loops holding no notes or rests
        // never move the tick, so the length limit alone would not stop them. The message points
        // at the innermost open loop.
        if (++steps_ > kMaxSteps) {
            cursor_.Fail(loops_.empty() ? cursor_.Where() : loops_.back().open, "too many repeats");
        }
        Command();
    }
    // Taken from the running tick rather than the last note, so closing rests count towards the
    // length.
    track_.lengthTicks = tick_;
    return std::move(track_);
}

void MmlTrackParser::Command() {
    const MmlCursor::Mark at = cursor_.Where();
    // Commands work in either case; the letter is lowered before it is matched.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(cursor_.Get())));
    if (IsNoteLetter(c)) return Note(at, c - 'a');
    switch (c) {
        case 'r':
            return Rest();
        case '<':
        case '>': {
            const int octave = octave_ + (c == '>' ? 1 : -1);
            if (octave < 0 || octave > 8) cursor_.Fail(at, "octave out of range (0 to 8)");
            octave_ = octave;
            return;
        }
        case '@':
            return Instrument(at);
        case '[':
            return OpenLoop(at);
        case ']':
            return CloseLoop(at);
        case ':':
            return BreakLoop(at);
        case '|':
            return BarLine(at);
        case 'o':
        case 'l':
        case 'v':
        case 't':
        case 'q':
            return Setting(c, at);
        default:
            cursor_.Fail(at, "unexpected " + Quote(c));
    }
}

void MmlTrackParser::Setting(char command, MmlCursor::Mark at) {
    switch (command) {
        case 'o':
            octave_ = ReadNumber(command, 0, 8, at);
            break;
        case 'v':
            volume_ = ReadNumber(command, 0, 15, at);
            break;
        case 'q':
            gate_ = ReadNumber(command, 1, 8, at);
            break;
        case 't':
            // The mark carries the current tick, so a 't' inside a loop leaves one mark for each
            // pass.
            tempos_.push_back({tick_, static_cast<double>(ReadNumber(command, 20, 400, at)), at});
            break;
        default:
            // Without a digit ReadLength would quietly return the current default, so a bare 'l'
            // is refused first.
            if (!std::isdigit(static_cast<unsigned char>(cursor_.Peek())))
                cursor_.Fail(at, "'l' needs a length");
            length_ = ReadLength();
            break;
    }
}

int MmlTrackParser::ReadNumber(char command, int min, int max, MmlCursor::Mark at) {
    const auto value = cursor_.ReadInt();
    if (!value) cursor_.Fail(at, Quote(command) + " needs a number");
    if (*value < min || *value > max) {
        cursor_.Fail(at, Quote(command) + " must be " + std::to_string(min) + " to " + std::to_string(max));
    }
    return *value;
}

void MmlTrackParser::Note(MmlCursor::Mark at, int letter) {
    const int pitch = ReadPitch(letter, at);
    const int ticks = ReadTies(pitch);
    if (instrument_ < 0) cursor_.Fail(at, "choose an instrument with @name before the first note");
    // The gate is in eighths of the length: 96 ticks at q6 sound for 72. The minimum of 1 keeps a
    // very short note from rounding down to nothing. The tick still advances by the full length.
    const int gate = std::max(1, ticks * gate_ / 8);
    track_.notes.push_back({tick_, ticks, gate, pitch, volume_, instrument_});
    Advance(ticks, at);
}

void MmlTrackParser::Rest() {
    const MmlCursor::Mark at = cursor_.Where();
    // A rest leaves no event behind; it just moves the time on. The empty pitch tells ReadTies to
    // accept 'r' after a tie.
    Advance(ReadTies(std::nullopt), at);
}

int MmlTrackParser::ReadPitch(int letter, MmlCursor::Mark at) {
    // Octave 4 starts at (4 + 1) * 12 = 60, so a letter 9 semitones up gives 69, and a '+' after
    // it 70. Signs add up, and the range is checked once they are all read.
    int pitch = (octave_ + 1) * 12 + NoteLetterSemitone(static_cast<char>('a' + letter));
    for (;; cursor_.Get()) {
        const char c = cursor_.Peek();
        if (c == '+' || c == '#') {
            ++pitch;
        } else if (c == '-') {
            --pitch;
        } else {
            break;
        }
    }
    if (pitch < 0 || pitch > 127) cursor_.Fail(at, "note out of range");
    return pitch;
}

// A length number (or the default length) and its dots; each dot adds half of what came before it.
int MmlTrackParser::ReadLength() {
    int ticks = length_;
    const MmlCursor::Mark at = cursor_.Where();
    if (const auto n = cursor_.ReadInt()) {
        if (*n < 1 || *n > kTicksPerWhole || kTicksPerWhole % *n != 0) {
            cursor_.Fail(at, "length must divide 384: 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, ...");
        }
        ticks = kTicksPerWhole / *n;
    }
    for (int add = ticks; cursor_.Peek() == '.';) {
        // An odd number of ticks cannot be halved exactly. From 96, one dot gives 96 + 48 = 144
        // and a second 144 + 24 = 168; the halving also limits how many dots can follow.
        if (add % 2 != 0) cursor_.Fail("note too short to dot");
        cursor_.Get();
        add /= 2;
        ticks += add;
    }
    return ticks;
}

// A length followed by any '&' ties; a tie joins either a bare length or the same note (or a rest).
int MmlTrackParser::ReadTies(std::optional<int> pitch) {
    int ticks = ReadLength();
    while (true) {
        const MmlCursor::Mark before = cursor_.Where();
        cursor_.SkipBlank();
        if (!cursor_.Accept('&')) {
            // No tie follows, so the blanks skipped while looking for one are given back.
            cursor_.Jump(before);
            return ticks;
        }
        cursor_.SkipBlank();
        const MmlCursor::Mark at = cursor_.Where();
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(cursor_.Peek())));
        if (pitch && IsNoteLetter(c)) {
            cursor_.Get();
            // The repeated note is compared by pitch, so another spelling of it also ties. "c4&c8"
            // becomes one note of 96 + 48 = 144 ticks.
            if (ReadPitch(c - 'a', at) != *pitch) cursor_.Fail(at, "a tie must join the same note");
        } else if (!pitch && c == 'r') {
            cursor_.Get();
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            cursor_.Fail(at, pitch ? "'&' must be followed by a length or the same note"
                                   : "'&' must be followed by a length or a rest");
        }
        ticks += ReadLength();
        // Checked at each tie, so a long chain cannot overflow the sum.
        if (ticks > kMaxTicks) cursor_.Fail(at, "tie too long");
    }
}

void MmlTrackParser::Instrument(MmlCursor::Mark at) {
    const std::string_view name = cursor_.ReadWord();
    if (name.empty()) cursor_.Fail(at, "'@' needs an instrument name");
    const auto index = lookup_(name);
    if (!index) cursor_.Fail(at, "unknown instrument '" + std::string(name) + "'");
    instrument_ = *index;
}

void MmlTrackParser::Advance(int ticks, MmlCursor::Mark at) {
    tick_ += ticks;
    if (tick_ > kMaxTicks) cursor_.Fail(at, "track is longer than ten minutes");
}

void MmlTrackParser::OpenLoop(MmlCursor::Mark at) {
    if (static_cast<int>(loops_.size()) >= kMaxLoopDepth) cursor_.Fail(at, "loops nested too deeply");
    // The cursor stands just after '[' and the lookahead leaves it there, so the same position
    // serves as the loop body.
    const LoopExtent extent = FindLoopEnd(at);
    loops_.push_back({at, cursor_.Where(), extent.end, extent.count, 0});
}

void MmlTrackParser::CloseLoop(MmlCursor::Mark at) {
    if (loops_.empty()) cursor_.Fail(at, "']' without '['");
    Loop& loop = loops_.back();
    // With a count of 2, the first ']' makes pass 1 and jumps back; the second makes it 2 and goes
    // on after the count. Octave, volume and other settings are not restored, so changes made in
    // the body carry into the next pass.
    if (++loop.pass < loop.count) {
        cursor_.Jump(loop.body);
        return;
    }
    // The jump comes before the pop, which destroys the loop that `loop` refers to.
    cursor_.Jump(loop.end);
    loops_.pop_back();
}

// A bar line only checks that the notes before it fill whole bars, which catches most slips of length.
void MmlTrackParser::BarLine(MmlCursor::Mark at) {
    // Bars are counted from the start of the track: with 288 ticks to a bar, tick 300 is 12 ticks
    // in.
    const int into = tick_ % barTicks_;
    if (into == 0) return;
    std::ostringstream message;
    message << "bar line falls " << static_cast<double>(into) / kTicksPerQuarter << " beats into a bar";
    cursor_.Fail(at, message.str());
}

// ':' ends the last pass early, so a phrase can repeat with a different ending.
void MmlTrackParser::BreakLoop(MmlCursor::Mark at) {
    if (loops_.empty()) cursor_.Fail(at, "':' outside a loop");
    // `pass` counts finished passes. With a count of 3, ':' is ignored at pass 0 and 1 and leaves
    // the loop at pass 2.
    if (loops_.back().pass + 1 < loops_.back().count) return;
    cursor_.Jump(loops_.back().end);
    loops_.pop_back();
}

// Looks ahead for the ']' that closes the loop opened at `open`, to learn its count before the first
// pass (a ':' needs to know which pass is the last).
MmlTrackParser::LoopExtent MmlTrackParser::FindLoopEnd(MmlCursor::Mark open) {
    // An inner loop is opened again on every pass of the outer one, and its end does not change.
    if (auto found = extents_.find(open.pos); found != extents_.end()) return found->second;
    // Scans with a copy, so the real cursor stays at the loop body.
    MmlCursor scan = cursor_;
    int depth = 1;
    while (depth > 0) {
        // Skipping blanks also skips comments, so brackets inside them do not count.
        scan.SkipBlank();
        if (scan.AtEnd() || scan.AtSectionStart()) cursor_.Fail(open, "'[' is never closed");
        const char c = scan.Get();
        depth += (c == '[') - (c == ']');
    }
    const MmlCursor::Mark countAt = scan.Where();
    // A ']' without a number means two passes; an explicit 0 is refused below.
    const int count = scan.ReadInt().value_or(2);
    if (count < 1 || count > kMaxRepeat) {
        cursor_.Fail(countAt, "a loop repeats 1 to " + std::to_string(kMaxRepeat) + " times");
    }
    const LoopExtent extent{scan.Where(), count};
    extents_.emplace(open.pos, extent);
    return extent;
}

}  // namespace rt
