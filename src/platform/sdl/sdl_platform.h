// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/window_fit.h"
#include "runtime/platform/platform.h"

struct SDL_WindowEvent;
union SDL_Event;

// A window on SDL2: presents frames drawn at the size they are shown, and turns mouse, touch,
// keyboard and game controllers into the runtime's input.
class SdlPlatform final : public rt::Platform {
public:
    // Opens the window at `remembered` (made to fit the displays), or, without one, at the largest
    // size of the aspect frameWidth:frameHeight that fits the main display.
    static std::unique_ptr<SdlPlatform> Create(const std::string& title, int frameWidth, int frameHeight,
                                               const WindowPlacement& remembered, std::string* error);
    ~SdlPlatform() override;

    bool PollEvents(rt::FrameInput& input) override;
    float Aspect() const override;
    float PixelDensity(int baseWidth, int baseHeight) const override;
    void Present(const rt::Image& frame) override;
    float FrameSeconds() override;
    void AttachAudio(rt::Mixer& mixer) override;
    void Notify(const std::string& message) override;
    void ResizeWindow(int width, int height) override;
    void ToggleFullscreen() override;

    // The picture the window manager shows for the window; a 0 x 0 picture leaves SDL's own.
    void SetIcon(const rt::Image& icon);
    // The size and place of the window when it is last not fullscreen, and whether it is now.
    WindowPlacement Placement() const;

private:
    struct State;
    explicit SdlPlatform(std::unique_ptr<State> state);
    bool IsFullscreen() const;
    void RememberWindow();
    bool ToFramePixel(int windowX, int windowY, rt::Vec2* frame) const;
    void HandleWindowEvent(const SDL_WindowEvent& event, rt::FrameInput& input);
    void HandlePointer(const SDL_Event& event, rt::FrameInput& input);
    std::unique_ptr<State> state_;
};
