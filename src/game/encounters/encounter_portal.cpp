// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_portal.h"

#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/text_container.h"
#include "game/views/exploration_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

// Asks whether to travel, and on button 4 moves the party to the target, switching the map first
// if a new one is set. Go hands the portal's own fields to Carry, which does the work from its
// arguments alone. Button 6 closes the screen without moving anyone.
void EncounterPortal::Describe(rt::FieldSet<EncounterPortal>& fields) {
    fields.Add("bannerText", &EncounterPortal::bannerText)
        .Add("text", &EncounterPortal::text)
        .Add("target", &EncounterPortal::target)
        .Add("vingnette", &EncounterPortal::vingnette)
        .Add("respawnPosition", &EncounterPortal::respawnPosition)
        .Add("shipRespawnPosition", &EncounterPortal::shipRespawnPosition)
        .Add("newMap", &EncounterPortal::newMap);
}

void EncounterPortal::Started() {
    // Checked at start, so a portal without a target fails there with its name instead of when
    // somebody travels.
    if (!target) throw rt::AuthoringError("No target for portal " + Object().Name());
}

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
    // The party is moved before the screen closes; other buttons do neither.
    if (buttonNumber == 4) Go();
    if (buttonNumber == 4 || buttonNumber == 6) Close();
}

void EncounterPortal::Go() { Carry(newMap, target, respawnPosition, shipRespawnPosition); }

// The map changes first, so the party arrives on a map that is already lit (or dark) as it should be.
// A portal without a new ship respawn point leaves the ship's where it was.
void EncounterPortal::Carry(Map* newMap, const rt::SceneObject* target,
                            const rt::SceneObject* respawnPosition,
                            const rt::SceneObject* shipRespawnPosition) {
    if (newMap) MapManager::SetMap(newMap);
    Party& party = *Party::instance;
    // Carry itself accepts a null target and then uses a default Vec3; a portal's own target has
    // passed the check in Started.
    const rt::Vec3 destination = target ? target->WorldPosition() : rt::Vec3{};
    // Without a respawn point only the destination is passed on, and a ship respawn point given
    // alone is not used.
    if (!respawnPosition) {
        party.Portal(destination);
        return;
    }
    // The three-argument Portal needs a ship position, so the party's present one is handed back
    // when none is given.
    const rt::Vec3 shipRespawn =
        shipRespawnPosition ? shipRespawnPosition->WorldPosition() : party.shipRespawnPosition;
    party.Portal(destination, respawnPosition->WorldPosition(), shipRespawn);
}
