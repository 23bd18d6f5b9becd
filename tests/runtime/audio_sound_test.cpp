// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "runtime/audio/sound_parser.h"
#include "runtime/audio/tune.h"

namespace rt {
namespace {

// Parses sound definitions from JSON and checks the segments they become, the length of a rendered
// clip and the wording of errors. Results and errors come back side by side, so a bad entry is
// reported while its neighbours still load. Text that is not valid JSON is reported by line and
// column. Note names, which may stand in for frequencies, are checked separately at the end.
TEST(AudioSound, SingleNotesAndSegmentsWithSharedSettings) {
    const SoundParseResult r = ParseSounds(R"({
        "zap": { "wave": "saw", "from": 880, "to": "a4", "duration": 0.2, "volume": 0.5 },
        "chime": {
            "wave": "triangle", "duration": 0.05, "release": 0.1,
            "segments": [ { "from": "c5" }, { "from": "e5", "to": "g5" }, { "from": "c6", "at": 0.01, "wave": "pulse" } ]
        }
    })",
                                           "sounds.json");
    // Stops the test here on any error, because the lines below index into the sounds.
    ASSERT_TRUE(r.errors.empty()) << r.errors[0].Text();
    ASSERT_EQ(r.sounds.size(), 2u);
    const SoundEffect& chime = r.sounds[0];  // entries come back sorted by name
    ASSERT_EQ(chime.segments.size(), 3u);
    EXPECT_DOUBLE_EQ(chime.segments[0].fromHz, NoteFrequency(72));
    // Without "to" the pitch stays where it starts, so both ends are c5, note 72.
    EXPECT_DOUBLE_EQ(chime.segments[0].toHz, NoteFrequency(72));
    // Without "at" a segment starts when the one before it ends: 0 + 0.05. The third segment sets
    // 0.01 itself and so overlaps the others.
    EXPECT_DOUBLE_EQ(chime.segments[1].at, 0.05);
    EXPECT_DOUBLE_EQ(chime.segments[1].toHz, NoteFrequency(79));
    EXPECT_DOUBLE_EQ(chime.segments[2].at, 0.01);
    // Settings on the entry apply to its segments unless a segment gives its own: the third takes
    // pulse but still inherits the 0.1 release.
    EXPECT_EQ(chime.segments[2].instrument.wave, Waveform::kPulse);
    EXPECT_EQ(chime.segments[1].instrument.wave, Waveform::kTriangle);
    EXPECT_FLOAT_EQ(chime.segments[2].instrument.envelope.release, 0.1f);
    const SoundEffect& zap = r.sounds[1];
    EXPECT_FLOAT_EQ(zap.volume, 0.5f);
    EXPECT_DOUBLE_EQ(zap.segments[0].fromHz, 880.0);
    EXPECT_DOUBLE_EQ(zap.segments[0].toHz, 440.0);
    const AudioClipPtr clip = RenderSound(chime);
    EXPECT_EQ(clip->Name(), "chime");
    // The latest end counts, not the last segment in the list, which is over at 0.01 + 0.05 + 0.1
    // = 0.16.
    EXPECT_NEAR(clip->LengthSeconds(), 0.05 + 0.05 + 0.1, 1e-4);  // the second segment ends last
}

TEST(AudioSound, ProblemsNameTheSoundAndTheOthersStillLoad) {
    struct Case {
        const char* entry;
        const char* message;
    };
    // Each entry holds one fault, so exactly one error is expected. Segments are numbered from 1
    // in messages, so the second one lacking "from" is "segment 2".
    const Case cases[] = {
        {R"({ "from": 440, "atack": 0.1 })", "sound 'bad': unknown setting 'atack'"},
        {R"({ "from": 440, "wave": "sine" })", "sound 'bad': unknown wave 'sine'"},
        {R"({ "from": "h5" })", "sound 'bad': 'from' is not a note name"},
        {R"({ "from": 5 })", "sound 'bad': 'from' needs 20 to 20000 Hz"},
        {R"({ "from": 440, "duration": 9 })", "sound 'bad': 'duration' must be 0.005 to 4 seconds"},
        {R"({ "duration": 0.1 })", "sound 'bad': needs 'from'"},
        {R"({ "segments": [ { "from": 440 }, { "to": 440 } ] })", "sound 'bad': segment 2: needs 'from'"},
        {R"({ "segments": [] })", "sound 'bad': 'segments' must be a list of 1 to 16"},
        {R"({ "from": 440, "volume": 2 })", "sound 'bad': 'volume' must be 0 to 1"},
        {R"([1])", "sound 'bad': must be an object"},
    };
    for (const Case& c : cases) {
        const std::string json = std::string(R"({ "good": { "from": 440 }, "bad": )") + c.entry + "}";
        const SoundParseResult r = ParseSounds(json, "sounds.json");
        ASSERT_EQ(r.errors.size(), 1u) << c.entry;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may go on after the expected part.
        EXPECT_EQ(r.errors[0].Text().rfind(std::string("sounds.json: ") + c.message, 0), 0u)
            << r.errors[0].Text();
        ASSERT_EQ(r.sounds.size(), 1u);
        EXPECT_EQ(r.sounds[0].name, "good");
    }
}

TEST(AudioSound, SyntaxErrorsPointAtLineAndColumn) {
    // The comma is followed by a closing brace where another key is needed, and the column is that
    // of the brace, 23, not of the comma at 21.
    const SoundParseResult r = ParseSounds("{\n  \"a\": { \"from\": 440, }\n}", "sounds.json");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, 2);
    EXPECT_EQ(r.errors[0].column, 23);
    EXPECT_NE(r.errors[0].message.find("not valid JSON"), std::string::npos);
    // A number beyond a double is found where it stands, not thrown past the parser.
    const SoundParseResult huge = ParseSounds("{\n  \"a\": { \"from\": 1e400 }\n}", "sounds.json");
    ASSERT_EQ(huge.errors.size(), 1u);
    EXPECT_EQ(huge.errors[0].Text(), "sounds.json:2:18: not valid JSON: number overflow parsing '1e400'");
    // Valid JSON of the wrong shape gets a message with the file name but no line or column.
    EXPECT_EQ(ParseSounds("[]", "s.json").errors.at(0).Text(),
              "s.json: must hold an object with one entry per sound");
}

TEST(AudioSound, NoteNames) {
    // Octaves start at c and c0 is 12, so c4 is 12 + 4 * 12 = 60. A '-' after the letter is a
    // flat, not a minus sign: b-5 is 83 - 1 = 82.
    EXPECT_EQ(NoteFromName("c4"), 60);
    EXPECT_EQ(NoteFromName("a4"), 69);
    EXPECT_EQ(NoteFromName("f#3"), 54);
    EXPECT_EQ(NoteFromName("b-5"), 82);
    EXPECT_EQ(NoteFromName("c+0"), 13);
    // A name needs a lower-case letter and a single octave digit no higher than 8.
    for (const char* bad : {"", "h4", "c", "c9", "c44", "C4"}) EXPECT_FALSE(NoteFromName(bad)) << bad;
}

}  // namespace
}  // namespace rt
