// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/input/held_keys.h"
#include "runtime/input/input.h"
#include "runtime/platform/platform.h"

// The browser: frames go into the page's canvas, the page's keyboard, pointer and gamepad events
// become the runtime's input, and Web Audio pulls samples from the mixer. Only one exists at a time:
// the page's event listeners reach it through Current().
class WebPlatform final : public rt::Platform {
public:
    // A fixed screen (width x height, as the headless platform has) and a fixed clock of 60 frames a
    // second make a scripted run draw the very frames a headless run draws; without them the frame
    // fits the browser window and time is the browser's.
    struct Settings {
        int width = 0, height = 0;  // 0 x 0: fit the window
        bool fixedClock = false;
    };

    explicit WebPlatform(Settings settings);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;
    static WebPlatform* Current();

    bool PollEvents(rt::FrameInput& input) override;
    float Aspect() const override;
    float PixelDensity(int baseWidth, int baseHeight) const override;
    void Present(const rt::Image& frame) override;
    float FrameSeconds() override;
    void AttachAudio(rt::Mixer& mixer) override;
    void ResizeWindow(int width, int height) override;
    void ToggleFullscreen() override;
    void Notify(const std::string& message) override;

    // From the page's listeners. A key answers whether the game uses it (the page then keeps it
    // from the browser); pointer positions are in frame pixels.
    bool Key(bool down, bool repeat, bool alt, const std::string& code, const std::string& key);
    enum class PointerKind { Down, Move, Up, Leave };
    void Pointer(PointerKind kind, float frameX, float frameY);
    // Fills `frames` interleaved frames of sound; silence before the mixer is attached.
    void RenderAudio(float* out, int frames);

private:
    struct PointerEvent {
        PointerKind kind;
        float x, y;
    };
    struct KeyEvent {
        rt::Key key;
        bool down;
    };
    void PollGamepads(rt::Input& keys);
    // The area the frame is shown in, in device pixels.
    void ShownArea(int* width, int* height) const;

    Settings settings_;
    std::vector<KeyEvent> keys_;
    std::vector<PointerEvent> pointer_;
    std::vector<rt::HeldKeys> pads_;  // each gamepad's buttons and stick, as keys held down
    rt::Mixer* mixer_ = nullptr;
    double lastMilliseconds_ = 0;
};
