// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_input.h"

namespace {
constexpr Sint16 kStickPressed = 16384;  // half way
constexpr Sint16 kStickReleased = 8192;  // back within a quarter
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

void SdlInputTranslator::Set(rt::Key key, bool down, rt::Input& keys) {
    if (Held(key) == down) return;
    held_[static_cast<size_t>(key)] = down;
    if (down)
        keys.PressKey(key);
    else
        keys.ReleaseKey(key);
}

void SdlInputTranslator::Stick(rt::Key negative, rt::Key positive, Sint16 value, rt::Input& keys) {
    const int v = value;
    for (auto [key, sign] : {std::pair{negative, -1}, std::pair{positive, 1}}) {
        const int along = v * sign;
        if (along >= kStickPressed) Set(key, true, keys);
        if (along < kStickReleased) Set(key, false, keys);
    }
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
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto key = PadKeyOf(event.cbutton.button);
            if (!key) return false;
            if (event.type == SDL_CONTROLLERBUTTONDOWN)
                keys.PressKey(*key);
            else
                keys.ReleaseKey(*key);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            // The stick keeps its own record of the directions it holds, so each push is one press.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                Stick(rt::Key::PadLeft, rt::Key::PadRight, event.caxis.value, keys);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Stick(rt::Key::PadUp, rt::Key::PadDown, event.caxis.value, keys);
            else
                return false;
            return true;
        default:
            return false;
    }
}
