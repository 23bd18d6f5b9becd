// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_input.h"

namespace {
constexpr float kStickFull = 32768;  // how far SDL counts a stick's push
}  // namespace

std::optional<rt::Key> SdlInputTranslator::KeyOf(const SDL_Keysym& keysym) {
    // Typing keys follow the keyboard's layout, so a name is typed as the keycaps read.
    if (keysym.sym >= 0 && keysym.sym < 128)
        if (auto typing = rt::KeyTyping(static_cast<char>(keysym.sym))) return typing;
    // The digit row goes by position, so that it lays out like the keypad on every layout.
    if (keysym.scancode >= SDL_SCANCODE_1 && keysym.scancode <= SDL_SCANCODE_9)
        return static_cast<rt::Key>(static_cast<int>(rt::Key::Digit1) + (keysym.scancode - SDL_SCANCODE_1));
    if (keysym.scancode >= SDL_SCANCODE_KP_1 && keysym.scancode <= SDL_SCANCODE_KP_9)
        return static_cast<rt::Key>(static_cast<int>(rt::Key::Keypad1) +
                                    (keysym.scancode - SDL_SCANCODE_KP_1));
    switch (keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
            return rt::Key::Escape;
        case SDL_SCANCODE_KP_0:
            return rt::Key::Keypad0;
        case SDL_SCANCODE_RETURN:
            return rt::Key::Enter;
        case SDL_SCANCODE_KP_ENTER:
            return rt::Key::Enter;
        case SDL_SCANCODE_SPACE:
            return rt::Key::Space;
        case SDL_SCANCODE_BACKSPACE:
            return rt::Key::Backspace;
        case SDL_SCANCODE_UP:
            return rt::Key::Up;
        case SDL_SCANCODE_DOWN:
            return rt::Key::Down;
        case SDL_SCANCODE_LEFT:
            return rt::Key::Left;
        case SDL_SCANCODE_RIGHT:
            return rt::Key::Right;
        case SDL_SCANCODE_F1:
            return rt::Key::F1;
        case SDL_SCANCODE_F11:
            return rt::Key::F11;
        case SDL_SCANCODE_F12:
            return rt::Key::F12;
        case SDL_SCANCODE_LALT:
            return rt::Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return rt::Key::RightAlt;
        default:
            return std::nullopt;
    }
}

std::optional<rt::Key> SdlInputTranslator::PadKeyOf(Uint8 controllerButton) {
    switch (controllerButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return rt::Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return rt::Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return rt::Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return rt::Key::PadRight;
        case SDL_CONTROLLER_BUTTON_A:
            return rt::Key::PadA;
        case SDL_CONTROLLER_BUTTON_B:
            return rt::Key::PadB;
        case SDL_CONTROLLER_BUTTON_X:
            return rt::Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return rt::Key::PadY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return rt::Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return rt::Key::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_START:
            return rt::Key::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK:
            return rt::Key::PadBack;
        default:
            return std::nullopt;
    }
}

// After SDL_Quit the controllers are already closed, by SDL itself.
SdlInputTranslator::~SdlInputTranslator() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (auto& [id, pad] : pads_)
        if (pad.device) SDL_GameControllerClose(pad.device);
}

int SdlInputTranslator::OpenControllers() const {
    int open = 0;
    for (const auto& [id, pad] : pads_) open += pad.device != nullptr;
    return open;
}

// Controllers already plugged in when the game starts arrive as device-added events too.
void SdlInputTranslator::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
    if (!device) return;
    Pad& pad = pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device))];
    if (pad.device) {
        SDL_GameControllerClose(device);  // opened twice: SDL counts, so give the extra back
        return;
    }
    pad.device = device;
}

// SDL lets go of the buttons and centres the stick of a controller pulled out before it says so.
void SdlInputTranslator::Close(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    if (it->second.device) SDL_GameControllerClose(it->second.device);
    pads_.erase(it);
}

bool SdlInputTranslator::Translate(const SDL_Event& event, rt::Input& keys) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = KeyOf(event.key.keysym);
            if (!key) return false;
            if (event.type == SDL_KEYUP)
                keys.ReleaseKey(*key);
            else if (!event.key.repeat)
                keys.PressKey(*key);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);  // a device index
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);  // an instance id
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto key = PadKeyOf(event.cbutton.button);
            if (!key) return false;
            pads_[event.cbutton.which].held.Set(*key, event.type == SDL_CONTROLLERBUTTONDOWN, keys);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // Each controller keeps its own record of the directions its stick holds, so each push is one
            // press.
            Pad& pad = pads_[event.caxis.which];
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pad.held.Stick(rt::Key::PadLeft, rt::Key::PadRight, event.caxis.value / kStickFull, keys);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pad.held.Stick(rt::Key::PadUp, rt::Key::PadDown, event.caxis.value / kStickFull, keys);
            else
                return false;
            return true;
        }
        default:
            return false;
    }
}
