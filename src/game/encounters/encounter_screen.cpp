// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_screen.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"

namespace encounter_screen {

namespace {
// Draws the common parts of encounter screens through the one ViewWindowManager, and Message joins
// them into a complete screen. Without a manager the drawing steps do nothing, while OnlyOK still
// sets the buttons through the engine. This constant shifts figure numbers to cast places, so
// figure 3 stands in place 6.
constexpr int kFirstFigurePlace = 3;

ViewWindowManager* Windows() { return ViewWindowManager::instance; }
}  // namespace

void Clear() {
    if (!Windows()) return;
    Windows()->Reset();
    Windows()->CenterCamera();
}

void Text(const std::string& text) {
    if (Windows()) Windows()->DrawText(text);
}

void Vignette(const rt::SpriteRef& picture) {
    if (Windows()) Windows()->DrawVignette(picture);
}

void PartyBlock() {
    if (Windows()) Windows()->DrawParty();
}

void Figure(int k, const rt::SpriteRef& picture, bool flip) {
    // Without the range check, k = -1 would land in place 2, which belongs to the party.
    if (!Windows() || k < 0 || k >= kFigures) return;
    Windows()->DrawVignetteCast(k + kFirstFigurePlace, picture);
    Windows()->FlipVignetteCast(k + kFirstFigurePlace, flip);
}

void Figures(const std::vector<rt::SpriteRef>& pictures, const std::vector<bool>& flips) {
    if (!Windows()) return;
    const int shown = std::min(static_cast<int>(pictures.size()), kFigures);
    // An empty entry is skipped without moving the later ones: a picture, an empty entry and a
    // picture fill places 3 and 5.
    for (int k = 0; k < shown; ++k)
        if (pictures[k]) Windows()->DrawVignetteCast(k + kFirstFigurePlace, pictures[k]);
    // Flags are counted apart from pictures, so places beyond the end of a short flag list keep
    // the mirroring they had.
    const int flipped = std::min(static_cast<int>(flips.size()), kFigures);
    for (int k = 0; k < flipped; ++k) Windows()->FlipVignetteCast(k + kFirstFigurePlace, flips[k]);
}

void OnlyOK() {
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, TextContainer::ButtonOK, nullptr, nullptr,
                              nullptr, nullptr);
}

void Message(const std::string& text, bool drawParty, const rt::SpriteRef& vignette,
             const std::vector<rt::SpriteRef>& figures, const std::vector<bool>& flips) {
    OnlyOK();
    // Clearing has to come before the drawing steps, or it would wipe what they drew.
    Clear();
    Text(text);
    if (drawParty) PartyBlock();
    Vignette(vignette);
    Figures(figures, flips);
}

}  // namespace encounter_screen
