// SPDX-License-Identifier: MIT
#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/web/web_keys.h"
#include "runtime/audio/mixer.h"
#include "runtime/scene/scene.h"

// The page's side of each call lives in web_pre.js, under Module.quorvik.
// clang-format off
EM_JS(void, quorvik_web_area, (int* width, int* height), {
    const area = Module.quorvik.area();
    HEAP32[width >> 2] = area.width;
    HEAP32[height >> 2] = area.height;
});
EM_JS(int, quorvik_web_present, (const void* pixels, int width, int height), {
    return Module.quorvik.present(pixels, width, height) ? 1 : 0;
});
EM_JS(void, quorvik_web_attach_audio, (int rate, int channels), {
    Module.quorvik.attachAudio(rate, channels);
});
EM_JS(int, quorvik_web_gamepads, (int* out, int most), {
    return Module.quorvik.gamepads(out, most);
});
EM_JS(void, quorvik_web_fullscreen, (), { Module.quorvik.toggleFullscreen(); });
EM_JS(void, quorvik_web_notify, (const char* message), { Module.quorvik.notify(UTF8ToString(message)); });
// clang-format on

namespace {
WebPlatform* current = nullptr;
constexpr int kMostPads = 4;
constexpr int kPadFields = 4;       // connected, buttons (one bit each), left stick x and y in thousandths
constexpr int kChannels = 2;        // what the page asks of the mixer when it has none yet
constexpr float kStickFull = 1000;  // the page sends a stick's push in thousandths
}  // namespace

WebPlatform::WebPlatform(Settings settings) : settings_(settings), pads_(kMostPads) {
    current = this;
    lastMilliseconds_ = emscripten_get_now();
}

WebPlatform::~WebPlatform() {
    if (current == this) current = nullptr;
}

WebPlatform* WebPlatform::Current() { return current; }

bool WebPlatform::Key(bool down, bool repeat, bool alt, const std::string& code, const std::string& key) {
    const auto mapped = WebKeyOf(code, key);
    if (!mapped) return false;
    // Fullscreen is the page's to change, and only within the key's own event.
    if (*mapped == rt::Key::F11 || (alt && *mapped == rt::Key::Enter)) {
        if (down && !repeat) ToggleFullscreen();
        return true;
    }
    if (!repeat) keys_.push_back({*mapped, down});
    return *mapped != rt::Key::F12;  // the browser keeps its own use of F12 as well
}

void WebPlatform::Pointer(PointerKind kind, float frameX, float frameY) {
    pointer_.push_back({kind, frameX, frameY});
}

// The browser tells gamepads only when asked, so each frame asks. A pad pulled out lets go of its keys.
void WebPlatform::PollGamepads(rt::Input& keys) {
    int state[kMostPads * kPadFields] = {};
    const int count = std::min(quorvik_web_gamepads(state, kMostPads), kMostPads);
    for (int p = 0; p < kMostPads; ++p) {
        rt::HeldKeys& pad = pads_[p];
        const int* s = state + p * kPadFields;
        if (p >= count || !s[0]) {
            pad.ReleaseAll(keys);
            continue;
        }
        for (int button = 0; button < 16; ++button)
            if (const auto key = WebPadKeyOf(button)) pad.Set(*key, (s[1] >> button) & 1, keys);
        pad.Stick(rt::Key::PadLeft, rt::Key::PadRight, static_cast<float>(s[2]) / kStickFull, keys);
        pad.Stick(rt::Key::PadUp, rt::Key::PadDown, static_cast<float>(s[3]) / kStickFull, keys);
    }
}

bool WebPlatform::PollEvents(rt::FrameInput& input) {
    rt::Input& keys = input.scene.GetInput();
    for (const KeyEvent& event : keys_) {
        if (event.down)
            keys.PressKey(event.key);
        else
            keys.ReleaseKey(event.key);
    }
    keys_.clear();
    for (const PointerEvent& event : pointer_) {
        const rt::Vec2 world = input.mapping.ToWorld(event.x, event.y);
        switch (event.kind) {
            case PointerKind::Down:
                input.pointer.Press(input.scene, world);
                break;
            case PointerKind::Move:
                input.pointer.Move(input.scene, world);
                break;
            case PointerKind::Up:
                input.pointer.Release(input.scene, world);
                break;
            case PointerKind::Leave:
                input.pointer.Leave(input.scene);
                break;
        }
    }
    pointer_.clear();
    PollGamepads(keys);
    return true;
}

void WebPlatform::ShownArea(int* width, int* height) const {
    if (settings_.width > 0) {
        *width = settings_.width;
        *height = settings_.height;
        return;
    }
    quorvik_web_area(width, height);
}

float WebPlatform::Aspect() const {
    int w = 0, h = 0;
    ShownArea(&w, &h);
    return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

// Fitting the window, the frame is drawn at the size it is shown (as on the desktop), so every art
// pixel and font dot lands on whole device pixels; a fixed screen is drawn at its own size.
float WebPlatform::PixelDensity(int baseWidth, int baseHeight) const {
    if (settings_.width > 0) return 1;
    int w = 0, h = 0;
    ShownArea(&w, &h);
    if (baseWidth <= 0 || baseHeight <= 0 || w <= 0 || h <= 0) return 1;
    const float fit = std::min(static_cast<float>(w) / baseWidth, static_cast<float>(h) / baseHeight);
    return std::clamp(fit, 0.25f, 4.0f);
}

// A frame drawn after files were written waits for the browser's storage to take them: the game's
// word that a save is done appears only once it is.
void WebPlatform::Present(const rt::Image& frame) {
    if (quorvik_web_present(frame.Data(), frame.Width(), frame.Height())) emscripten_pause_main_loop();
}

float WebPlatform::FrameSeconds() {
    if (settings_.fixedClock) return 1.0f / 60.0f;
    const double now = emscripten_get_now();
    const double seconds = (now - lastMilliseconds_) / 1000.0;
    lastMilliseconds_ = now;
    return static_cast<float>(std::min(seconds, 0.1));  // a stall must not fast-forward timed routines
}

void WebPlatform::AttachAudio(rt::Mixer& mixer) {
    mixer_ = &mixer;
    quorvik_web_attach_audio(mixer.SampleRate(), mixer.Channels());
}

void WebPlatform::RenderAudio(float* out, int frames) {
    if (mixer_) {
        mixer_->Render(out, frames);
        return;
    }
    std::fill(out, out + frames * kChannels, 0.0f);
}

void WebPlatform::ResizeWindow(int width, int height) {
    if (settings_.width <= 0) return;  // the player sizes the browser window, not a script
    settings_.width = width;
    settings_.height = height;
}

void WebPlatform::ToggleFullscreen() { quorvik_web_fullscreen(); }

void WebPlatform::Notify(const std::string& message) {
    rt::Platform::Notify(message);
    quorvik_web_notify(message.c_str());
}

// What the page's listeners call.
extern "C" {
EMSCRIPTEN_KEEPALIVE int quorvik_web_key(int down, int repeat, int alt, const char* code, const char* key) {
    WebPlatform* platform = WebPlatform::Current();
    return platform && platform->Key(down != 0, repeat != 0, alt != 0, code, key) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void quorvik_web_pointer(int kind, float frameX, float frameY) {
    if (WebPlatform* platform = WebPlatform::Current())
        platform->Pointer(static_cast<WebPlatform::PointerKind>(kind), frameX, frameY);
}

EMSCRIPTEN_KEEPALIVE void quorvik_web_audio(float* out, int frames) {
    if (WebPlatform* platform = WebPlatform::Current()) platform->RenderAudio(out, frames);
}

EMSCRIPTEN_KEEPALIVE void quorvik_web_resume() { emscripten_resume_main_loop(); }
}
