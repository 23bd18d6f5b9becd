// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/cell.h"

namespace rt {

struct Tile;

// Tiles on an unbounded grid of unit cells, anchored at its object: cell (x, y) covers local
// x..x+1 by y..y+1, and layer z lies at local depth z. Maps of a few hundred cells a side can lie far
// apart, so cells are kept in square chunks and empty space costs nothing.
class Tilemap : public Component {
public:
    static constexpr int kChunkSize = 16;

    // The cell containing a scene point: x and y round down, z to the nearest layer.
    Cell WorldToCell(const Vec3& world) const;
    // The scene position of a cell's centre (z at the layer itself).
    Vec3 CellToWorld(const Cell& cell) const;

    const Tile* GetTile(const Cell& cell) const;
    // Null clears the cell.
    void SetTile(const Cell& cell, const Tile* tile);
    bool HasTile(const Cell& cell) const { return GetTile(cell) != nullptr; }
    void ClearAll();

    // The smallest box of cells holding every tile set, over all layers.
    CellBounds Bounds() const;
    // The layers that hold at least one tile, lowest first.
    std::vector<int> Layers() const;
    size_t TileCount() const { return tileCount_; }

    // Calls visit(cell, tile) for every tile of layer z inside minX..maxX by minY..maxY (both ends
    // included), chunk by chunk: how a renderer walks only what is on screen.
    template <class F>
    void ForEachTile(int z, int minX, int minY, int maxX, int maxY, F&& visit) const;

    static void Describe(FieldSet<Tilemap>&) {}

private:
    struct Chunk {
        std::array<const Tile*, kChunkSize * kChunkSize> cells{};
        int count = 0;
    };
    static Cell ChunkOf(const Cell& cell) {
        return {FloorDiv(cell.x, kChunkSize), FloorDiv(cell.y, kChunkSize), cell.z};
    }
    static size_t IndexIn(const Cell& cell) {
        return static_cast<size_t>(FloorMod(cell.y, kChunkSize) * kChunkSize + FloorMod(cell.x, kChunkSize));
    }

    // The chunk of a key, or null; the last one found is kept, as lookups come in runs of neighbours
    // (a line of sight, a row of the overview).
    const Chunk* FindChunk(const Cell& key) const;

    std::unordered_map<Cell, std::unique_ptr<Chunk>> chunks_;
    mutable Cell lastKey_;
    mutable const Chunk* lastChunk_ = nullptr;
    std::map<int, int> layerTiles_;  // tiles per layer
    size_t tileCount_ = 0;
    mutable CellBounds bounds_;
    mutable bool boundsStale_ = false;
};

template <class F>
void Tilemap::ForEachTile(int z, int minX, int minY, int maxX, int maxY, F&& visit) const {
    if (minX > maxX || minY > maxY || !layerTiles_.count(z)) return;
    const int cx0 = FloorDiv(minX, kChunkSize), cx1 = FloorDiv(maxX, kChunkSize);
    const int cy0 = FloorDiv(minY, kChunkSize), cy1 = FloorDiv(maxY, kChunkSize);
    for (int cy = cy0; cy <= cy1; ++cy) {
        for (int cx = cx0; cx <= cx1; ++cx) {
            const Chunk* chunk = FindChunk({cx, cy, z});
            if (!chunk) continue;
            const int x0 = std::max(minX, cx * kChunkSize),
                      x1 = std::min(maxX, cx * kChunkSize + kChunkSize - 1);
            const int y0 = std::max(minY, cy * kChunkSize),
                      y1 = std::min(maxY, cy * kChunkSize + kChunkSize - 1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (const Tile* tile = chunk->cells[IndexIn({x, y, z})]) visit(Cell{x, y, z}, tile);
        }
    }
}

}  // namespace rt
