// SPDX-License-Identifier: MIT
#include "game/world/map_manager.h"

#include <cmath>

#include "game/audio/audio_manager.h"
#include "game/encounters/encounter_random_combat.h"
#include "game/managers/game_manager.h"
#include "game/world/map.h"
#include "game/world/party.h"
#include "game/world/region.h"
#include "game/world/ship.h"
#include "game/world/tile_data.h"
#include "runtime/scene/scene_object.h"

// Tracks which map the party is on and answers questions about the world from static lists.
// Created copies the scene's settings into statics and gathers the maps, regions, ships and tile
// records; until it has run, the static methods find null pointers and empty lists. The SetMap
// overloads choose the current map, and the music, the overview picture and the map ID follow from
// that one pointer. After a step, DoRandomEncounter goes from the party's cell to its region and
// ground record, and from there to a combat view.
void MapManager::Describe(rt::FieldSet<MapManager>& fields) {
    using M = MapManager;
    fields.Add("groundTilemap", &M::groundTilemap)
        .Add("regionTilemap", &M::regionTilemap)
        .Add("shadowTilemap", &M::shadowTilemap)
        .Add("tileDataParent", &M::tileDataParent)
        .Add("mapSprite", &M::mapSprite)
        .Add("defaultVignette", &M::defaultVignette)
        .Add("darkness", &M::darkness)
        .Add("occluderTiles", &M::occluderTiles)
        .Add("shadowTile", &M::shadowTile)
        .Add("seaMusic", &M::seaMusic);
}

void MapManager::Created() {
    instance = this;
    darknessObject = darkness;
    groundTilemapStatic = groundTilemap;
    regionTilemapStatic = regionTilemap;
    shadowTilemapStatic = shadowTilemap;
    occluders = occluderTiles;
    shadow = shadowTile;
    seaMusicStatic = seaMusic;
    mapSpriteStatic = mapSprite;
    // Statics outlive the component, so a map pointer left by an earlier instance is dropped here.
    currentMap = nullptr;
    maps = Object().GetComponentsInChildren<Map>(true);
    tileData =
        tileDataParent ? tileDataParent->GetComponentsInChildren<TileData>(true) : std::vector<TileData*>{};
    regions = Object().GetComponentsInChildren<Region>(true);
    ships = Object().GetComponentsInChildren<Ship>(true);
}

bool MapManager::isMapAllowed() { return currentMap && currentMap->allowMapping; }

void MapManager::StartMusic() {
    if (!currentMap) return;
    const bool aboard = Party::instance && Party::instance->ship;
    AudioManager::PlayMusic(aboard && seaMusicStatic ? seaMusicStatic : currentMap->music);
}

// Null is accepted: it leaves no current map and switches the darkness overlay off. Load comes
// through this overload, so a restored map also gets its darkness back.
void MapManager::SetMap(Map* mapToSet) {
    currentMap = mapToSet;
    if (currentMap) currentMap->Activate();
    if (darknessObject) darknessObject->SetActive(currentMap && currentMap->dark);
}

void MapManager::SetMap(const std::string& mapToSet) {
    // Cleared first, so a name that matches nothing leaves no current map instead of the previous
    // one.
    currentMap = nullptr;
    for (Map* map : maps)
        if (map->Object().Name() == mapToSet) {
            currentMap = map;
            break;
        }
    if (currentMap) currentMap->Activate();
}

void MapManager::SetMap() {
    currentMap = MapUnderParty();
    if (currentMap) currentMap->Activate();
}

// Markers sit on cell corners, so a cell on a marker's own line counts as outside.
Map* MapManager::MapUnderParty() {
    if (!Party::instance) return nullptr;
    const rt::Cell cell = Party::instance->GetGridPosition();
    const float cx = static_cast<float>(cell.x), cy = static_cast<float>(cell.y);
    for (Map* map : maps) {
        if (!map->topLeft || !map->bottomRight) continue;
        const rt::Vec3 tl = map->topLeft->WorldPosition(), br = map->bottomRight->WorldPosition();
        // World y grows upwards, so the top left marker has the smaller x but the larger y. With
        // markers at x 10 and 20, cells 11 to 19 match.
        if (tl.x < cx && cx < br.x && br.y < cy && cy < tl.y) return map;
    }
    return nullptr;
}

std::string MapManager::GetMapID() { return currentMap ? currentMap->Object().Name() : std::string(); }

void MapManager::UpdateMap(bool newVisited) {
    if (currentMap) currentMap->UpdateMap(newVisited);
}

void MapManager::DrawMap(bool enable) {
    if (mapSpriteStatic) mapSpriteStatic->enabled = enable;
    // Runs even when the renderer was just disabled, so the sprite is current once it is shown
    // again.
    DrawMap();
}

void MapManager::DrawMap() {
    if (!currentMap) return;
    // Passing true also marks the cells now in sight as visited. UpdateMap gives up without a
    // picture when the map's grid stays empty, hence the second test of mapTexture below.
    if (!currentMap->mapTexture) currentMap->UpdateMap(true);
    if (!mapSpriteStatic || !currentMap->mapTexture) return;
    mapSpriteStatic->sprite = rt::MakeSprite(currentMap->mapTexture, {1, 1}, 16, "overview:" + GetMapID());
}

void MapManager::Reset() {
    for (Map* map : maps) map->Reset();
    for (Ship* ship : ships) ship->Reset();
}

TileData* MapManager::GetTileData(const rt::Tile* tile) {
    if (!tile) return nullptr;
    for (TileData* record : tileData)
        if (record->Describes(tile)) return record;
    return nullptr;
}

Region* MapManager::GetRegion(const rt::Cell& gridPosition) {
    if (!regionTilemapStatic) return nullptr;
    TileData* record = GetTileData(regionTilemapStatic->GetTile(gridPosition));
    if (!record) return nullptr;
    // Regions are matched by pointer, so regionTile must be the very record GetTileData returns,
    // which is the first one that lists the tile.
    for (Region* region : regions)
        if (region->regionTile == record) return region;
    return nullptr;
}

// After every step: the region under the party rolls for a fight on the ground it stands on.
void MapManager::DoRandomEncounter() {
    if (!Party::instance || !GameManager::view || !EncounterRandomCombat::instance) return;
    const rt::Cell cell = Party::instance->GetGridPosition();
    Region* region = GetRegion(cell);
    if (!region) return;
    // Ground without a record does not stop the roll; the region is then asked with a null ground.
    TileData* ground = groundTilemapStatic ? GetTileData(groundTilemapStatic->GetTile(cell)) : nullptr;
    if (!region->CheckRandomEncounter(ground, nullptr)) return;
    CombatEncounter* encounter = region->GetRandomEncounter(ground, nullptr);
    if (!encounter) return;
    // The encounter is handed over before the push, so the view already has it when it opens.
    EncounterRandomCombat::instance->Setup(encounter);
    GameManager::PushView(EncounterRandomCombat::instance);
}
