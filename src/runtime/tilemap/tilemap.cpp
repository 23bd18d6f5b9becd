// SPDX-License-Identifier: MIT
#include "runtime/tilemap/tilemap.h"

#include <algorithm>
#include <cmath>

#include "runtime/scene/scene_object.h"

namespace rt {

namespace {
// A point on a cell edge belongs to the cell to its right (or above), as with any half-open range.
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
}  // namespace

// Applies the inverse of the object's 2x2 matrix to the offset from its origin, giving local units
// in which a cell is one wide; local (-0.3, 2.7) falls in cell (-1, 2).
Cell Tilemap::WorldToCell(const Vec3& world) const {
    const Transform2D t = Object().WorldTransform();
    const float det = t.a * t.d - t.b * t.c;
    // A zero determinant, as from a zero scale, has no inverse; the answer is then cell (0, 0, 0).
    if (det == 0) return {};
    const float dx = world.x - t.tx, dy = world.y - t.ty;
    const float lx = (t.d * dx - t.c * dy) / det, ly = (-t.b * dx + t.a * dy) / det;
    return {FloorToInt(lx), FloorToInt(ly), static_cast<int>(std::lround(world.z - t.tz))};
}

Vec3 Tilemap::CellToWorld(const Cell& cell) const {
    const Transform2D t = Object().WorldTransform();
    const Vec2 p = t.Apply(cell.x + 0.5f, cell.y + 0.5f);
    return {p.x, p.y, t.tz + static_cast<float>(cell.z)};
}

const Tilemap::Chunk* Tilemap::FindChunk(const Cell& key) const {
    // The remembered pointer is valid only while its chunk lives, so SetTile and ClearAll reset it
    // when they free that chunk. Misses are not remembered.
    if (lastChunk_ && lastKey_ == key) return lastChunk_;
    auto it = chunks_.find(key);
    if (it == chunks_.end()) return nullptr;
    lastKey_ = key;
    return lastChunk_ = it->second.get();
}

const Tile* Tilemap::GetTile(const Cell& cell) const {
    const Chunk* chunk = FindChunk(ChunkOf(cell));
    return chunk ? chunk->cells[IndexIn(cell)] : nullptr;
}

void Tilemap::SetTile(const Cell& cell, const Tile* tile) {
    const Cell key = ChunkOf(cell);
    auto it = chunks_.find(key);
    if (it == chunks_.end()) {
        // Clearing a cell where no chunk exists must not create an empty one.
        if (!tile) return;
        it = chunks_.emplace(key, std::make_unique<Chunk>()).first;
    }
    Chunk& chunk = *it->second;
    const Tile*& slot = chunk.cells[IndexIn(cell)];
    // The change is 1 for filling an empty cell, -1 for clearing a tile, and 0 for swapping tiles
    // or clearing an empty cell, which leaves counts and bounds alone.
    const int delta = (tile != nullptr) - (slot != nullptr);
    slot = tile;
    if (delta == 0) return;
    chunk.count += delta;
    tileCount_ += delta;
    // Layers and ForEachTile take an entry here to mean the layer has tiles, so it goes with the
    // last one.
    if ((layerTiles_[cell.z] += delta) == 0) layerTiles_.erase(cell.z);
    if (chunk.count == 0) {
        // This has to be compared before the erase, which destroys the chunk.
        if (lastChunk_ == &chunk) lastChunk_ = nullptr;
        chunks_.erase(it);
    }
    // Growing is cheap to follow; a cleared cell may have been the edge, so that waits for the next ask.
    if (delta > 0 && !boundsStale_)
        bounds_.Include(cell);
    else if (delta < 0)
        boundsStale_ = true;
}

void Tilemap::ClearAll() {
    chunks_.clear();
    lastChunk_ = nullptr;
    layerTiles_.clear();
    tileCount_ = 0;
    bounds_ = {};
    boundsStale_ = false;
}

CellBounds Tilemap::Bounds() const {
    if (!boundsStale_) return bounds_;
    CellBounds b;
    for (auto& [key, chunk] : chunks_) {
        for (size_t i = 0; i < chunk->cells.size(); ++i) {
            if (!chunk->cells[i]) continue;
            // Reverses ChunkOf and IndexIn: in chunk (-1, 0), index 18 is column 2 of row 1, so
            // cell (-14, 1).
            b.Include({key.x * kChunkSize + static_cast<int>(i) % kChunkSize,
                       key.y * kChunkSize + static_cast<int>(i) / kChunkSize, key.z});
        }
    }
    bounds_ = b;
    boundsStale_ = false;
    return bounds_;
}

std::vector<int> Tilemap::Layers() const {
    std::vector<int> layers;
    // The map is ordered by layer number, which gives the lowest-first result without sorting.
    for (auto& [z, count] : layerTiles_) layers.push_back(z);
    return layers;
}

}  // namespace rt
