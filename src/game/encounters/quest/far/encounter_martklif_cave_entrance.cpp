// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_martklif_cave_entrance.h"

#include "game/encounters/portal_trip.h"
#include "game/encounters/quest/far/far_screen.h"
#include "game/managers/text_container.h"
#include "game/views/exploration_view.h"
#include "game/world/map_manager.h"
#include "runtime/scene/scene_object.h"

// Offers a trip through a cave mouth and paints the ground under it to match whether it is open.
// Loading a state and Reset both go through SetOpen, so the flag and the tile change together;
// isOpen is the scene's starting value, open the current one. Show puts the question and OnButton
// makes the trip.
void EncounterMartklifCaveEntrance::Describe(rt::FieldSet<EncounterMartklifCaveEntrance>& fields) {
    using E = EncounterMartklifCaveEntrance;
    fields.Add("bannerText", &E::bannerText)
        .Add("isOpen", &E::isOpen)
        .Add("mountainTile", &E::mountainTile)
        .Add("caveTile", &E::caveTile)
        .Add("text", &E::text);
    portal_trip::Describe(fields);
}

// A missing target is caught at the start, before a trip can need it.
void EncounterMartklifCaveEntrance::Started() { portal_trip::RequireTarget(target, Object()); }

EncounterState EncounterMartklifCaveEntrance::state() const {
    return open ? EncounterState::active : EncounterState::inactive;
}

// The ground itself shows whether the way in is there.
void EncounterMartklifCaveEntrance::SetOpen(bool opened) {
    open = opened;
    const rt::Tile* tile = open ? caveTile : mountainTile;
    // Without a tile for this setting the ground keeps its look, though the flag has still
    // changed.
    if (tile) MapManager::SetTile(tile, Object().WorldPosition());
}

std::optional<std::string> EncounterMartklifCaveEntrance::ExplorationButtonText() {
    // Asking for the button text also sets the banner, so this call has a side effect.
    if (ExplorationView::instance) ExplorationView::instance->SetBannerText(bannerText);
    return TextContainer::ButtonGo;
}

void EncounterMartklifCaveEntrance::Show() {
    far_screen::Begin(text);
    far_screen::GoCancel();
}

void EncounterMartklifCaveEntrance::OnButton(int buttonNumber) {
    if (buttonNumber == 4) {
        // The trip comes before Close, so the party has already been moved when the encounter
        // ends.
        portal_trip::Go(newMap, target, respawnPosition, shipRespawnPosition);
        return Close();
    }
    if (buttonNumber == 6) Close();
}
