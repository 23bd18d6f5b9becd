// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/audio/mixer.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"

namespace {
std::optional<rt::Key> KeyOf(const SDL_Keysym& keysym) {
    // Typing keys follow the keyboard's layout, so a name is typed as the keycaps read.
    if (keysym.sym >= 0 && keysym.sym < 128)
        if (auto typing = rt::KeyTyping(static_cast<char>(keysym.sym))) return typing;
    switch (keysym.scancode) {
        case SDL_SCANCODE_ESCAPE: return rt::Key::Escape;
        case SDL_SCANCODE_KP_0: return rt::Key::Keypad0;
        case SDL_SCANCODE_KP_1: return rt::Key::Keypad1;
        case SDL_SCANCODE_KP_2: return rt::Key::Keypad2;
        case SDL_SCANCODE_KP_3: return rt::Key::Keypad3;
        case SDL_SCANCODE_KP_4: return rt::Key::Keypad4;
        case SDL_SCANCODE_KP_5: return rt::Key::Keypad5;
        case SDL_SCANCODE_KP_6: return rt::Key::Keypad6;
        case SDL_SCANCODE_KP_7: return rt::Key::Keypad7;
        case SDL_SCANCODE_KP_8: return rt::Key::Keypad8;
        case SDL_SCANCODE_KP_9: return rt::Key::Keypad9;
        case SDL_SCANCODE_RETURN: return rt::Key::Enter;
        case SDL_SCANCODE_KP_ENTER: return rt::Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return rt::Key::Backspace;
        case SDL_SCANCODE_F11: return rt::Key::F11;
        case SDL_SCANCODE_LALT: return rt::Key::LeftAlt;
        case SDL_SCANCODE_RALT: return rt::Key::RightAlt;
        default: return std::nullopt;
    }
}
}  // namespace

struct SdlPlatform::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    SDL_Rect target{};  // where the last frame was drawn in the window's output pixels
    Uint64 lastTicks = 0;
    SDL_AudioDeviceID audioDevice = 0;
};

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const std::string& title, int width, int height,
                                                 std::string* error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * 2,
                                     height * 2, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state->window) state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!state->renderer) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        if (state->window) SDL_DestroyWindow(state->window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    state->lastTicks = SDL_GetPerformanceCounter();
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(state)));
}

SdlPlatform::SdlPlatform(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlPlatform::~SdlPlatform() {
    if (state_->audioDevice) SDL_CloseAudioDevice(state_->audioDevice);
    if (state_->texture) SDL_DestroyTexture(state_->texture);
    SDL_DestroyRenderer(state_->renderer);
    SDL_DestroyWindow(state_->window);
    SDL_Quit();
}

void SdlPlatform::ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(state_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlPlatform::ToFramePixel(int windowX, int windowY, rt::Vec2* frame) const {
    // Mouse events come in window coordinates, which differ from output pixels on high-DPI screens.
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(state_->window, &windowW, &windowH);
    SDL_GetRendererOutputSize(state_->renderer, &outputW, &outputH);
    const SDL_Rect& t = state_->target;
    if (windowW <= 0 || windowH <= 0 || t.w <= 0 || t.h <= 0) return false;
    const float ox = windowX * static_cast<float>(outputW) / windowW;
    const float oy = windowY * static_cast<float>(outputH) / windowH;
    frame->x = (ox - t.x) * state_->textureWidth / t.w;
    frame->y = (oy - t.y) * state_->textureHeight / t.h;
    return true;
}

bool SdlPlatform::PollEvents(rt::FrameInput& input) {
    SDL_Event event;
    rt::Input& keys = input.scene.GetInput();
    auto toWorld = [&](float fx, float fy) { return input.mapping.ToWorld(fx, fy); };
    while (SDL_PollEvent(&event)) {
        rt::Vec2 frame;
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN: {
                const SDL_Scancode code = event.key.keysym.scancode;
                const bool alt = event.key.keysym.mod & KMOD_ALT;
                if (code == SDL_SCANCODE_F11 || (alt && code == SDL_SCANCODE_RETURN)) {
                    if (!event.key.repeat) ToggleFullscreen();
                    break;
                }
                if (auto key = KeyOf(event.key.keysym); key && !event.key.repeat) keys.PressKey(*key);
                break;
            }
            case SDL_KEYUP:
                if (auto key = KeyOf(event.key.keysym)) keys.ReleaseKey(*key);
                break;
            case SDL_MOUSEMOTION:
                if (ToFramePixel(event.motion.x, event.motion.y, &frame))
                    input.pointer.Move(input.scene, toWorld(frame.x, frame.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && ToFramePixel(event.button.x, event.button.y, &frame))
                    input.pointer.Press(input.scene, toWorld(frame.x, frame.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && ToFramePixel(event.button.x, event.button.y, &frame))
                    input.pointer.Release(input.scene, toWorld(frame.x, frame.y));
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.pointer.Leave(input.scene);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Touch positions are fractions of the window.
                int w = 0, h = 0;
                SDL_GetWindowSize(state_->window, &w, &h);
                if (!ToFramePixel(static_cast<int>(event.tfinger.x * w), static_cast<int>(event.tfinger.y * h), &frame))
                    break;
                const rt::Vec2 world = toWorld(frame.x, frame.y);
                if (event.type == SDL_FINGERDOWN) input.pointer.Press(input.scene, world);
                if (event.type == SDL_FINGERMOTION) input.pointer.Move(input.scene, world);
                if (event.type == SDL_FINGERUP) {
                    input.pointer.Release(input.scene, world);
                    input.pointer.Leave(input.scene);  // a lifted finger hovers nothing
                }
                break;
            }
            default: break;
        }
    }
    return true;
}

float SdlPlatform::Aspect() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state_->renderer, &w, &h);
    return h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

int SdlPlatform::PixelDensity(int baseWidth, int baseHeight) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state_->renderer, &w, &h);
    if (baseWidth <= 0 || baseHeight <= 0) return 1;
    return std::clamp(std::min(w / baseWidth, h / baseHeight), 1, 4);
}

void SdlPlatform::Present(const rt::Image& frame) {
    State& s = *state_;
    if (!s.texture || s.textureWidth != frame.Width() || s.textureHeight != frame.Height()) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      frame.Width(), frame.Height());
        s.textureWidth = frame.Width();
        s.textureHeight = frame.Height();
    }
    SDL_UpdateTexture(s.texture, nullptr, frame.Data(), frame.Width() * 4);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    // Whole-number scaling keeps every art pixel the same size; what is left over becomes black bars.
    // A window smaller than the frame gets it shrunk smoothly instead, so nothing is cut off.
    const float fit = std::min(static_cast<float>(w) / frame.Width(), static_cast<float>(h) / frame.Height());
    const float scale = fit >= 1 ? std::floor(fit) : fit;
    SDL_SetTextureScaleMode(s.texture, fit >= 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const int shownW = static_cast<int>(frame.Width() * scale), shownH = static_cast<int>(frame.Height() * scale);
    s.target = {(w - shownW) / 2, (h - shownH) / 2, shownW, shownH};
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &s.target);
    SDL_RenderPresent(s.renderer);
}

// The device thread pulls mixed samples straight from the mixer, which does its own locking.
void SdlPlatform::AttachAudio(rt::Mixer& mixer) {
    if (state_->audioDevice || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(mixer.Channels());
    want.samples = 1024;
    want.userdata = &mixer;
    want.callback = [](void* userdata, Uint8* stream, int length) {
        auto* target = static_cast<rt::Mixer*>(userdata);
        const int frames = length / static_cast<int>(sizeof(float)) / target->Channels();
        target->Render(reinterpret_cast<float*>(stream), frames);
    };
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    state_->audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (state_->audioDevice) SDL_PauseAudioDevice(state_->audioDevice, 0);
}

float SdlPlatform::FrameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(now - state_->lastTicks) / static_cast<float>(SDL_GetPerformanceFrequency());
    state_->lastTicks = now;
    return std::min(seconds, 0.1f);  // a stall must not fast-forward timed routines
}
