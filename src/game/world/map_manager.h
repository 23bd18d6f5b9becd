// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/rules_enums.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/cell.h"
#include "runtime/tilemap/tile_fields.h"
#include "runtime/tilemap/tilemap.h"

class CombatMap;
class Map;
class Region;
class Ship;
struct SaveMap;
class TileData;

// Owner of the world: the ground, region and shadow tile maps, the tile records, the maps, regions
// and ships, and the map the party is on. Answers cell questions for movement and drawing, works out
// line-of-sight shadows and draws the overview map.
class MapManager : public rt::Component {
public:
    rt::Tilemap* groundTilemap = nullptr;
    rt::Tilemap* regionTilemap = nullptr;
    rt::Tilemap* shadowTilemap = nullptr;
    rt::SceneObject* tileDataParent = nullptr;
    rt::SpriteRenderer* mapSprite = nullptr;
    rt::SpriteRef defaultVignette;
    rt::SceneObject* darkness = nullptr;
    TileData* occluderTiles = nullptr;
    const rt::Tile* shadowTile = nullptr;
    rt::AudioClipPtr seaMusic;  // while the party sails; none: the map's own tune at sea too

    inline static MapManager* instance = nullptr;
    inline static rt::Tilemap* groundTilemapStatic = nullptr;
    inline static rt::Tilemap* regionTilemapStatic = nullptr;
    inline static rt::Tilemap* shadowTilemapStatic = nullptr;
    inline static std::vector<Ship*> ships;
    inline static std::vector<TileData*> tileData;
    inline static std::vector<Region*> regions;
    inline static std::vector<Map*> maps;
    inline static Map* currentMap = nullptr;
    inline static rt::SpriteRenderer* mapSpriteStatic = nullptr;
    inline static rt::SceneObject* darknessObject = nullptr;
    inline static TileData* occluders = nullptr;
    inline static const rt::Tile* shadow = nullptr;
    inline static CombatMap* defaultCombatMap = nullptr;
    inline static rt::AudioClipPtr seaMusicStatic;

    void Created() override;

    static bool isMapAllowed();
    // The current map's tune, or the sea tune while the party is aboard a ship.
    static void StartMusic();
    static void SetMap(Map* mapToSet);
    static void SetMap(const std::string& mapToSet);
    // Finds the map under the party; the darkness overlay is left as it is.
    static void SetMap();
    // The first map whose bounds hold the party's cell, or null.
    static Map* MapUnderParty();
    static std::string GetMapID();
    static void UpdateMap(bool newVisited);
    static void DoRandomEncounter();
    static void DrawMap(bool enable);
    static void DrawMap();
    // A new game: every map forgets what was seen, every ship its charter.
    static void Reset();

    // The saved-game record of the maps and ships, and putting one back (map_manager_save.cpp): what
    // names no map or ship any more is skipped.
    static SaveMap Save();
    static void Load(const SaveMap& save);

    static void SetTile(const rt::Tile* tile, const rt::Vec3& worldPosition);
    static const rt::Tile* GetTile(const rt::Vec3& worldPosition);
    static rt::Cell GetGridPosition(const rt::Vec3& worldPosition);
    static rt::Vec3 GetWorldPositionCenter(const rt::Cell& gridPosition);
    C64Color GetTileMapColor(const rt::Cell& gridPosition) const;
    rt::SpriteRef GetVignette(const rt::Cell& gridPosition) const;
    static bool IsLand(const rt::Cell& gridPosition);
    static bool IsWater(const rt::Cell& gridPosition);
    static Ship* GetShip(const rt::Cell& gridPosition);
    static Ship* GetShip(const std::string& name);
    static std::vector<Ship*>& GetShips() { return ships; }
    static bool GetOccluded(const rt::Cell& position);
    static bool GetShadow(const rt::Cell& position);
    static void SetShadow(const rt::Cell& position, bool occluded);

    // The record describing a tile: the first that lists it; null for no tile or no record.
    static TileData* GetTileData(const rt::Tile* tile);
    // The region whose tile marks the cell on the region layer, or null.
    static Region* GetRegion(const rt::Cell& gridPosition);

    static void Describe(rt::FieldSet<MapManager>& fields);

private:
    static void ClearStatics();
};
