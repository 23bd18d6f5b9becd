// SPDX-License-Identifier: MIT
#include "game/combat/strategy_better_move.h"

#include "game/combat/combat_view.h"
#include "game/rules/combatant.h"

namespace {
using DistanceGrid = StrategyBetterMove::DistanceField;
constexpr int kFieldSize = StrategyBetterMove::SIZE;

bool InField(GridPos cell) {
    return cell.x >= 0 && cell.x < kFieldSize && cell.y >= 0 && cell.y < kFieldSize;
}

void OfferDistance(DistanceGrid& field, int x, int y, int value) {
    if (!InField({x, y})) return;
    int& cell = field[x][y];
    if (cell != StrategyBetterMove::BLOCK && value < cell) cell = value;
}

// Each pass spreads one step further out, so a pass that finds no cell of its own value is the last.
void RelaxDistances(DistanceGrid& field) {
    for (int v = 0; v <= kFieldSize * kFieldSize - 1; ++v) {
        bool any = false;
        for (int x = 0; x < kFieldSize; ++x) {
            for (int y = 0; y < kFieldSize; ++y) {
                if (field[x][y] != v) continue;
                any = true;
                OfferDistance(field, x - 1, y, v + 1);
                OfferDistance(field, x + 1, y, v + 1);
                OfferDistance(field, x, y - 1, v + 1);
                OfferDistance(field, x, y + 1, v + 1);
                // An enemy can be struck from any of its eight neighbours.
                if (v != StrategyBetterMove::TARGET) continue;
                OfferDistance(field, x - 1, y - 1, v + 1);
                OfferDistance(field, x - 1, y + 1, v + 1);
                OfferDistance(field, x + 1, y - 1, v + 1);
                OfferDistance(field, x + 1, y + 1, v + 1);
            }
        }
        if (!any) return;
    }
}
}  // namespace

StrategyBetterMove::DistanceField StrategyBetterMove::GetDistanceField(Combatant* mover) {
    DistanceGrid field;
    for (int x = 0; x < kFieldSize; ++x)
        for (int y = 0; y < kFieldSize; ++y) field[x][y] = CombatView::IsWalkable({x, y}) ? EMPTY : BLOCK;
    const bool side = mover->isPlayer();
    for (Combatant* c : CombatView::combatants) {
        if (!c || c->isDead() || c == mover) continue;
        const GridPos cell = CombatView::GetMapPosition(c);
        if (InField(cell)) field[cell.x][cell.y] = c->isPlayer() == side ? BLOCK : TARGET;
    }
    RelaxDistances(field);
    return field;
}

// Downhill by the first strictly lower neighbour in the order left, right, down, up; staying put
// when none is lower.
void StrategyBetterMove::MoveTowards(Combatant* combatant, Combatant*) {
    if (!combatant) return;
    const GridPos from = CombatView::GetMapPosition(combatant);
    if (!InField(from)) return;
    const DistanceGrid field = GetDistanceField(combatant);
    const GridPos steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int best = field[from.x][from.y];
    const GridPos* chosen = nullptr;
    for (const GridPos& d : steps) {
        const GridPos to{from.x + d.x, from.y + d.y};
        if (InField(to) && field[to.x][to.y] < best) {
            best = field[to.x][to.y];
            chosen = &d;
        }
    }
    // Only an enemy's own cell could be lower than a cell next to it, and that one is taken.
    if (chosen && CombatView::IsEmpty({from.x + chosen->x, from.y + chosen->y}))
        Step(combatant, chosen->x, chosen->y);
}
