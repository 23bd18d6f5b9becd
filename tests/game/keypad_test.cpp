// SPDX-License-Identifier: MIT
#include "game/console/quit_button.h"
#include "game/console_fixture.h"
#include "runtime/input/pointer.h"

namespace {

using rt::Key;

// Drives the nine buttons by both of their inputs: pointer calls made straight on a button, and
// key frames fed to the engine. Every test starts in a started scene with the same labels, then
// compares the look given by Shown, the pressed flag and the button numbers gathered in clicks. A
// press alone records nothing; a click needs a release while the press still counts. The later
// tests add the exit and help overlays, which keep keys from the buttons while open, and the
// static typing hook.
class KeypadTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        StartScene();
        // The arguments fill buttons 0 to 8 in order, so 1 and 4 get null and start inactive,
        // while 2 gets an empty label and stays active.
        QuorvikEngine::SetButtons("Up", nullptr, "", "Left", nullptr, "Right", "a", "b", "c");
    }
};

TEST_F(KeypadTest, SetButtonsActivatesLabelsAndHidesNulls) {
    EXPECT_TRUE(buttons[0]->isActive());
    EXPECT_EQ(LabelText(0), "Up");
    EXPECT_EQ(Shown(0), "up");
    EXPECT_FALSE(buttons[1]->isActive());
    EXPECT_EQ(Shown(1), "inactive");
    EXPECT_TRUE(buttons[2]->isActive());  // an empty label is still an active button
    EXPECT_EQ(LabelText(2), "");
}

// LabelText gives an empty string for an inactive button, so the kept text can only be checked
// once the button is switched on again without a new label.
TEST_F(KeypadTest, NullLabelKeepsTheOldTextForLaterReactivation) {
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(LabelText(0), "");
    buttons[0]->SetActive(true);
    EXPECT_EQ(LabelText(0), "Up");
}

TEST_F(KeypadTest, PointerClickFiresOnReleaseOnly) {
    buttons[0]->OnPointerDown();
    EXPECT_EQ(Shown(0), "down");
    EXPECT_TRUE(clicks.empty());
    buttons[0]->OnPointerUp(true);
    EXPECT_EQ(Shown(0), "up");
    EXPECT_EQ(clicks, std::vector<int>{0});
}

// Leaving drops the press itself, so coming back does not restore it and the release finds nothing
// to finish.
TEST_F(KeypadTest, LeavingTheButtonCancelsEvenIfThePointerComesBack) {
    buttons[3]->OnPointerDown();
    buttons[3]->OnPointerExit();
    EXPECT_EQ(Shown(3), "up");
    buttons[3]->OnPointerEnter();
    buttons[3]->OnPointerUp(true);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeypadTest, ReleaseOfADeactivatedButtonDoesNotClick) {
    buttons[5]->OnPointerDown();
    buttons[5]->SetActive(false);
    buttons[5]->OnPointerUp(true);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Shown(5), "inactive");
}

TEST_F(KeypadTest, InactiveButtonIgnoresPresses) {
    buttons[1]->OnPointerDown();
    EXPECT_FALSE(buttons[1]->pressed);
    EXPECT_EQ(Shown(1), "inactive");
}

// The digits follow their places on the pad: 7 8 9 are buttons 0 to 2, 4 5 6 are 3 to 5, and 1 2 3
// are 6 to 8. Keypad8 and Keypad5 are left out because their buttons, 1 and 4, are inactive here.
TEST_F(KeypadTest, KeypadDigitsMapToTheButtonLayout) {
    const std::pair<Key, int> layout[] = {{Key::Keypad7, 0}, {Key::Keypad9, 2}, {Key::Keypad4, 3},
                                          {Key::Keypad6, 5}, {Key::Keypad1, 6}, {Key::Keypad2, 7},
                                          {Key::Keypad3, 8}};
    for (auto [key, button] : layout) {
        // Clicks pile up over the rounds and the whole list is compared below, so it must start
        // empty.
        clicks.clear();
        // The first list holds keys going down, the second keys coming up; two separate frames let
        // the "down" look be checked in between.
        KeyFrame({key});
        EXPECT_EQ(Shown(button), "down") << button;
        KeyFrame({}, {key});
        EXPECT_EQ(clicks, std::vector<int>{button});
    }
}

TEST_F(KeypadTest, KeyOfAnInactiveButtonIsPassedOver) {
    KeyFrame({Key::Keypad5}, {Key::Keypad5});  // button 4 has no label
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(buttons[4]->pressed);
}

TEST_F(KeypadTest, OnlyTheFirstKeyOfTheChainIsPressed) {
    KeyFrame({Key::Keypad7, Key::Keypad9});
    EXPECT_TRUE(buttons[0]->pressed);
    EXPECT_FALSE(buttons[2]->pressed);
}

// The press has to be handled before the release within the frame, or a quick tap would be lost.
TEST_F(KeypadTest, PressAndReleaseInOneFrameClicks) {
    KeyFrame({Key::Keypad4}, {Key::Keypad4});
    EXPECT_EQ(clicks, std::vector<int>{3});
}

// The release goes by the button's pressed flag, not by which press set it: Keypad8 went down
// while button 1 was inactive, yet its release clicks.
TEST_F(KeypadTest, KeyUpClicksWhenAnEarlierPressIsStillSet) {
    KeyFrame({Key::Keypad8});  // button 1 inactive: ignored
    buttons[1]->SetActive(true);
    buttons[1]->pressed = true;  // left over from an earlier click
    KeyFrame({}, {Key::Keypad8});
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(KeypadTest, EscapeTogglesTheExitOverlay) {
    EXPECT_FALSE(exitOverlay->ActiveSelf());  // hidden at start
    KeyFrame({Key::Escape});
    EXPECT_TRUE(exitOverlay->ActiveSelf());
    KeyFrame({Key::Escape});
    EXPECT_FALSE(exitOverlay->ActiveSelf());
}

TEST_F(KeypadTest, EscapeWithoutAnOverlayDoesNothing) {
    engine->exitObject = nullptr;
    KeyFrame({Key::Escape});
    EXPECT_FALSE(exitOverlay->ActiveSelf());
}

// The overlay's buttons, like the keypad's, act only when the press ends over them.
TEST_F(KeypadTest, OverlayButtonsActOnlyWhenReleasedOverThem) {
    // Builds one overlay button at the given x, so a pointer at (-2, 0) meets Resume and one at
    // (2, 0) meets Quit.
    auto overlayButton = [&](const std::string& name, float x, bool exit, bool resume) {
        auto& object = exitOverlay->AddChild(name);
        object.localPosition = {x, 0, 0};
        object.AddComponent<rt::PointerArea>();
        auto& button = object.AddComponent<QuitButton>();
        button.exit = exit;
        button.resume = resume;
    };
    overlayButton("Resume", -2, false, true);
    overlayButton("Quit", 2, true, false);
    KeyFrame({Key::Escape});
    rt::PointerRouter pointer;
    for (float x : {-2.0f, 2.0f}) {
        pointer.Press(scene, {x, 0});
        pointer.Release(scene, {x, -4});  // dragged off before letting go
    }
    EXPECT_TRUE(exitOverlay->ActiveSelf());
    EXPECT_FALSE(scene.QuitRequested());

    pointer.Press(scene, {-2, 0});
    pointer.Release(scene, {-2, 0});
    EXPECT_FALSE(exitOverlay->ActiveSelf());
    EXPECT_FALSE(scene.QuitRequested());
    // Resume has just closed the overlay, so Escape must open it again before Quit can be pressed.
    KeyFrame({Key::Escape});
    pointer.Press(scene, {2, 0});
    pointer.Release(scene, {2, 0});
    EXPECT_TRUE(scene.QuitRequested());
    EXPECT_TRUE(exitOverlay->ActiveSelf());  // quitting alone leaves the overlay up
}

// A key held down when an overlay comes up lets go without a click.
TEST_F(KeypadTest, AKeyHeldWhenTheOverlayOpensDoesNotClickBehindIt) {
    KeyFrame({Key::Keypad3});
    EXPECT_EQ(Shown(8), "down");
    KeyFrame({Key::Escape});
    KeyFrame({}, {Key::Keypad3});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Shown(8), "up");
    KeyFrame({Key::Escape});
    // With the overlay closed, the same key clicks again: the dropped press leaves nothing stuck.
    KeyFrame({Key::Keypad3}, {Key::Keypad3});
    EXPECT_EQ(clicks, std::vector<int>{8});
}

// The key that closes the help is used up by that, so button 0 does not click although Keypad7
// also comes up in the same frame.
TEST_F(KeypadTest, AnyButtonKeyPutsTheKeyHelpAwayWithoutAClick) {
    QuorvikEngine::ShowKeyHelp();
    EXPECT_TRUE(helpOverlay->ActiveSelf());
    EXPECT_TRUE(QuorvikEngine::OverlayOpen());
    KeyFrame({Key::Keypad7}, {Key::Keypad7});
    EXPECT_FALSE(helpOverlay->ActiveSelf());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeypadTest, EscapePutsTheKeyHelpAwayBeforeItOpensTheExitOverlay) {
    KeyFrame({Key::F1});
    KeyFrame({Key::Escape});
    EXPECT_FALSE(helpOverlay->ActiveSelf());
    EXPECT_FALSE(exitOverlay->ActiveSelf());
    KeyFrame({Key::Escape});
    EXPECT_TRUE(exitOverlay->ActiveSelf());
    KeyFrame({Key::F1});  // no help over the question of leaving
    QuorvikEngine::ShowKeyHelp();
    EXPECT_FALSE(helpOverlay->ActiveSelf());
}

// The button is found by its label and not by its place: "Back" on 8, "Cancel" on 6, and no click
// where neither is shown.
TEST_F(KeypadTest, BackspacePressesTheWayBackWhereverTheScreenHasIt) {
    const struct {
        std::vector<ButtonLabel> labels;
        std::vector<int> clicked;
    } cases[] = {
        {{"Up", nullptr, "", "Left", nullptr, "Right", "a", "b", "Back"}, {8}},
        {{"Up", nullptr, "", "Left", nullptr, "Right", "Cancel", "b", "c"}, {6}},
        {{"Up", nullptr, "", "Left", nullptr, "Right", "a", "b", nullptr}, {}},
    };
    for (const auto& c : cases) {
        const auto& l = c.labels;
        QuorvikEngine::SetButtons(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8]);
        clicks.clear();
        KeyFrame({Key::Backspace});
        KeyFrame({}, {Key::Backspace});
        EXPECT_EQ(clicks, c.clicked);
    }
}

// While a screen takes typing, letters, Enter and Backspace are its own; the arrows still move.
TEST_F(KeypadTest, TypingKeysPressNoButtonWhileTheScreenTypes) {
    QuorvikEngine::SetButtons("a", "b", "c", "d", "e", "f", "g", "h", "Back");
    // The hook is static and would outlast this test, so it is set back to null below; that also
    // gives W its button again.
    QuorvikEngine::typingInFocus = [] { return true; };
    for (Key key : {Key::W, Key::A, Key::Enter, Key::Backspace}) KeyFrame({key}, {key});
    EXPECT_TRUE(clicks.empty());
    KeyFrame({Key::Up}, {Key::Up});
    QuorvikEngine::typingInFocus = nullptr;
    KeyFrame({Key::W}, {Key::W});
    // One click comes from the Up arrow during typing and one from W after it, both on button 1.
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
}

}  // namespace
