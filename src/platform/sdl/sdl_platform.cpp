// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_input.h"
#include "runtime/audio/mixer.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"

namespace {
// Room left for the title bar when no window manager tells us its size before the window opens.
constexpr int kAssumedDecoration = 40;
constexpr Uint32 kNoticeMilliseconds = 6000;

std::vector<ScreenArea> UsableAreas() {
    std::vector<ScreenArea> areas;
    const int displays = SDL_GetNumVideoDisplays();
    for (int k = 0; k < displays; ++k) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(k, &r) == 0 || SDL_GetDisplayBounds(k, &r) == 0)
            areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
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
    SdlInputTranslator translator;
    WindowPlacement windowed;  // the last place and size out of fullscreen
    std::string title;
    Uint32 noticeEnds = 0;  // when the window title goes back to the game's name; 0: showing it
};

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const std::string& title, int frameWidth, int frameHeight,
                                                 const WindowPlacement& remembered, std::string* error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0 &&
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->title = title;
    const WindowPlacement window =
        ChooseWindow(remembered, UsableAreas(), frameWidth, frameHeight, kAssumedDecoration);
    state->windowed = window;
    state->window = SDL_CreateWindow(title.c_str(), window.x, window.y, window.width, window.height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                         (window.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (state->window) state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!state->renderer) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        if (state->window) SDL_DestroyWindow(state->window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(state->window, kMinimumWindowWidth, kMinimumWindowHeight);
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

void SdlPlatform::SetIcon(const rt::Image& icon) {
    if (icon.Width() <= 0 || icon.Height() <= 0) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<rt::Rgba*>(icon.Data()), icon.Width(), icon.Height(),
                                           32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(state_->window, surface);
    SDL_FreeSurface(surface);
}

// The title bar carries the message for a few seconds; the log keeps it.
void SdlPlatform::Notify(const std::string& message) {
    rt::Platform::Notify(message);
    SDL_SetWindowTitle(state_->window, (state_->title + " - " + message).c_str());
    state_->noticeEnds = std::max<Uint32>(1, SDL_GetTicks() + kNoticeMilliseconds);
}

bool SdlPlatform::IsFullscreen() const {
    return SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Out of fullscreen the window goes back to the size and place it had, which not every window manager
// (nor a display without one) restores by itself.
void SdlPlatform::ToggleFullscreen() {
    if (!IsFullscreen()) {
        SDL_SetWindowFullscreen(state_->window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    const WindowPlacement windowed = state_->windowed;
    SDL_SetWindowFullscreen(state_->window, 0);
    SDL_SetWindowSize(state_->window, windowed.width, windowed.height);
    SDL_SetWindowPosition(state_->window, windowed.x, windowed.y);
}

// Held to the minimum size by SDL, as a window manager holds the player's own resizing.
void SdlPlatform::ResizeWindow(int width, int height) {
    if (IsFullscreen()) return;
    SDL_SetWindowSize(state_->window, width, height);
}

void SdlPlatform::RememberWindow() {
    const Uint32 flags = SDL_GetWindowFlags(state_->window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    WindowPlacement& w = state_->windowed;
    SDL_GetWindowPosition(state_->window, &w.x, &w.y);
    SDL_GetWindowSize(state_->window, &w.width, &w.height);
    w.placed = true;
}

WindowPlacement SdlPlatform::Placement() const {
    WindowPlacement placement = state_->windowed;
    placement.fullscreen = IsFullscreen();
    return placement;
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

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event, rt::FrameInput& input) {
    if (event.event == SDL_WINDOWEVENT_LEAVE) input.pointer.Leave(input.scene);
    if (event.event == SDL_WINDOWEVENT_MOVED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) RememberWindow();
}

void SdlPlatform::HandlePointer(const SDL_Event& event, rt::FrameInput& input) {
    rt::Vec2 frame;
    auto toWorld = [&] { return input.mapping.ToWorld(frame.x, frame.y); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (ToFramePixel(event.motion.x, event.motion.y, &frame))
                input.pointer.Move(input.scene, toWorld());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT ||
                !ToFramePixel(event.button.x, event.button.y, &frame))
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.pointer.Press(input.scene, toWorld());
            else
                input.pointer.Release(input.scene, toWorld());
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions are fractions of the window.
            int w = 0, h = 0;
            SDL_GetWindowSize(state_->window, &w, &h);
            if (!ToFramePixel(static_cast<int>(event.tfinger.x * w), static_cast<int>(event.tfinger.y * h),
                              &frame))
                break;
            if (event.type == SDL_FINGERDOWN) input.pointer.Press(input.scene, toWorld());
            if (event.type == SDL_FINGERMOTION) input.pointer.Move(input.scene, toWorld());
            if (event.type == SDL_FINGERUP) {
                input.pointer.Release(input.scene, toWorld());
                input.pointer.Leave(input.scene);  // a lifted finger hovers nothing
            }
            break;
        }
        default:
            break;
    }
}

bool SdlPlatform::PollEvents(rt::FrameInput& input) {
    if (state_->noticeEnds && SDL_TICKS_PASSED(SDL_GetTicks(), state_->noticeEnds)) {
        SDL_SetWindowTitle(state_->window, state_->title.c_str());
        state_->noticeEnds = 0;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_KEYDOWN: {
                const SDL_Scancode code = event.key.keysym.scancode;
                const bool alt = event.key.keysym.mod & KMOD_ALT;
                if (code == SDL_SCANCODE_F11 || (alt && code == SDL_SCANCODE_RETURN)) {
                    if (!event.key.repeat) ToggleFullscreen();
                    break;
                }
                state_->translator.Translate(event, input.scene.GetInput());
                break;
            }
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window, input);
                break;
            default:
                if (!state_->translator.Translate(event, input.scene.GetInput())) HandlePointer(event, input);
                break;
        }
    }
    return true;
}

float SdlPlatform::Aspect() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state_->renderer, &w, &h);
    return h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

// The frame is drawn at the size it is shown, so the picture fills the window or the display with
// every art pixel and font dot sharp (they snap to whole pixels as they are drawn), never smoothed.
float SdlPlatform::PixelDensity(int baseWidth, int baseHeight) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state_->renderer, &w, &h);
    if (baseWidth <= 0 || baseHeight <= 0 || w <= 0 || h <= 0) return 1;
    const float fit = std::min(static_cast<float>(w) / baseWidth, static_cast<float>(h) / baseHeight);
    return std::clamp(fit, 0.25f, 4.0f);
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
    // The frame matches the window but for rounding, and is then shown pixel for pixel; only a frame
    // at its largest density on a bigger display is scaled, by whole numbers.
    const float fit = std::min(static_cast<float>(w) / frame.Width(), static_cast<float>(h) / frame.Height());
    const float scale = fit >= 0.98f ? std::max(1.0f, std::floor(fit + 0.02f)) : fit;
    SDL_SetTextureScaleMode(s.texture, scale >= 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const int shownW = static_cast<int>(frame.Width() * scale),
              shownH = static_cast<int>(frame.Height() * scale);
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
    const float seconds =
        static_cast<float>(now - state_->lastTicks) / static_cast<float>(SDL_GetPerformanceFrequency());
    state_->lastTicks = now;
    return std::min(seconds, 0.1f);  // a stall must not fast-forward timed routines
}
