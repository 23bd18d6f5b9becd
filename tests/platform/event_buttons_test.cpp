// SPDX-License-Identifier: MIT
#include <SDL.h>

#include <optional>

#include "game/console_fixture.h"
#include "platform/sdl/sdl_input.h"

namespace {

// One input as SDL reports it: going down with `down`, and back up.
struct Gesture {
    // Decides which of the other fields count: sym matters for Key alone and value for Stick
    // alone, while code is read for each kind.
    enum class Kind { Key, Pad, Stick } kind;
    int code;       // scancode, controller button or controller axis
    int sym = 0;    // the keycode, for keys
    int value = 0;  // how far the stick is pushed
};

// The scancode is the key's place on the keyboard, the keycode is what the layout puts there. They
// are given separately so that a case can make them disagree.
Gesture KeyOf(SDL_Scancode code, SDL_Keycode sym = SDLK_UNKNOWN) {
    return {Gesture::Kind::Key, code, static_cast<int>(sym)};
}
Gesture PadOf(SDL_GameControllerButton button) { return {Gesture::Kind::Pad, button}; }
// The sign of value gives the direction: negative is left on the X axis and up on the Y axis.
Gesture StickOf(SDL_GameControllerAxis axis, int value) { return {Gesture::Kind::Stick, axis, 0, value}; }

// Fields not set below stay zero, among them key.repeat, so a key event built here counts as a
// first press.
SDL_Event EventOf(const Gesture& g, bool down) {
    SDL_Event event{};
    switch (g.kind) {
        case Gesture::Kind::Key:
            event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.keysym.scancode = static_cast<SDL_Scancode>(g.code);
            event.key.keysym.sym = g.sym;
            break;
        case Gesture::Kind::Pad:
            event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            event.cbutton.button = static_cast<Uint8>(g.code);
            break;
        case Gesture::Kind::Stick:
            event.type = SDL_CONTROLLERAXISMOTION;
            event.caxis.axis = static_cast<Uint8>(g.code);
            // An axis has no "up" event: letting go is one more motion, back to 0. A push of 30000
            // is thus sent as 30000 and then 0.
            event.caxis.value = static_cast<Sint16>(down ? g.value : 0);
            break;
    }
    return event;
}

// Sends made-up SDL events through the translator into the scene's input, and reads back from
// clicks the numbers of the buttons that were clicked.
class EventButtonsTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        StartScene();
        // The buttons are numbered from 0 in this order, so 0 is "a", 4 is "e" and 8 is "Back".
        // These are the numbers the tests expect in clicks.
        QuorvikEngine::SetButtons("a", "b", "c", "d", "e", "f", "g", "h", "Back");
    }

    // The gesture made through the platform's translation, a frame going down and one coming back up.
    std::vector<int> Clicks(const Gesture& gesture) {
        // Starts empty, so the result belongs to this gesture alone.
        clicks.clear();
        for (bool down : {true, false}) {
            // The order matters: BeginFrame drops the presses of the frame before, Translate adds
            // the new event, and Tick lets the scene act on it. With BeginFrame after Translate,
            // the new press would be lost before the scene saw it.
            scene.GetInput().BeginFrame();
            translator.Translate(EventOf(gesture, down), scene.GetInput());
            scene.Tick(1.0f / 60);
        }
        return clicks;
    }

    // Lives as long as the test, so a controller opened in one frame is still open in the next.
    SdlInputTranslator translator;
};

TEST_F(EventButtonsTest, KeysAndGamepadPressTheirButtonOnlyWithTheOverlayClosed) {
    // The buttons form three rows of three, like a keypad: 7 is button 0, 5 is button 4, 1 is
    // button 6 and 3 is button 8. Digits go by their place, so the key at SDL_SCANCODE_3 gives 8
    // even when its keycode is a quotation mark. On the left stick 20000 is enough for a press and
    // 12000 is not. An empty button means that the input must click nothing.
    const struct {
        const char* what;
        Gesture gesture;
        std::optional<int> button;
    } cases[] = {
        {"keypad 7", KeyOf(SDL_SCANCODE_KP_7, SDLK_KP_7), 0},
        {"keypad 3", KeyOf(SDL_SCANCODE_KP_3, SDLK_KP_3), 8},
        {"digit 7", KeyOf(SDL_SCANCODE_7, SDLK_7), 0},
        {"digit 5", KeyOf(SDL_SCANCODE_5, SDLK_5), 4},
        {"digit 1", KeyOf(SDL_SCANCODE_1, SDLK_1), 6},
        {"digit 3 on a layout with another keycap there", KeyOf(SDL_SCANCODE_3, '"'), 8},
        {"up arrow", KeyOf(SDL_SCANCODE_UP, SDLK_UP), 1},
        {"left arrow", KeyOf(SDL_SCANCODE_LEFT, SDLK_LEFT), 3},
        {"right arrow", KeyOf(SDL_SCANCODE_RIGHT, SDLK_RIGHT), 5},
        {"down arrow", KeyOf(SDL_SCANCODE_DOWN, SDLK_DOWN), 7},
        {"W", KeyOf(SDL_SCANCODE_W, SDLK_w), 1},
        {"A", KeyOf(SDL_SCANCODE_A, SDLK_a), 3},
        {"S", KeyOf(SDL_SCANCODE_S, SDLK_s), 7},
        {"D", KeyOf(SDL_SCANCODE_D, SDLK_d), 5},
        {"Enter", KeyOf(SDL_SCANCODE_RETURN, SDLK_RETURN), 4},
        {"keypad Enter", KeyOf(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 4},
        {"Space", KeyOf(SDL_SCANCODE_SPACE, SDLK_SPACE), 4},
        {"Backspace", KeyOf(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), 8},
        {"Q", KeyOf(SDL_SCANCODE_Q, SDLK_q), std::nullopt},
        {"keypad 0", KeyOf(SDL_SCANCODE_KP_0, SDLK_KP_0), std::nullopt},
        {"F2", KeyOf(SDL_SCANCODE_F2, SDLK_F2), std::nullopt},
        {"D-pad up", PadOf(SDL_CONTROLLER_BUTTON_DPAD_UP), 1},
        {"D-pad left", PadOf(SDL_CONTROLLER_BUTTON_DPAD_LEFT), 3},
        {"D-pad right", PadOf(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 5},
        {"D-pad down", PadOf(SDL_CONTROLLER_BUTTON_DPAD_DOWN), 7},
        {"pad A", PadOf(SDL_CONTROLLER_BUTTON_A), 4},
        {"pad B", PadOf(SDL_CONTROLLER_BUTTON_B), 8},
        {"pad X", PadOf(SDL_CONTROLLER_BUTTON_X), 0},
        {"pad Y", PadOf(SDL_CONTROLLER_BUTTON_Y), 2},
        {"left shoulder", PadOf(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), 6},
        {"right shoulder", PadOf(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), 8},
        {"left stick, right", StickOf(SDL_CONTROLLER_AXIS_LEFTX, 30000), 5},
        {"left stick, left", StickOf(SDL_CONTROLLER_AXIS_LEFTX, -30000), 3},
        {"left stick, up", StickOf(SDL_CONTROLLER_AXIS_LEFTY, -30000), 1},
        {"left stick, down", StickOf(SDL_CONTROLLER_AXIS_LEFTY, 20000), 7},
        {"left stick, barely pushed", StickOf(SDL_CONTROLLER_AXIS_LEFTX, 12000), std::nullopt},
        {"right stick", StickOf(SDL_CONTROLLER_AXIS_RIGHTX, 30000), std::nullopt},
        {"left stick pressed in", PadOf(SDL_CONTROLLER_BUTTON_LEFTSTICK), std::nullopt},
    };
    // The whole table runs twice. With the overlay open each case expects an empty list, even
    // those that click a button when it is closed.
    for (bool overlayOpen : {false, true}) {
        for (const auto& c : cases) {
            // Set again for each case, so that one gesture that moved the overlay could not upset
            // the cases after it.
            exitOverlay->SetActive(overlayOpen);
            // A list of one number also demands a single click for the press and the release
            // together: {4} passes, {4, 4} does not.
            const std::vector<int> expected =
                c.button && !overlayOpen ? std::vector<int>{*c.button} : std::vector<int>{};
            EXPECT_EQ(Clicks(c.gesture), expected) << c.what << (overlayOpen ? ", overlay open" : "");
            // None of these inputs may open or close the overlay by itself.
            EXPECT_EQ(exitOverlay->ActiveSelf(), overlayOpen) << c.what;
        }
    }
}

// The first gesture opens the overlay and the second closes it, so Start begins from the same
// closed state as Escape did.
TEST_F(EventButtonsTest, EscapeAndStartShowAndHideTheExitOverlay) {
    for (const Gesture& gesture :
         {KeyOf(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), PadOf(SDL_CONTROLLER_BUTTON_START)}) {
        // Clicks covers press and release, so the overlay has to change once per gesture; a change
        // on each of the two would leave it closed here.
        EXPECT_TRUE(Clicks(gesture).empty());
        EXPECT_TRUE(exitOverlay->ActiveSelf());
        Clicks(gesture);
        EXPECT_FALSE(exitOverlay->ActiveSelf());
    }
}

// Works like the exit overlay: one full gesture shows the help, the next hides it, and the loop
// leaves it hidden for the second input.
TEST_F(EventButtonsTest, F1AndTheBackButtonShowAndHideTheKeyHelp) {
    for (const Gesture& gesture : {KeyOf(SDL_SCANCODE_F1, SDLK_F1), PadOf(SDL_CONTROLLER_BUTTON_BACK)}) {
        Clicks(gesture);
        EXPECT_TRUE(helpOverlay->ActiveSelf());
        Clicks(gesture);
        EXPECT_FALSE(helpOverlay->ActiveSelf());
    }
}

// A stick held past half way and wobbling a little presses once; it lets go only near the centre.
TEST_F(EventButtonsTest, AStickHeldOverTheThresholdPressesOnce) {
    // One frame with the stick at value. Passing true to EventOf keeps it from sending 0, so the
    // stick does not return to the centre between pushes.
    auto push = [&](int value) {
        scene.GetInput().BeginFrame();
        translator.Translate(EventOf(StickOf(SDL_CONTROLLER_AXIS_LEFTX, value), true), scene.GetInput());
        scene.Tick(1.0f / 60);
    };
    clicks.clear();
    // 20000 presses the button. The dips to 15000 and 10000 do not let it go, so going up to 17000
    // is no second press.
    for (int value : {20000, 15000, 20000, 10000, 17000}) push(value);
    // Still empty because a button clicks when it is let go, not when it goes down.
    EXPECT_TRUE(clicks.empty());
    // 4000 is near enough to the centre to let go, which gives the one click on button 5, to the
    // right.
    push(4000);
    EXPECT_EQ(clicks, std::vector<int>{5});
}

// A controller SDL itself reports, plugged in and pulled out while the game runs: a virtual one,
// so no device is needed.
class HotPlugTest : public EventButtonsTest {
protected:
    void SetUp() override {
        EventButtonsTest::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // SDL's controller support.
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        SDL_Quit();
        EventButtonsTest::TearDown();
    }

    // One frame of whatever SDL has to say, through the translation.
    std::vector<int> Frame() {
        clicks.clear();
        scene.GetInput().BeginFrame();
        // Virtual buttons set since the last frame turn into events only when SDL updates its
        // devices, so this comes before polling.
        SDL_GameControllerUpdate();
        // More than one event may be waiting, for instance when a device arrives; all of them go
        // into the same frame.
        SDL_Event event;
        while (SDL_PollEvent(&event)) translator.Translate(event, scene.GetInput());
        scene.Tick(1.0f / 60);
        return clicks;
    }
    // Press and release take a frame each, since SDL would see only the final state if both were
    // set before one update. Frame clears clicks, so the two results are joined here.
    std::vector<int> Press(SDL_Joystick* stick, SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(stick, button, 1);
        std::vector<int> pressed = Frame();
        SDL_JoystickSetVirtualButton(stick, button, 0);
        const std::vector<int> released = Frame();
        pressed.insert(pressed.end(), released.begin(), released.end());
        return pressed;
    }
};

TEST_F(HotPlugTest, AControllerPluggedInIsOpenedAndPulledOutIsClosed) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The device index can shift as devices come and go, while the instance id stays with this
    // attachment and can still be looked up after it is gone.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    // Delivers SDL's report of the new device, upon which the translator opens it.
    Frame();
    EXPECT_EQ(translator.OpenControllers(), 1);
    // Finds only controllers that are open. The test opens none itself, so a result here is the
    // translator's doing.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
    ASSERT_NE(controller, nullptr);
    SDL_Joystick* stick = SDL_GameControllerGetJoystick(controller);
    EXPECT_EQ(Press(stick, SDL_CONTROLLER_BUTTON_A), std::vector<int>{4});
    EXPECT_EQ(Press(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT), std::vector<int>{3});

    // Pulled out with a button held: SDL lets go of the button first, and the device is given back.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    // Button B is now down. The returned clicks are ignored, as a click is due only when it is let
    // go.
    Frame();
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    // The release on unplugging counts like a normal one and clicks button 8.
    EXPECT_EQ(Frame(), std::vector<int>{8});
    EXPECT_EQ(translator.OpenControllers(), 0);
    EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr);
    // The key must not stay down after its device is gone.
    EXPECT_FALSE(scene.GetInput().GetKey(rt::Key::PadB));

    // Plugged in again, it works again.
    const int again = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(again, 0) << SDL_GetError();
    Frame();
    EXPECT_EQ(translator.OpenControllers(), 1);
    // The new attachment has an instance id of its own, so the controller is looked up afresh; the
    // old pointers belong to the closed one.
    controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(again));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Press(SDL_GameControllerGetJoystick(controller), SDL_CONTROLLER_BUTTON_Y), std::vector<int>{2});
}

TEST_F(EventButtonsTest, HeldKeysDoNotRepeat) {
    SDL_Event event = EventOf(KeyOf(SDL_SCANCODE_KP_5, SDLK_KP_5), true);
    translator.Translate(event, scene.GetInput());
    // SDL marks the events it sends for a key that is kept down with a nonzero repeat.
    event.key.repeat = 1;
    // Drops the first press, so GetKeyDown could be true below only if the repeat were taken for a
    // new one.
    scene.GetInput().BeginFrame();
    translator.Translate(event, scene.GetInput());
    EXPECT_FALSE(scene.GetInput().GetKeyDown(rt::Key::Keypad5));
}

}  // namespace
