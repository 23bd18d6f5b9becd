// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstdlib>
#include <optional>

#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/rules/combatant.h"
#include "game/world/map_manager.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

namespace {
// Answers the spatial questions of a fight: who stands where, which cells are free, who is near
// whom and where a spell or summon should land. World positions become grid cells by subtracting
// the map origin and rounding, and cells become positions by adding it back, so both directions
// must use the same origin. The queries read the shared combatants list and the current
// encounter's battlefield on every call and cache nothing. Occupancy is worked out from the living
// combatants' positions, so moving a combatant is enough to free its old cell.
rt::Vec3 Origin() {
    return CombatView::combatMapOrigoStatic ? CombatView::combatMapOrigoStatic->WorldPosition() : rt::Vec3{};
}

rt::Vec3 CellPosition(GridPos cell) {
    const rt::Vec3 origin = Origin();
    return {origin.x + static_cast<float>(cell.x), origin.y + static_cast<float>(cell.y), origin.z};
}

const CombatMap* Battlefield() {
    // Null both when no encounter is set and when the encounter has no map; callers must handle
    // it.
    return CombatView::combatEncounter ? CombatView::combatEncounter->combatMap : nullptr;
}

// Without a battlefield nothing stands in the way.
bool Walkable(GridPos cell) {
    const CombatMap* battlefield = Battlefield();
    return !battlefield || battlefield->isWalkable(cell);
}

// Tolerates null entries in the list. Anyone with zero hit points is passed over, so a fallen
// combatant neither blocks a cell nor gets targeted.
bool Living(const Combatant* combatant) { return combatant && combatant->hpActual != 0; }

template <class Predicate>
Combatant* RandomOf(Predicate&& matches) {
    // Matches are gathered first and one is drawn by index. Range leaves out its upper bound, so
    // three matches give index 0, 1 or 2; the empty case has to return before the draw.
    std::vector<Combatant*> found;
    for (Combatant* c : CombatView::combatants)
        if (Living(c) && matches(*c)) found.push_back(c);
    if (found.empty()) return nullptr;
    return found[static_cast<size_t>(rt::Random::Range(0, static_cast<int>(found.size())))];
}
}  // namespace

// Halves round to even, as the default rounding mode does.
GridPos CombatView::GetMapPosition(rt::Vec3 position) {
    const rt::Vec3 origin = Origin();
    // With the origin at x = 10, a position at x = 12.6 is 2.6 away and falls in column 3. Height
    // plays no part.
    return {static_cast<int>(std::nearbyint(position.x - origin.x)),
            static_cast<int>(std::nearbyint(position.y - origin.y))};
}

GridPos CombatView::GetMapPosition(const Combatant* combatant) {
    return GetMapPosition(combatant->position());
}

// If several living combatants share a cell, the one earliest in the list is returned.
Combatant* CombatView::GetCombatant(GridPos position) {
    for (Combatant* c : combatants)
        if (Living(c) && GetMapPosition(c) == position) return c;
    return nullptr;
}

int CombatView::GetDistance(const Combatant* a, const Combatant* b) {
    const GridPos pa = GetMapPosition(a), pb = GetMapPosition(b);
    // Steps along x and y are added up: from (1,1) to (3,4) is 2 + 3 = 5. A diagonal neighbour is
    // therefore at distance 2, although IsAdjacent accepts it.
    return std::abs(pa.x - pb.x) + std::abs(pa.y - pb.y);
}

bool CombatView::IsWalkable(GridPos position) { return Walkable(position); }

bool CombatView::IsEmpty(GridPos position) { return Walkable(position) && !GetCombatant(position); }

// The centre cell is tested too, so a free centre alone is enough for true.
bool CombatView::IsEmptyAround(GridPos position) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (IsEmpty({position.x + dx, position.y + dy})) return true;
    return false;
}

bool CombatView::IsAdjacent(GridPos position1, GridPos position2, bool centerIncluded) {
    if (position1 == position2) return centerIncluded;
    // Both differences must be 0 or 1, which makes the eight surrounding cells adjacent, diagonals
    // included.
    return std::abs(position1.x - position2.x) < 2 && std::abs(position1.y - position2.y) < 2;
}

bool CombatView::IsAdjacent(const Combatant* a, const Combatant* b, bool) {
    // The flag is not read: two combatants in one cell are never adjacent, and so nobody is
    // adjacent to itself.
    return IsAdjacent(GetMapPosition(a), GetMapPosition(b), false);
}

bool CombatView::IsCombatantAround(GridPos position, bool isPlayer) {
    for (Combatant* c : combatants)
        if (Living(c) && c->isPlayer() == isPlayer && IsAdjacent(position, GetMapPosition(c), false))
            return true;
    return false;
}

// Friends caught in the blast count against the spot.
int CombatView::GetNumberOfAdjacentCombatants(rt::Vec3 pos, bool isPlayer) {
    const GridPos centre = GetMapPosition(pos);
    int score = 0;
    for (Combatant* c : combatants) {
        // The centre cell counts here, unlike in IsCombatantAround, since a blast also hits
        // whoever stands in the middle.
        if (!Living(c) || !IsAdjacent(centre, GetMapPosition(c), true)) continue;
        score += c->isPlayer() == isPlayer ? 1 : -SPELLAREAFRIENDLYFIREMINUSAMOUNT;
    }
    return score;
}

// `isPlayer` names the side to hit. Without a spot that beats zero, one of the targets is aimed at;
// without any target, a free cell, if there is one.
std::optional<rt::Vec3> CombatView::GetOptimalAreaSpellPosition(bool isPlayer) {
    // Drawn before the scan because it serves twice: null means there is nobody to hit, and
    // otherwise its position is the fallback result.
    Combatant* target = GetRandomCombatant(isPlayer);
    if (!target) return GetRandomEmptyPosition();
    int best = 0;
    rt::Vec3 result = target->position();
    for (int x = 0; x < MAXX; ++x) {
        for (int y = 0; y < MAXY; ++y) {
            // Only walkability matters; an occupied cell is a valid centre for the blast.
            if (!Walkable({x, y})) continue;
            rt::Vec3 spot = CellPosition({x, y});
            spot.z = 0;
            // A strictly higher score is needed, so among equal spots the first one scanned wins:
            // lowest x, then lowest y.
            if (const int score = GetNumberOfAdjacentCombatants(spot, isPlayer); score > best) {
                best = score;
                result = spot;
            }
        }
    }
    return result;
}

rt::Vec3 CombatView::GetSuggestedSummonPosition(rt::Vec3 casterPosition) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // The offset is added to the caster's exact position, so the result keeps any fraction
            // of it and is not snapped to a cell.
            const rt::Vec3 spot{casterPosition.x + dx, casterPosition.y + dy, 0};
            if (IsEmpty(GetMapPosition(spot))) return spot;
        }
    }
    // No free cell around: the caster's own position comes back, so a caller that needs a free
    // cell must check with IsEmpty.
    return casterPosition;
}

// The asker counts when it is on the side asked about.
Combatant* CombatView::GetNearestCombatant(const Combatant* combatant, bool isPlayer) {
    Combatant* nearest = nullptr;
    int bound = 999;
    for (Combatant* c : combatants) {
        if (!Living(c) || c->isPlayer() != isPlayer) continue;
        // Any neighbour ends the search at once, so a diagonal one early in the list wins over a
        // straight one later. The asker is not its own neighbour, but its distance of 0 makes it
        // the result if no neighbour turns up.
        if (IsAdjacent(combatant, c, false)) return c;
        if (const int distance = GetDistance(combatant, c); distance < bound) {
            bound = distance;
            nearest = c;
        }
    }
    return nearest;
}

Combatant* CombatView::GetRandomCombatant(bool isPlayer) {
    return RandomOf([isPlayer](Combatant& c) { return c.isPlayer() == isPlayer; });
}

Combatant* CombatView::GetRandomCombatant() {
    return RandomOf([](Combatant&) { return true; });
}

Combatant* CombatView::GetAdjacentCombatant(const Combatant* source) {
    // Either side qualifies; the source drops out because its own cell does not count as adjacent.
    return RandomOf([source](Combatant& c) { return IsAdjacent(source, &c, false); });
}

// Drawing on a full battlefield would never end, so it is looked over first.
std::optional<GridPos> CombatView::GetRandomEmptySquare() {
    bool any = false;
    for (int x = 0; x < MAXX && !any; ++x)
        for (int y = 0; y < MAXY && !any; ++y) any = IsEmpty({x, y});
    if (!any) return std::nullopt;
    GridPos cell;
    do {
        // Range excludes its upper bound, so the draws cover the same cells, 0 to MAXX - 1 and 0
        // to MAXY - 1, as the scan above. That is what guarantees a cell for the loop to find.
        cell.x = rt::Random::Range(0, MAXX);
        cell.y = rt::Random::Range(0, MAXY);
    } while (!IsEmpty(cell));
    return cell;
}

std::optional<rt::Vec3> CombatView::GetRandomEmptyPosition() {
    const std::optional<GridPos> cell = GetRandomEmptySquare();
    if (!cell) return std::nullopt;
    return CellPosition(*cell);
}
