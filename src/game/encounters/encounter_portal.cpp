// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_portal.h"

#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/encounters/portal_trip.h"
#include "game/managers/text_container.h"
#include "game/views/exploration_view.h"
#include "runtime/scene/scene_object.h"

void EncounterPortal::Started() { portal_trip::RequireTarget(target, Object()); }

// Standing on a portal names the place it leads to.
std::optional<std::string> EncounterPortal::ExplorationButtonText() {
    if (ExplorationView::instance) ExplorationView::instance->SetBannerText(bannerText);
    return TextContainer::ButtonGo;
}

void EncounterPortal::Show() {
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, TextContainer::ButtonGo, nullptr,
                              TextContainer::ButtonCancel, nullptr, nullptr);
    encounter_screen::Clear();
    encounter_screen::Text(text);
    encounter_screen::Vignette(vingnette);
    encounter_screen::PartyBlock();
}

void EncounterPortal::OnButton(int buttonNumber) {
    if (buttonNumber == 4) Go();
    if (buttonNumber == 4 || buttonNumber == 6) Close();
}

void EncounterPortal::Go() { portal_trip::Go(newMap, target, respawnPosition, shipRespawnPosition); }
