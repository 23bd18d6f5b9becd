// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace rt {
namespace {

// A clip made on demand that counts how often it was made.
class OnDemandClip : public ::testing::Test {
protected:
    // The 4 is the length announced in advance, so Frames() can answer before anything is
    // rendered. The callback uses renders, which is initialised after clip; that works because
    // rendering waits for a Hold.
    AudioClipPtr clip = AudioClip::MakeOnDemand("tune", 4, [this](const std::atomic<bool>&) {
        ++renders;
        return std::vector<float>{0.1f, 0.2f, 0.3f, 2.0f};
    });
    std::atomic<int> renders = 0;
};

TEST_F(OnDemandClip, IsMadeWhileHeldAndLetGoWithTheLastHold) {
    EXPECT_EQ(clip->Frames(), 4u);
    EXPECT_FALSE(clip->InMemory());
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_FALSE(clip->Ready());
    {
        AudioClip::Hold first(clip);
        AudioClip::Hold second(clip);
        clip->Wait();
        EXPECT_TRUE(clip->Ready());
        EXPECT_EQ(std::vector<float>(clip->Samples().begin(), clip->Samples().end()),
                  (std::vector<float>{0.1f, 0.2f, 0.3f, 1.0f}));  // made safe like any clip
        // Moving hands the hold over, and assigning an empty Hold gives up the second. Of the two
        // holds one is left, and it is enough to keep the samples.
        AudioClip::Hold moved = std::move(first);
        second = AudioClip::Hold();
        EXPECT_TRUE(clip->InMemory());
    }
    EXPECT_FALSE(clip->InMemory());
    EXPECT_TRUE(clip->Samples().empty());
    // The overlapping holds shared a single render; the new hold below causes another.
    EXPECT_EQ(renders, 1);
    AudioClip::Hold again(clip);
    clip->Wait();
    EXPECT_EQ(clip->Samples().size(), 4u);
    EXPECT_EQ(renders, 2);
}

// Letting go of a tune still being made does not wait for all of it: the render is called off.
TEST(OnDemandClipCancel, LettingGoCallsOffARenderUnderWay) {
    std::atomic<bool> started = false, sawCancel = false;
    const AudioClipPtr clip = AudioClip::MakeOnDemand("long", 8, [&](const std::atomic<bool>& cancelled) {
        started = true;
        // A time limit, so that a cancel that never arrives fails the test instead of hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!cancelled && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawCancel = cancelled.load();
        return std::vector<float>(8, 0.5f);
    });
    {
        // Waits for the render to start before letting go. Otherwise it might be called off before
        // the callback ran, and sawCancel would stay false.
        AudioClip::Hold hold(clip);
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The callback sets sawCancel near its end, so letting go has to wait for the callback to
    // return. It also uses this test's locals by reference.
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(clip->InMemory());
}

TEST(OnDemandClipCancel, HoldingAFinishedClipDoesNothing) {
    const AudioClipPtr clip = AudioClip::Make("beep", std::vector<float>(3, 0.5f));
    {
        AudioClip::Hold hold(clip);
        EXPECT_TRUE(clip->Ready());
    }
    // A clip made from samples keeps them after its last hold, unlike one made on demand.
    EXPECT_TRUE(clip->InMemory());
    EXPECT_EQ(clip->Samples().size(), 3u);
}

}  // namespace
}  // namespace rt
