// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/audio/mml_parser.h"
#include "runtime/core/random.h"

namespace rt {
namespace {

// Feeds short pieces of notation to the parser and compares the notes, tempo and instruments it
// returns, or the place and wording of its error. Text goes through Parse, which supplies the
// shared instruments p and q; ParseOk adds the demand that parsing succeeds, and Events reduces
// the first track to start, length and pitch. Expected values count 96 ticks to a quarter note and
// 384 to a whole note, with c in octave 4 as note 60. The final test runs random text to check
// that accepted tunes stay within the time limit.
struct Ev {
    int tick, length, note;
    friend bool operator==(const Ev&, const Ev&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Ev& e) {
        return o << "{" << e.tick << "," << e.length << "," << e.note << "}";
    }
};

// The two instruments differ in their wave, so a test can tell from the wave which one a track or
// a like= setting picked up.
InstrumentTable Shared() {
    InstrumentTable table;
    table["p"] = Instrument{};
    Instrument other;
    other.wave = Waveform::kTriangle;
    table["q"] = other;
    return table;
}

std::optional<Tune> Parse(const std::string& text, AudioError* error) {
    return ParseTune(text, "music/test.mml", Shared(), error);
}

// A failure is recorded with the parser's own text and an empty tune is returned, so the calling
// test goes on; check that tracks exist before indexing them.
Tune ParseOk(const std::string& text) {
    AudioError error;
    auto tune = Parse(text, &error);
    EXPECT_TRUE(tune) << error.Text();
    return tune ? *tune : Tune{};
}

std::vector<Ev> Events(const std::string& body) {
    const Tune tune = ParseOk("#track a\n" + body);
    std::vector<Ev> events;
    if (tune.tracks.empty()) return events;
    for (const NoteEvent& n : tune.tracks[0].notes) events.push_back({n.tick, n.length, n.note});
    return events;
}

struct EventCase {
    const char* body;
    std::vector<Ev> expected;
};

TEST(AudioMml, CommandsBecomeExactNotes) {
    // Without settings a note is a quarter in octave 4. Each dot adds half of the previous
    // addition: c4. is 96 + 48 = 144 and d8.. is 48 + 24 + 12 = 84. A tie makes one longer event,
    // while rests leave only a gap: d ends at 240 and r4&r4 moves e to 432. A ':' ends the last
    // pass of its loop early, so in [c [d]2 : e]2 the e sounds once.
    const EventCase cases[] = {
        {"@p c d e", {{0, 96, 60}, {96, 96, 62}, {192, 96, 64}}},
        {"@p o5 c+ d- e# f", {{0, 96, 73}, {96, 96, 73}, {192, 96, 77}, {288, 96, 77}}},
        {"@p c8 d16 e2 f1", {{0, 48, 60}, {48, 24, 62}, {72, 192, 64}, {264, 384, 65}}},
        {"@p c4. d8.. l8 e. f", {{0, 144, 60}, {144, 84, 62}, {228, 72, 64}, {300, 48, 65}}},
        {"@p c4&c16 d4 & 8 e", {{0, 120, 60}, {120, 144, 62}, {264, 96, 64}}},
        {"@p c r8 d r4&r4 e", {{0, 96, 60}, {144, 96, 62}, {432, 96, 64}}},
        {"@p o3 b > c < < a", {{0, 96, 59}, {96, 96, 60}, {192, 96, 45}}},
        {"@p [c d]3 e",
         {{0, 96, 60},
          {96, 96, 62},
          {192, 96, 60},
          {288, 96, 62},
          {384, 96, 60},
          {480, 96, 62},
          {576, 96, 64}}},
        {"@p l16 [c [d]2 : e]2 f",
         {{0, 24, 60},
          {24, 24, 62},
          {48, 24, 62},
          {72, 24, 64},
          {96, 24, 60},
          {120, 24, 62},
          {144, 24, 62},
          {168, 24, 65}}},
        {"@p l12 c c c", {{0, 32, 60}, {32, 32, 60}, {64, 32, 60}}},
        {"@p l1 c | ; a comment\n C", {{0, 384, 60}, {384, 384, 60}}},
    };
    for (const EventCase& c : cases) EXPECT_EQ(Events(c.body), c.expected) << c.body;
}

TEST(AudioMml, GateVolumeAndInstrumentFollowTheTrackState) {
    // The gate counts in eighths of the length: q4 on c2 sounds for 192 * 4 / 8 = 96 ticks, and q8
    // holds the full length. Instruments are numbered in order of first use, so p is 0 and q is 1.
    const Tune tune = ParseOk("#track a\n@p q4 v7 c2 @q q8 v15 d\n");
    ASSERT_EQ(tune.tracks[0].notes.size(), 2u);
    EXPECT_EQ(tune.tracks[0].notes[0], (NoteEvent{0, 192, 96, 60, 7, 0}));
    EXPECT_EQ(tune.tracks[0].notes[1], (NoteEvent{192, 96, 96, 62, 15, 1}));
    ASSERT_EQ(tune.instruments.size(), 2u);
    EXPECT_EQ(tune.instruments[1].wave, Waveform::kTriangle);
    EXPECT_EQ(tune.name, "test");
}

TEST(AudioMml, HeaderAndTempoChangesSetTheLength) {
    // Three quarters fill one 3/4 bar of 288 ticks, and the dotted half rest gives track b the
    // same length, as tracks must match. The tempo changes at tick 96, so the first beat lasts 0.5
    // s and the other two 1 s each. @mine takes the triangle wave from q and replaces only the
    // width.
    const Tune tune = ParseOk(
        "title: Test\ntempo: 120\nmeter: 3/4\nloop: no\nvolume: 0.5\n"
        "@mine like=q width=0.3\n"
        "#track a\n@mine c4 t60 c4 c4 |\n#track b\n@p r2.\n");
    EXPECT_FALSE(tune.loop);
    EXPECT_FLOAT_EQ(tune.volume, 0.5f);
    EXPECT_EQ(tune.tempo.Changes(), (std::vector<TempoChange>{{0, 120.0}, {96, 60.0}}));
    EXPECT_EQ(tune.LengthTicks(), 288);
    EXPECT_DOUBLE_EQ(tune.LengthSeconds(), 0.5 + 1.0 + 1.0);
    EXPECT_EQ(tune.instruments[0].wave, Waveform::kTriangle);
    EXPECT_FLOAT_EQ(tune.instruments[0].width, 0.3f);
}

TEST(AudioMml, TrackTempoAtTheStartStandsInForAMissingHeader) {
    // Both tracks set the same tempo at tick 0, so they agree and leave a single change there.
    const Tune tune = ParseOk("#track a\n@p t90 c\n#track b\n@p t90 c\n");
    EXPECT_EQ(tune.tempo.Changes(), (std::vector<TempoChange>{{0, 90.0}}));
}

// Line and column count from 1, and message needs to be only a part of the parser's text.
struct ErrorCase {
    const char* text;
    int line, column;
    const char* message;
};

TEST(AudioMml, ErrorsNameFileLineAndColumn) {
    // Errors point at what caused them: an unclosed loop at its '[', a bad header value at the
    // value, a track of the wrong length at its own header. Lengths must come out in whole ticks:
    // c64 is 6, one dot adds 3, and a second would add 1.5. Loops may nest eight deep, so the
    // ninth '[' at column 12 is refused. Repeats of an empty loop are limited too, although they
    // take no musical time. Long releases count as sound: [[c]99]20 makes 1980 notes with ten
    // seconds of release each.
    const ErrorCase cases[] = {
        {"#track a\n@p c x", 2, 6, "unexpected 'x'"},
        {"#track a\n@p [c d", 2, 4, "never closed"},
        {"#track a\n@p c ]", 2, 6, "']' without '['"},
        {"#track a\n@p c :", 2, 6, "':' outside a loop"},
        {"#track a\n@zz c", 2, 1, "unknown instrument 'zz'"},
        {"#track a\n  c", 2, 3, "choose an instrument"},
        {"#track a\n@p c5", 2, 5, "length must divide 384"},
        {"#track a\n@p c64..", 2, 8, "too short to dot"},
        {"#track a\n@p o9", 2, 4, "'o' must be 0 to 8"},
        {"#track a\n@p o8 b+++++++++", 2, 7, "note out of range"},
        {"#track a\n@p c4 | c", 2, 7, "bar line falls 1 beats into a bar"},
        {"#track a\n@p c&d", 2, 6, "tie must join the same note"},
        {"#track a\n@p [c]100", 2, 7, "1 to 99"},
        {"#track a\n@p [[[[[[[[[c]]]]]]]]]", 2, 12, "nested too deeply"},
        {"#track a\n@p [[[[[[[[c1]99]99]99]99]99]99]99]99", 2, 12, "longer than ten minutes"},
        {"#track a\n@p [[[[[[[[]99]99]99]99]99]99]99]99", 2, 11, "too many repeats"},
        {"@slow release=10\n#track a\n@slow l64 [[c]99]20", 2, 1, "too much sound"},
        {"#track a\n@p [[t60 c64]50]21", 2, 6, "too many tempo changes"},
        {"loop: maybe\n#track a\n@p c", 1, 7, "loop is 'yes' or 'no'"},
        {"tempo: fast\n#track a\n@p c", 1, 8, "tempo must be a number from 20 to 400"},
        {"speed: 3\n#track a\n@p c", 1, 1, "unknown header 'speed'"},
        {"@x wave=sine\n#track a\n@x c", 1, 4, "unknown wave 'sine'"},
        {"@x attack=-1\n#track a\n@x c", 1, 4, "'attack' must be between 0 and 10"},
        {"#track a\n@p c\n#track b\n@p c c", 3, 1, "track 'b' lasts 2 beats but 'a' lasts 1 beats"},
        {"#track a\n@p c\n#track a\n@p c", 3, 1, "appears twice"},
        {"#track a\n@p t120 c\n#track b\n@p t90 c", 4, 4, "clashes with another tempo"},
        {"#tune a\n@p c", 1, 1, "'#track name'"},
        {"; nothing but a comment\n", 2, 1, "at least one #track"},
        {"#track a\n@p\n", 1, 1, "no notes"},
    };
    for (const ErrorCase& c : cases) {
        // A new error for each case keeps the position of one failure from passing for the next.
        AudioError error;
        EXPECT_FALSE(Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error.file, "music/test.mml");
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.text << " gave " << error.Text();
    }
}

TEST(AudioMml, InstrumentFilesHoldOnlyInstruments) {
    AudioError error;
    const auto table = ParseInstruments("; shared\n@a wave=saw\n@b like=a cutoff=500\n", "i.mml", &error);
    ASSERT_TRUE(table) << error.Text();
    EXPECT_EQ(table->at("b").wave, Waveform::kSaw);
    EXPECT_FLOAT_EQ(table->at("b").cutoff, 500.0f);
    EXPECT_FALSE(ParseInstruments("@a wave=saw\n#track t\n", "i.mml", &error));
    EXPECT_EQ(error.Text(), "i.mml:2:1: only '@name setting=value' lines belong here");
}

// Random text built from the notation's own characters: the parser must always come back, and any tune
// it accepts must respect the length limit.
TEST(AudioMml, RandomTextNeverRunsAway) {
    const std::string alphabet = "cdefgabrolvtq<>@p[]:|&.+-#0123456789 \n;";
    // The fixed seed repeats the same texts on every run, so a failing body can be reproduced.
    SeededRandom random(7);
    for (int i = 0; i < 3000; ++i) {
        std::string body;
        const int size = random.Range(1, 80);
        for (int k = 0; k < size; ++k) body += alphabet[random.Range(0, static_cast<int>(alphabet.size()))];
        AudioError error;
        const auto tune = Parse("#track a\n" + body, &error);
        if (tune) {
            // Nested repeats can grow a short text enormously, so ten minutes is the bound on
            // whatever is accepted. Rejected text must still give a real line number.
            EXPECT_LE(tune->LengthSeconds(), 600.0);
        } else {
            EXPECT_GE(error.line, 1) << body;
        }
    }
}

}  // namespace
}  // namespace rt
