// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/ui/text_with_shadow.h"
#include "runtime/scene/scene_object.h"

// Small null-tolerant steps on the screen's elements: a screen built with fewer elements than the
// full one (tests, a reduced layout) simply skips what it lacks.
namespace window {

inline void Write(TextWithShadow* label, const std::string& text) {
    if (label) label->SetText(text);
}

inline void Paint(TextWithShadow* label, const rt::Color& color) {
    if (label) label->SetColor(color);
}

inline void Enable(TextWithShadow* label, bool enabled) {
    if (label) label->SetActive(enabled);
}

inline void Show(rt::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void Show(const rt::Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

// The text a label shows now, markup included.
inline std::string Shown(const TextWithShadow* label) {
    return label && label->text ? label->text->text : std::string();
}

}  // namespace window
