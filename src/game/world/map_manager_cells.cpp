// SPDX-License-Identifier: MIT
#include <cmath>

#include "game/world/map_manager.h"
#include "game/world/ship.h"
#include "game/world/tile_data.h"
#include "runtime/scene/scene_object.h"

namespace {
// Without a ground map the grid is the plain unit grid at the origin, so no query fails.
rt::Cell PlainCell(const rt::Vec3& p) {
    // Floor keeps negative positions in their own cell: x = -0.5 gives -1, where a plain cast
    // would give 0 and merge two cells. The layer in z is rounded to the nearest whole number
    // instead.
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)),
            static_cast<int>(std::lround(p.z))};
}

TileData* RecordAt(const rt::Tilemap* tilemap, const rt::Cell& cell) {
    // A missing tile map gives the same null as a cell without a record, so callers need only one
    // test.
    return tilemap ? MapManager::GetTileData(tilemap->GetTile(cell)) : nullptr;
}

// Shadows and occluders live on the bottom layer whatever the party's layer.
rt::Cell Flat(const rt::Cell& c) { return {c.x, c.y, 0}; }
}  // namespace

void MapManager::SetTile(const rt::Tile* tile, const rt::Vec3& worldPosition) {
    if (groundTilemapStatic) groundTilemapStatic->SetTile(GetGridPosition(worldPosition), tile);
}

const rt::Tile* MapManager::GetTile(const rt::Vec3& worldPosition) {
    return groundTilemapStatic ? groundTilemapStatic->GetTile(GetGridPosition(worldPosition)) : nullptr;
}

rt::Cell MapManager::GetGridPosition(const rt::Vec3& worldPosition) {
    return groundTilemapStatic ? groundTilemapStatic->WorldToCell(worldPosition) : PlainCell(worldPosition);
}

rt::Vec3 MapManager::GetWorldPositionCenter(const rt::Cell& gridPosition) {
    if (groundTilemapStatic) return groundTilemapStatic->CellToWorld(gridPosition);
    // The half steps reach the middle of a unit cell and undo PlainCell: cell (3, -2) gives (3.5,
    // -1.5), which floors back to (3, -2).
    return {gridPosition.x + 0.5f, gridPosition.y + 0.5f, static_cast<float>(gridPosition.z)};
}

C64Color MapManager::GetTileMapColor(const rt::Cell& gridPosition) const {
    TileData* record = RecordAt(groundTilemap, gridPosition);
    // Black stands for a cell with no ground record.
    return record ? record->mapColor : C64Color::black;
}

// The region's picture wins over the ground's; the default stands in when neither has one.
rt::SpriteRef MapManager::GetVignette(const rt::Cell& gridPosition) const {
    rt::SpriteRef picture;
    if (TileData* ground = RecordAt(groundTilemap, gridPosition); ground && ground->vignette)
        picture = ground->vignette;
    if (TileData* region = RecordAt(regionTilemap, gridPosition); region && region->vignette)
        picture = region->vignette;
    return picture ? picture : defaultVignette;
}

bool MapManager::IsLand(const rt::Cell& gridPosition) {
    TileData* record = RecordAt(groundTilemapStatic, gridPosition);
    // A cell without a record is neither land nor water, so a false answer here does not imply
    // that IsWater is true.
    return record && record->isLand;
}

bool MapManager::IsWater(const rt::Cell& gridPosition) {
    TileData* record = RecordAt(groundTilemapStatic, gridPosition);
    return record && record->isWater;
}

Ship* MapManager::GetShip(const rt::Cell& gridPosition) {
    // If two ships share a cell, the one earlier in the list is returned.
    for (Ship* ship : ships)
        if (ship->GetPosition() == gridPosition) return ship;
    return nullptr;
}

Ship* MapManager::GetShip(const std::string& name) {
    for (Ship* ship : ships)
        if (ship->Object().Name() == name) return ship;
    return nullptr;
}

bool MapManager::GetOccluded(const rt::Cell& position) {
    // With no ground map or no occluder record, nothing blocks the view.
    if (!groundTilemapStatic || !occluders) return false;
    return occluders->Describes(groundTilemapStatic->GetTile(Flat(position)));
}

bool MapManager::GetShadow(const rt::Cell& position) {
    // The test of shadow itself matters: a cleared cell holds a null tile, so with no shadow tile
    // set the comparison would report every cleared cell as shadowed.
    return shadowTilemapStatic && shadow && shadowTilemapStatic->GetTile(Flat(position)) == shadow;
}

void MapManager::SetShadow(const rt::Cell& position, bool occluded) {
    // A null tile clears the cell, which is how ComputeShadows wipes the old shadows before a new
    // pass.
    if (shadowTilemapStatic) shadowTilemapStatic->SetTile(Flat(position), occluded ? shadow : nullptr);
}
