// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_tile_switch.h"

#include "game/world/map_manager.h"
#include "runtime/scene/scene_object.h"

void EncounterTileSwitch::Describe(rt::FieldSet<EncounterTileSwitch>& fields) {
    fields.Add("defaultState", &EncounterTileSwitch::defaultState)
        .Add("tileOff", &EncounterTileSwitch::tileOff)
        .Add("tileOn", &EncounterTileSwitch::tileOn)
        .Add("state", &EncounterTileSwitch::on);
}

void EncounterTileSwitch::SetSwitchState(bool active) {
    on = active;
    // A cell without a tile of its own for this setting keeps whatever the map painted there.
    if (const rt::Tile* tile = on ? tileOn : tileOff) MapManager::SetTile(tile, Object().WorldPosition());
}
