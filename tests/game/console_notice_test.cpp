// SPDX-License-Identifier: MIT
#include "game/console/console_notice.h"

#include <gtest/gtest.h>

#include "runtime/render/text_label.h"
#include "runtime/scene/scene.h"

namespace {

// Lines break only behind a slash. In the second case the first line is 31 characters long and
// "screenshots/" would make it 43, over the 32 allowed. With 5 columns "/" stays alone, because
// "/aaaa/" needs 6, while "aaaa/" fits exactly.
TEST(ConsoleNotice, APathFoldsAfterItsSlashesToFitTheLine) {
    const struct {
        const char* path;
        int columns;
        const char* folded;
    } cases[] = {
        {"~/shots/a.png", 32, "~/shots/a.png"},
        {"/home/ann/.local/share/quorvik/screenshots/quorvik-1.png", 32,
         "/home/ann/.local/share/quorvik/\nscreenshots/quorvik-1.png"},
        {"/aaaa/bbbb/cccc", 5, "/\naaaa/\nbbbb/\ncccc"},
        {"/a-name-longer-than-a-line/x", 8, "/\na-name-longer-than-a-line/\nx"},  // the label splits it
        {"", 8, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ConsoleNotice::FoldPath(c.path, c.columns), c.folded) << c.path;
}

class ConsoleNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& object = scene.Root().AddChild("Notice");
        notice = &object.AddComponent<ConsoleNotice>();
        notice->panel = &object.AddChild("Panel");
        notice->title = &notice->panel->AddChild("Title").AddComponent<rt::TextLabel>();
        notice->text = &notice->panel->AddChild("Text").AddComponent<rt::TextLabel>();
        notice->seconds = 1;
        scene.Activate(scene.Root());
        scene.Start();
    }
    // Each frame lasts a quarter of a second, so four of them use up the one second set in SetUp.
    // F12 goes down in the first frame only.
    void Frames(int count, bool f12 = false) {
        for (int k = 0; k < count; ++k) {
            scene.GetInput().BeginFrame();
            if (f12 && k == 0) scene.GetInput().PressKey(rt::Key::F12);
            scene.Tick(0.25f);
        }
    }

    rt::Scene scene{rt::SceneServices{}};
    ConsoleNotice* notice = nullptr;
};

TEST_F(ConsoleNoticeTest, ShowsForItsSecondsThenGoes) {
    EXPECT_FALSE(notice->Showing());
    ConsoleNotice::Show("SAVED", "/tmp/a.png");
    EXPECT_TRUE(notice->Showing());
    EXPECT_EQ(notice->title->text, "SAVED");
    EXPECT_EQ(notice->text->text, "/tmp/a.png");
    // Three frames make 0.75 seconds, still short of 1. The fourth reaches 1 exactly, since 0.25
    // has no rounding error as a float.
    Frames(3);
    EXPECT_TRUE(notice->Showing());
    Frames(1);
    EXPECT_FALSE(notice->Showing());
}

TEST_F(ConsoleNoticeTest, ANewMessageStartsTheTimeAgainAndF12PutsItAway) {
    ConsoleNotice::Show("ONE", "");
    Frames(3);
    ConsoleNotice::Show("TWO", "");
    // 1.5 seconds have passed since the first message but only 0.75 since the second, so the
    // notice is still up only if the second message restarted the time.
    Frames(3);
    EXPECT_TRUE(notice->Showing());
    EXPECT_EQ(notice->title->text, "TWO");
    Frames(1, true);
    EXPECT_FALSE(notice->Showing());
}

TEST(ConsoleNoticeGone, ASceneWithoutANoticeIgnoresMessages) {
    {
        // The inner block ends the life of the scene while the static instance pointer lives on.
        // Activation alone sets that pointer, as Start is not called here, and destroying the
        // scene has to clear it.
        rt::Scene scene{rt::SceneServices{}};
        scene.Root().AddChild("Notice").AddComponent<ConsoleNotice>();
        scene.Activate(scene.Root());
        ASSERT_NE(ConsoleNotice::instance, nullptr);
    }
    EXPECT_EQ(ConsoleNotice::instance, nullptr);
    ConsoleNotice::Show("NOWHERE", "");  // must not touch the notice that has gone
}

}  // namespace
