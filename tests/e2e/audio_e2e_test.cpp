// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "e2e/game_run.h"

namespace {

// "RIFF" size "WAVE" ... with 16-bit stereo at 44100 Hz: 4 bytes a frame.
size_t WavFrames(const std::string& bytes) {
    // The header is taken to be 44 bytes long. Shorter input or input without both tags counts as
    // 0 frames, which fails the tests that call this.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return 0;
    return (bytes.size() - 44) / 4;
}

TEST(AudioE2E, RendersATuneForTheAskedSeconds) {
    GameRun game;
    ASSERT_EQ(game.Run("--music town --seconds 2 --wav " + game.Path("town.wav").string()), 0) << game.Output();
    // The length must match to the frame: 2 * 44100 = 88200.
    EXPECT_EQ(WavFrames(game.Read("town.wav")), 2u * 44100u);
}

TEST(AudioE2E, RendersASoundForItsOwnLength) {
    GameRun game;
    ASSERT_EQ(game.Run("--sound hit --wav " + game.Path("hit.wav").string()), 0) << game.Output();
    const size_t frames = WavFrames(game.Read("hit.wav"));
    // The sound sets its own length, so the bounds are wide: more than 2205 frames, a twentieth of
    // a second, and less than one second.
    EXPECT_GT(frames, 44100u / 20);
    EXPECT_LT(frames, 44100u);
}

TEST(AudioE2E, AnUnknownNameIsAnError) {
    GameRun game;
    EXPECT_EQ(game.Run("--music nowhere --wav " + game.Path("x.wav").string()), 1);
    EXPECT_NE(game.Output().find("no tune or sound named 'nowhere'"), std::string::npos) << game.Output();
}

}  // namespace
