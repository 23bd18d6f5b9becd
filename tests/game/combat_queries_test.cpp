// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "runtime/scene/scene.h"
#include "support/scripted_random.h"

namespace {

using Calls = std::vector<std::pair<int, int>>;

// A battle whose cell (0, 0) lies at (10, 20, 5) on a plain 7 x 7 battlefield; tests place fighters.
class CombatQueriesTest : public ::testing::Test {
protected:
    // The combat queries are static and read CombatView's static fields, so the fixture fills
    // those fields before a test body runs. The battlefield hangs on the encounter, and the cell
    // grid is measured from the origo object.
    CombatQueriesTest() {
        origo = &scene.Root().AddChild("Origo");
        origo->localPosition = {10, 20, 5};
        CombatView::combatMapOrigoStatic = origo;
        encounter = &scene.Root().AddChild("Fight").AddComponent<CombatEncounter>();
        battlefield = &scene.Root().AddChild("Field").AddComponent<CombatMap>();
        encounter->combatMap = battlefield;
        CombatView::combatEncounter = encounter;
        CombatView::combatants.clear();
    }
    // This body runs before the members are destroyed, so the static pointers are dropped while
    // the scene they point into still exists. The next test then starts without a stale encounter
    // or fighter.
    ~CombatQueriesTest() override {
        CombatView::combatMapOrigoStatic = nullptr;
        CombatView::combatEncounter = nullptr;
        CombatView::combatants.clear();
    }

    // Fighters enter the combatants list in the order of the calls, and several tests depend on
    // that order for ties and for scripted picks. The scene owns the creature; the list holds a
    // plain pointer. An hp of 0 places a dead fighter on the cell.
    Creature& At(int x, int y, bool player = false, int hp = 5) {
        auto& c = scene.Root().AddChild("C" + std::to_string(x) + std::to_string(y)).AddComponent<Creature>();
        c.setPlayer(player);
        c.hpActual = hp;
        c.position(Cell(x, y));
        CombatView::combatants.push_back(&c);
        return c;
    }
    // World position of a cell: the origo's offset plus one unit per cell, at the origo's height.
    // Cell(2, 3) gives (12, 23, 5).
    rt::Vec3 Cell(int x, int y) const { return {10.0f + x, 20.0f + y, 5}; }
    // Drops the height to 0. Spots found by scanning the grid come back at ground level, while a
    // fighter's own position keeps z = 5, so the expected values must tell the two apart.
    static rt::Vec3 Flat(rt::Vec3 p) { return {p.x, p.y, 0}; }
    // Keep the returned object in a local for as long as queries should draw from the script.
    // Tests read the recorded (low, high) pairs through (*random)->calls; the upper bound is
    // exclusive, so a choice between two fighters is recorded as {0, 2}.
    static std::unique_ptr<ScopedRandom> Draws(std::vector<int> draws) {
        return std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(std::move(draws)));
    }

    rt::Scene scene;
    rt::SceneObject* origo = nullptr;
    CombatEncounter* encounter = nullptr;
    CombatMap* battlefield = nullptr;
};

TEST_F(CombatQueriesTest, ScenePositionsRoundToTheNearestCellHalvesToEven) {
    // The origo is subtracted before rounding: 12.5 - 10 = 2.5 goes to 2, but 21.5 - 20 = 1.5 also
    // goes to 2, and 13.5 - 10 = 3.5 goes to 4. In the third case 19.4 - 20 = -0.6 gives row -1,
    // so positions off the field are not clamped. Height plays no part.
    struct Case {
        rt::Vec3 position;
        GridPos cell;
    } cases[] = {{{12.5f, 21.5f, 0}, {2, 2}},
                 {{13.5f, 20.4f, 0}, {4, 0}},
                 {{9.6f, 19.4f, 9}, {0, -1}},
                 {{16, 26, 5}, {6, 6}}};
    for (const Case& c : cases)
        EXPECT_EQ(CombatView::GetMapPosition(c.position), c.cell) << c.position.x << ", " << c.position.y;
}

TEST_F(CombatQueriesTest, AdjacencyAndDistanceBetweenFighters) {
    // Distance is the sum of the column and row steps, while adjacency includes diagonals. That is
    // why (1, 1) and (2, 2) are adjacent at distance 2, and (1, 1) and (3, 1) are not adjacent at
    // the same distance.
    struct Case {
        GridPos a, b;
        bool adjacent;
        int distance;
    } cases[] = {{{1, 1}, {2, 2}, true, 2},
                 {{1, 1}, {3, 1}, false, 2},
                 {{1, 1}, {1, 0}, true, 1},
                 {{4, 4}, {4, 4}, false, 0},
                 {{0, 0}, {2, 3}, false, 5}};
    for (const Case& c : cases) {
        CombatView::combatants.clear();
        Creature& a = At(c.a.x, c.a.y);
        Creature& b = At(c.b.x, c.b.y, true);
        SCOPED_TRACE(std::to_string(c.a.x) + "," + std::to_string(c.a.y) + " / " + std::to_string(c.b.x) +
                     "," + std::to_string(c.b.y));
        EXPECT_EQ(CombatView::IsAdjacent(&a, &b, true), c.adjacent);
        EXPECT_EQ(CombatView::GetDistance(&a, &b), c.distance);
    }
    // In the overload for cells the flag decides whether a cell counts as adjacent to itself. The
    // overload for fighters differs: above, two fighters sharing (4, 4) are not adjacent although
    // true is passed.
    EXPECT_TRUE(CombatView::IsAdjacent(GridPos{2, 2}, GridPos{2, 2}, true));
    EXPECT_FALSE(CombatView::IsAdjacent(GridPos{2, 2}, GridPos{2, 2}, false));
    EXPECT_TRUE(CombatView::IsAdjacent(GridPos{2, 2}, GridPos{1, 3}, false));
    EXPECT_FALSE(CombatView::IsAdjacent(GridPos{2, 2}, GridPos{2, 4}, true));
}

TEST_F(CombatQueriesTest, TheDeadOccupyNoCellAndWallsAreNeverEmpty) {
    At(3, 3, false, 0);
    Creature& living = At(4, 4);
    battlefield->blockers = {{5, 5}};
    EXPECT_EQ(CombatView::GetCombatant({3, 3}), nullptr);
    EXPECT_TRUE(CombatView::IsEmpty({3, 3}));
    EXPECT_EQ(CombatView::GetCombatant({4, 4}), &living);
    EXPECT_FALSE(CombatView::IsEmpty({4, 4}));
    EXPECT_FALSE(CombatView::IsEmpty({5, 5}));
    // Cells outside the 7 x 7 field count as not empty, though nobody stands there and nothing
    // blocks them.
    EXPECT_FALSE(CombatView::IsEmpty({7, 0}));
    EXPECT_FALSE(CombatView::IsEmpty({0, -1}));
    // The centre need not lie on the field: (7, 7) is outside, but its neighbour (6, 6) is free.
    // Around (9, 9) the neighbours start at column and row 8, so none is inside.
    EXPECT_TRUE(CombatView::IsEmptyAround({7, 7}));
    EXPECT_FALSE(CombatView::IsEmptyAround({9, 9}));
    // The rectangle is a corner followed by a size, so this leaves columns 4 and 5 in rows 4 and
    // 5.
    battlefield->walkable = {4, 4, 2, 2};
    battlefield->blockers = {{5, 5}, {4, 5}};
    EXPECT_FALSE(CombatView::IsEmptyAround({3, 5}));  // (4, 4) taken, (4, 5) a wall, the rest outside
    EXPECT_TRUE(CombatView::IsEmptyAround({5, 5}));   // (5, 4) is free
}

TEST_F(CombatQueriesTest, ACombatantAroundCountsOnlyTheLivingOfThatSideOnTheEightNeighbours) {
    // The living monster on (3, 3) is found from (2, 2), but not from its own cell nor from (1,
    // 3), two columns away. The hero on (5, 5) is dead, so (4, 4) finds nobody of the party.
    At(3, 3);
    At(5, 5, true, 0);
    struct Case {
        GridPos cell;
        bool isPlayer, found;
    } cases[] = {{{2, 2}, false, true},
                 {{2, 2}, true, false},
                 {{3, 3}, false, false},
                 {{1, 3}, false, false},
                 {{4, 4}, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CombatView::IsCombatantAround(c.cell, c.isPlayer), c.found) << c.cell.x << ", " << c.cell.y;
}

// Two monsters and one of the party in a 3 x 3 block around (3, 3), the only cell to aim at.
TEST_F(CombatQueriesTest, AnAreaSpellAimsAtATargetWhenNoSpotBeatsZero) {
    Creature& far = At(2, 2);
    Creature& near = At(4, 4);
    Creature& hero = At(3, 4, true);
    battlefield->walkable = {3, 3, 1, 1};
    // The scores fit one point for a fighter of the wanted side and minus two for one of the other
    // side: 1 - 2 * 2 = -3 for the party, 2 - 2 * 1 = 0 for the monsters. Neither is above zero,
    // so the spell goes to a target instead.
    EXPECT_EQ(CombatView::GetNumberOfAdjacentCombatants(Cell(3, 3), true), -3);
    EXPECT_EQ(CombatView::GetNumberOfAdjacentCombatants(Cell(3, 3), false), 0);
    // The 1 picks the second of two monsters, the 0 picks the lone hero. The answer is the
    // target's own position, height included.
    auto random = Draws({1, 0});
    EXPECT_EQ(CombatView::GetOptimalAreaSpellPosition(false), near.position());
    EXPECT_EQ(CombatView::GetOptimalAreaSpellPosition(true), hero.position());
    EXPECT_EQ((*random)->calls, (Calls{{0, 2}, {0, 1}}));
    EXPECT_NE(far.position(), near.position());
}

// Once the hero falls, (3, 3) reaches both monsters; the first cell reaching one does not stay best.
TEST_F(CombatQueriesTest, AnAreaSpellTakesTheFirstBestSpotAtGroundLevel) {
    // (3, 3) is the one cell within a step of both monsters. With the hero dead nothing is
    // subtracted there, so it scores 2 where a cell such as (1, 1) scores 1.
    At(2, 2);
    At(4, 4);
    At(3, 4, true, 0);
    auto random = Draws({0});
    EXPECT_EQ(CombatView::GetOptimalAreaSpellPosition(false), Flat(Cell(3, 3)));
}

TEST_F(CombatQueriesTest, WithoutATargetOnThatSideAnAreaSpellFallsOnARandomEmptyCell) {
    At(2, 2);
    At(1, 1, true, 0);
    // Column and row are drawn separately. The first pair, (2, 2), is taken by the monster, so a
    // second pair is drawn and (0, 5) is free. The fallen hero is no target, which is what leads
    // to this fallback.
    auto random = Draws({2, 2, 0, 5});
    EXPECT_EQ(CombatView::GetOptimalAreaSpellPosition(true), Cell(0, 5));
    EXPECT_EQ((*random)->calls, (Calls{{0, 6}, {0, 6}, {0, 6}, {0, 6}}));
}

TEST_F(CombatQueriesTest, TheNearestFoeIsAnAdjacentOneAtOnceElseTheFirstOfTheClosest) {
    Creature& asker = At(0, 0);
    // Heroes at (3, 0) and (0, 3) tie at distance 3, so the first listed wins. In the last case
    // (1, 1) is a diagonal neighbour and ends the search, although (0, 1), listed later, is at the
    // smaller distance 1.
    struct Case {
        std::vector<GridPos> heroes;
        size_t expected;
    } cases[] = {{{{3, 0}, {0, 3}}, 0}, {{{0, 4}, {2, 0}}, 1}, {{{5, 5}, {1, 1}, {0, 1}}, 1}};
    for (const Case& c : cases) {
        CombatView::combatants = {&asker};
        std::vector<Combatant*> heroes;
        for (GridPos p : c.heroes) heroes.push_back(&At(p.x, p.y, true));
        At(0, 1, true, 0);  // the fallen are never the nearest
        EXPECT_EQ(CombatView::GetNearestCombatant(&asker, true), heroes[c.expected]) << c.expected;
    }
    CombatView::combatants = {&asker};
    EXPECT_EQ(CombatView::GetNearestCombatant(&asker, true), nullptr);
    // The asker is not left out when its own side is wanted, so a caller looking for an ally can
    // get the asker itself back.
    EXPECT_EQ(CombatView::GetNearestCombatant(&asker, false), &asker);
}

TEST_F(CombatQueriesTest, ASummonGoesOnTheFirstFreeCellAroundTheCaster) {
    Creature& caster = At(3, 3);
    // Rows run fastest in the scan: after (2, 2) is blocked the answer is (2, 3), not (3, 2). When
    // no neighbour is free the caster's own position comes back, at its full height.
    EXPECT_EQ(CombatView::GetSuggestedSummonPosition(caster.position()), Flat(Cell(2, 2)));
    battlefield->blockers = {{2, 2}};
    EXPECT_EQ(CombatView::GetSuggestedSummonPosition(caster.position()), Flat(Cell(2, 3)));
    battlefield->walkable = {3, 3, 1, 1};
    EXPECT_EQ(CombatView::GetSuggestedSummonPosition(caster.position()), caster.position());
}

TEST_F(CombatQueriesTest, RandomPicksDrawAmongTheLivingThatMatch) {
    Creature& goblin = At(1, 1);
    At(2, 2, false, 0);
    Creature& hero = At(2, 1, true);
    Creature& wolf = At(5, 5);
    // The upper bounds count the candidates: two living monsters, one hero, three living in total,
    // and one living neighbour of the goblin. The dead fighter on (2, 2) touches the goblin too
    // but is not counted.
    auto random = Draws({1, 0, 2, 0});
    EXPECT_EQ(CombatView::GetRandomCombatant(false), &wolf);
    EXPECT_EQ(CombatView::GetRandomCombatant(true), &hero);
    EXPECT_EQ(CombatView::GetRandomCombatant(), &wolf);
    EXPECT_EQ(CombatView::GetAdjacentCombatant(&goblin), &hero);
    EXPECT_EQ((*random)->calls, (Calls{{0, 2}, {0, 1}, {0, 3}, {0, 1}}));
    EXPECT_EQ(CombatView::GetAdjacentCombatant(&wolf), nullptr);
    hero.hpActual = 0;
    EXPECT_EQ(CombatView::GetRandomCombatant(true), nullptr);
}

TEST_F(CombatQueriesTest, ARandomEmptyCellIsDrawnUntilFree) {
    At(1, 1);
    battlefield->blockers = {{2, 2}};
    // Read in pairs: (1, 1) is taken, (2, 2) is blocked, (5, 0) is free, and the second query gets
    // (0, 4) at once. Exhausted() confirms that no pair was skipped.
    auto random = Draws({1, 1, 2, 2, 5, 0, 0, 4});
    EXPECT_EQ(CombatView::GetRandomEmptySquare(), (GridPos{5, 0}));
    EXPECT_EQ(CombatView::GetRandomEmptyPosition(), Cell(0, 4));
    EXPECT_TRUE((*random)->Exhausted());
}

// Cell (0, 0) is taken on each of these fields, so an answer of (0, 0) could not be told from none.
TEST_F(CombatQueriesTest, AFullFieldHasNoRandomEmptyCellAndDrawsNothing) {
    // Blocking these leaves free cells in column 6 and row 6 of the 7 x 7 field, but a draw
    // reaches just 0 to 5. Redrawing until a free cell turns up would never end here.
    std::vector<GridPos> drawnSquare;  // every cell a draw can give, but (0, 0)
    for (int x = 0; x < CombatView::MAXX; ++x)
        for (int y = 0; y < CombatView::MAXY; ++y)
            if (x != 0 || y != 0) drawnSquare.push_back({x, y});
    struct Case {
        const char* field;
        GridRect walkable;
        std::vector<GridPos> blockers;
    } cases[] = {
        {"one cell, taken", {0, 0, 1, 1}, {}},
        {"all blocked but the taken cell", {0, 0, 2, 1}, {{1, 0}}},
        {"free cells only beyond the drawn 6 x 6", {0, 0, 7, 7}, drawnSquare},
    };
    At(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        battlefield->walkable = c.walkable;
        battlefield->blockers = c.blockers;
        // With an empty script and no recorded call, the queries must have seen that nothing is
        // free before drawing.
        auto random = Draws({});
        EXPECT_EQ(CombatView::GetRandomEmptySquare(), std::nullopt);
        EXPECT_EQ(CombatView::GetRandomEmptyPosition(), std::nullopt);
        // With nobody of the aimed-at side there is nowhere to aim an area spell either.
        EXPECT_EQ(CombatView::GetOptimalAreaSpellPosition(true), std::nullopt);
        EXPECT_TRUE((*random)->calls.empty());
    }
}

}  // namespace
