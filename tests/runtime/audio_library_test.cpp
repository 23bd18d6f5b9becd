// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "runtime/audio/mml_parser.h"
#include "runtime/core/text_file.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Tests the audio library on the shipped data/audio folder and on small folders made to provoke
// errors. ShippedAudio shares one loaded library among its tests through static members, so they
// only query it, and Peak holds each clip while measuring it. AudioLibraryFolder gives each test
// an empty directory, which Write fills before Load is called. Load returns false when something
// is wrong, and Errors() then says what.
fs::path ShippedFolder() { return fs::path(QUORVIK_SOURCE_DIR) / "data" / "audio"; }

// The shipped content is rendered once for the whole suite: it is the slow part.
class ShippedAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = new AudioLibrary;
        // The result is kept rather than checked here; the first test reports it together with the
        // load errors.
        loaded = library->Load(ShippedFolder());
    }
    static void TearDownTestSuite() {
        delete library;
        library = nullptr;
    }
    static AudioLibrary* library;
    static bool loaded;
};

AudioLibrary* ShippedAudio::library = nullptr;
bool ShippedAudio::loaded = false;

float Peak(const AudioClipPtr& clip) {
    const AudioClip::Hold hold(clip);  // tunes are made only while held, in the background
    // Until the render is done Samples() is empty, and the peak would come out as 0.
    clip->Wait();
    EXPECT_EQ(clip->Samples().size(), clip->Frames()) << clip->Name();
    float peak = 0.0f;
    for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
    return peak;
}

// Read from the files themselves, so that a tune added later is held to the same length.
TEST_F(ShippedAudio, EveryTuneLastsAtLeastFortySecondsBeforeItLoops) {
    for (const std::string& e : library->Errors()) ADD_FAILURE() << e;
    EXPECT_TRUE(loaded);
    AudioError error;
    std::string problem;
    // Tunes name instruments from this file, so it has to be parsed before any of them.
    const auto instruments = ReadTextFile(ShippedFolder() / "instruments.mml", "instruments.mml", &problem);
    ASSERT_TRUE(instruments) << problem;
    const auto shared = ParseInstruments(*instruments, "instruments.mml", &error);
    ASSERT_TRUE(shared) << error.Text();
    for (const auto& entry : fs::directory_iterator(ShippedFolder() / "music")) {
        if (entry.path().extension() != ".mml") continue;
        const std::string name = entry.path().stem().string();
        const auto text = ReadTextFile(entry.path(), name, &problem);
        ASSERT_TRUE(text) << problem;
        const auto tune = ParseTune(*text, name, *shared, &error);
        ASSERT_TRUE(tune) << error.Text();
        EXPECT_TRUE(tune->loop) << name;
        EXPECT_GE(tune->LengthSeconds(), 40.0) << name;
        const AudioClipPtr clip = library->Find(name);
        ASSERT_TRUE(clip) << name;
        // The clip is not held here: its length is known without rendering, and has to match the
        // parsed tune to within a millisecond.
        EXPECT_NEAR(clip->LengthSeconds(), tune->LengthSeconds(), 0.001) << name;
    }
}

// Every kind of place has a tune of its own, and each is heard without clipping.
TEST_F(ShippedAudio, EveryKindOfPlaceHasItsTuneAndNoneClips) {
    const char* const names[] = {"title", "town",  "village", "wilderness", "sea",     "dungeon",
                                 "cave",  "vault", "combat",  "boss",       "epilogue"};
    std::vector<AudioClip::Hold> making;  // all at once, each on a thread of its own
    // These holds last until the test ends, so Peak joins a render already under way instead of
    // starting the tunes one after another.
    for (const char* name : names) making.emplace_back(library->Find(name));
    for (const char* name : names) {
        const AudioClipPtr clip = library->Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_TRUE(library->IsMusic(name)) << name;
        const float peak = Peak(clip);
        EXPECT_GT(peak, 0.5f) << name;
        // Samples above 1.0 are cut to 1.0, so a tune that clipped would peak at 1.0 and fail
        // here.
        EXPECT_LT(peak, 0.96f) << name;
    }
}

TEST_F(ShippedAudio, EverySoundIsShortAndHeard) {
    for (const char* name : {"afflict", "death", "heal", "hit", "miss", "projectile", "step", "summon", "pop",
                             "poison", "thump", "rock", "switch"}) {
        const AudioClipPtr clip = library->Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_FALSE(library->IsMusic(name));
        EXPECT_GE(clip->LengthSeconds(), 0.05) << name;
        EXPECT_LE(clip->LengthSeconds(), 1.0) << name;
        // Peak serves sounds too, since holding a finished clip changes nothing.
        EXPECT_GT(Peak(clip), 0.2f) << name;
    }
}

class AudioLibraryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this suite running side by side do not
        // share a folder.
        dir =
            fs::temp_directory_path() /
            ("quorvik_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir / "music");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Load reads it. The parent folder must exist already.
    void Write(const fs::path& relative, const std::string& text) { std::ofstream(dir / relative) << text; }
    fs::path dir;
};

TEST_F(AudioLibraryFolder, ErrorsNameTheFileAndTheObject) {
    Write("instruments.mml", "@beep wave=pulse\n");
    Write("music/good.mml", "#track a\n@beep c\n");
    Write("music/bad.mml", "#track a\n@beep c x\n");
    // Has no .mml extension, so it must give neither a tune nor an error.
    Write("music/notes.txt", "not a tune");
    Write("sounds.json", R"({ "good": { "from": 440, "wave": "noise" }, "ping": { "from": "q" } })");
    AudioLibrary library;
    EXPECT_FALSE(library.Load(dir));
    const std::vector<std::string> expected = {
        (dir / "music" / "bad.mml").string() + ":2:9: unexpected 'x'",
        (dir / "sounds.json").string() + ": sound 'ping': 'from' is not a note name like \"c5\" or \"f#3\"",
        (dir / "sounds.json").string() + ": 'good' is already the name of another tune or sound",
    };
    EXPECT_EQ(library.Errors(), expected);
    // The tune keeps the name; the sound that clashed with it is dropped.
    EXPECT_TRUE(library.IsMusic("good"));
    EXPECT_EQ(library.Names(), std::vector<std::string>{"good"});
    EXPECT_FALSE(library.Find("bad"));
}

TEST_F(AudioLibraryFolder, MissingPartsAreReported) {
    AudioLibrary library;
    EXPECT_FALSE(library.Load(dir / "nowhere"));
    // A missing folder is one error, not one for each file it lacks.
    EXPECT_EQ(library.Errors().size(), 1u);
    Write("instruments.mml", "@beep wave=pulse\n");
    fs::remove_all(dir / "music");
    // Each Load starts a new error list: the count below is 2, without the error of the first
    // call.
    EXPECT_FALSE(library.Load(dir));
    EXPECT_EQ(library.Errors().size(), 2u);  // no music folder, no sounds file
}

// Every tune leans on the shared instruments: without them, one message names the file, not one
// "unknown instrument" per tune.
TEST_F(AudioLibraryFolder, WithoutTheSharedInstrumentsOneErrorNamesTheirFile) {
    Write("music/a.mml", "#track a\n@beep c\n");
    Write("music/b.mml", "#track a\n@beep d\n");
    Write("sounds.json", R"({ "ping": { "from": 440 } })");
    AudioLibrary library;
    EXPECT_FALSE(library.Load(dir));
    EXPECT_EQ(library.Errors(),
              std::vector<std::string>{(dir / "instruments.mml").string() + ": cannot open the file"});
    // A folder of that name exists but cannot be read as a file, which has a message of its own.
    fs::create_directory(dir / "instruments.mml");
    EXPECT_FALSE(library.Load(dir));
    EXPECT_EQ(library.Errors(), std::vector<std::string>{(dir / "instruments.mml").string() +
                                                         ": is a folder where a file belongs"});
    // Sounds do not need the instruments, so this one is there even though Load returned false.
    EXPECT_TRUE(library.Find("ping"));
}

}  // namespace
}  // namespace rt
