// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/far_screen.h"

#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/text_container.h"

using T = TextContainer;

namespace far_screen {

// Draws the common frame of a quest screen and offers ready-made button rows for it. Clearing
// comes first, so that the party block, picture and text land on empty windows. The button
// functions are separate from the frame, so a screen calls Begin and then one of them.
void Begin(const std::string& text, const rt::SpriteRef& vignette) {
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(vignette);
    encounter_screen::Text(text);
}

void YesNo() {
    QuorvikEngine::SetButtons(T::ButtonYes, nullptr, T::ButtonNo, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr);
}

// The nine labels go by position, and nullptr leaves that place without a label.
void ItemsExit() {
    QuorvikEngine::SetButtons(nullptr, nullptr, T::ButtonItems, nullptr, nullptr, nullptr, T::ButtonExit,
                              nullptr, nullptr);
}

void GoCancel() {
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, T::ButtonGo, nullptr, T::ButtonCancel,
                              nullptr, nullptr);
}

void Only4(const std::string& label) {
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, label, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace far_screen
