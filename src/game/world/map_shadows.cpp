// SPDX-License-Identifier: MIT
#include <cstdlib>

#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"

namespace {
constexpr int kSightRadius = 4;

bool Blocks(int x, int y) { return MapManager::GetShadow({x, y, 0}) || MapManager::GetOccluded({x, y, 0}); }
}  // namespace

// A cell is hidden when the cell one step back towards the party blocks the view; off the straight and
// diagonal lines both the diagonal step and the step along the row must block.
void Map::CheckVisibility(int cellX, int cellY) {
    if (!Party::instance) return;
    const rt::Cell party = Party::instance->GetGridPosition();
    const int dx = cellX - party.x, dy = cellY - party.y;
    const int sx = dx > 0 ? -1 : 1, sy = dy > 0 ? -1 : 1;
    bool hidden;
    if (dx == 0)
        hidden = Blocks(cellX, cellY + sy);
    else if (dy == 0)
        hidden = Blocks(cellX + sx, cellY);
    else if (std::abs(dx) == std::abs(dy))
        hidden = Blocks(cellX + sx, cellY + sy);
    else
        hidden = Blocks(cellX + sx, cellY + sy) && Blocks(cellX + sx, cellY);
    if (hidden) MapManager::SetShadow({cellX, cellY, 0}, true);
}

// Rings are walked outwards and each ring in a fixed order, because a cell reads the shadows set
// before it in the same pass; the ring next to the party is always in view.
void Map::ComputeShadows() {
    if (!Party::instance) return;
    const rt::Cell p = Party::instance->GetGridPosition();
    for (int i = -kSightRadius; i <= kSightRadius; ++i)
        for (int j = -kSightRadius; j <= kSightRadius; ++j)
            MapManager::SetShadow({p.x + i, p.y + j, 0}, false);
    if (!occlusion) return;
    for (int r = 2; r <= kSightRadius; ++r) {
        for (int k = 0; k <= r; ++k) {
            CheckVisibility(p.x + k, p.y + r);
            CheckVisibility(p.x + k, p.y - r);
            if (k < r) {
                CheckVisibility(p.x + r, p.y + k);
                CheckVisibility(p.x - r, p.y + k);
            }
            if (k != 0) {
                CheckVisibility(p.x - k, p.y + r);
                CheckVisibility(p.x - k, p.y - r);
                if (k < r) {
                    CheckVisibility(p.x + r, p.y - k);
                    CheckVisibility(p.x - r, p.y - k);
                }
            }
        }
    }
}
