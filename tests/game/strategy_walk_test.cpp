// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/strategy_better_move.h"
#include "strategy_fixture.h"

namespace {

using Board = std::vector<std::string>;

// Boards are drawn with y = 6 on top: '.' free, '#' a wall, 'M' the monster that moves, 'm' another
// monster, 'H' a hero, 'h' a dead hero.
class StrategyWalkTest : public StrategyTest {
protected:
    // Expects exactly one 'M', since the mover is dereferenced at the end. Walls of an earlier
    // board are removed but its fighters are not, so clear the list of combatants before placing a
    // second board. Rows left out at the bottom are free cells.
    Creature& Place(const Board& rows) {
        Creature* mover = nullptr;
        battlefield->blockers.clear();
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            // The first row is y = 6 and each further row lies one lower, so a board of a single
            // row fills only the top of the field.
            const int y = StrategyBetterMove::SIZE - 1 - row;
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                switch (rows[row][x]) {
                    case '#':
                        battlefield->blockers.push_back({x, y});
                        break;
                    case 'M':
                        mover = &At(x, y);
                        break;
                    case 'm':
                        At(x, y);
                        break;
                    case 'H':
                        At(x, y, true);
                        break;
                    case 'h':
                        // Dead by its hp of 0, but still in the list of combatants.
                        At(x, y, true, 0);
                        break;
                    default:
                        break;
                }
            }
        }
        // The mover acts first, as the one whose turn it is.
        auto& list = CombatView::combatants;
        // Moves the mover to the front; the others keep the order in which they were read, top row
        // first and left to right.
        list.erase(std::find(list.begin(), list.end(), mover));
        list.insert(list.begin(), mover);
        return *mover;
    }
    static Combatant* FirstHero() {
        // Skips the dead and gives null when no hero is alive.
        for (Combatant* c : CombatView::combatants)
            if (c->isPlayer() && c->hpActual != 0) return c;
        return nullptr;
    }
    // The field as the board is drawn: '#' blocked, '.' out of reach, 0-9 and then a-z steps.
    static Board Render(const StrategyBetterMove::DistanceField& field) {
        Board rows;
        // Goes from the top row down, while the field is indexed by x and then y, so the result
        // can be compared with a board as drawn.
        for (int y = StrategyBetterMove::SIZE - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < StrategyBetterMove::SIZE; ++x) {
                const int v = field[x][y];
                // The two special values are tested first because they are not step counts. A 9
                // prints as '9' and a 10 as 'a'; an enemy's own cell prints as '0'.
                row += v == StrategyBetterMove::BLOCK   ? '#'
                       : v == StrategyBetterMove::EMPTY ? '.'
                       : v < 10                         ? static_cast<char>('0' + v)
                                                        : static_cast<char>('a' + v - 10);
            }
            rows.push_back(row);
        }
        return rows;
    }

    Strategy plain;
    StrategyBetterMove better;
};

TEST_F(StrategyWalkTest, TheStraightWalkTakesTheLongerAxisAndNeverStepsOntoAnything) {
    // The first row has the monster at (3, 5) and the hero at (1, 3), two cells off on both axes,
    // so it steps down to (3, 4). With a wall there it goes left to (2, 5) instead. The
    // replacement works only from vertical to horizontal: at (5, 3) with the hero at (1, 2), a
    // wall to the left leaves the monster where it is.
    struct Case {
        const char* situation;
        Board board;
        GridPos after;
    } cases[] = {
        {"a tie goes down", {".......", "...M...", ".......", ".H....."}, {3, 4}},
        {"a blocked vertical step gives way to a horizontal one",
         {".......", "...M...", "...#...", ".H....."},
         {2, 5}},
        {"the longer horizontal axis", {".......", ".......", ".......", ".....M.", ".H....."}, {4, 3}},
        {"a blocked horizontal step is not replaced",
         {".......", ".......", ".......", "....#M.", ".H....."},
         {5, 3}},
        {"an ally in the way, straight ahead",
         {".......", ".......", "...M...", "...m...", ".......", "...H..."},
         {3, 4}},
        {"up", {"....H..", ".......", ".......", ".......", ".......", ".M....."}, {1, 2}},
        {"right", {".......", ".......", ".....H.", ".M.....", ".......", ".......", "......."}, {2, 3}},
        {"blocked both ways",
         {".......", ".......", ".......", ".......", "...#M..", "....#..", "..H...."},
         {4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        CombatView::combatants.clear();
        Creature& mover = Place(c.board);
        // Moved away first, so that a cursor left where it was shows up.
        DataManager::cursor->position({0, 0, 0});
        plain.MoveTowards(&mover, FirstHero());
        EXPECT_EQ(Where(mover), c.after);
        // Holds for the blocked rows too: the straight walk puts the cursor on the monster even
        // when it cannot step.
        EXPECT_EQ(DataManager::cursor->position(), mover.position());
    }
}

TEST_F(StrategyWalkTest, WithoutATargetNobodyMoves) {
    Creature& mover = Place({"...M..."});
    plain.MoveTowards(&mover, nullptr);
    // The better walk must also put up with having no monster to move.
    better.MoveTowards(nullptr, nullptr);
    EXPECT_EQ(Where(mover), (GridPos{3, 6}));
}

// Steps counted round the wall; the monster goes down the slope at once, the straight walk stays.
TEST_F(StrategyWalkTest, TheDistanceFieldLeadsAroundObstacles) {
    Creature& mover = Place({".......", "...M...", ".#####.", ".......", ".......", "...H...", "......."});
    // The monster's own cell is counted, here 9 steps, where the cells of its allies would be
    // blocked. Both side cells hold 8, and the left one wins.
    EXPECT_EQ(Render(StrategyBetterMove::GetDistanceField(&mover)),
              (Board{"789a987", "6789876", "5#####5", "4322234", "3211123", "3210123", "3211123"}));
    // The hero is straight below, so with the wall in the way there is no horizontal distance to
    // use instead.
    plain.MoveTowards(&mover, FirstHero());
    EXPECT_EQ(Where(mover), (GridPos{3, 5}));
    DataManager::cursor->position({0, 0, 0});
    // Passing no target shows that the better walk finds its way from the field alone.
    better.MoveTowards(&mover, nullptr);
    EXPECT_EQ(Where(mover), (GridPos{2, 5}));
    // The straight walk puts the cursor on the monster; this walk leaves it alone, hence the reset
    // above.
    EXPECT_EQ(DataManager::cursor->position(), (rt::Vec3{0, 0, 0}));
}

TEST_F(StrategyWalkTest, AMonsterBehindTwoAlliesWalksAroundThem) {
    const Board board{".......", ".......", "...M...", "..mm...", ".......", "...H...", "......."};
    Creature& mover = Place(board);
    EXPECT_EQ(Render(StrategyBetterMove::GetDistanceField(&mover)),
              (Board{"7676567", "6565456", "5454345", "43##234", "3211123", "3210123", "3211123"}));
    // The monster stands on a 4 with a 5 to its left and a 3 to its right, so it goes right,
    // around the end of the pair.
    better.MoveTowards(&mover, FirstHero());
    EXPECT_EQ(Where(mover), (GridPos{4, 4}));

    // Without this the fighters of the first board would still be on the field.
    CombatView::combatants.clear();
    Creature& straight = Place(board);
    plain.MoveTowards(&straight, FirstHero());
    EXPECT_EQ(Where(straight), (GridPos{3, 4}));
}

TEST_F(StrategyWalkTest, EveryNeighbourOfAnEnemyIsOneStepDiagonalsIncluded) {
    Creature& mover = Place({".......", ".......", ".......", "...H...", "..M....", ".......", "......."});
    const auto field = StrategyBetterMove::GetDistanceField(&mover);
    EXPECT_EQ(field[2][2], 1);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            EXPECT_EQ(field[3 + dx][3 + dy], dx || dy ? 1 : StrategyBetterMove::TARGET);
    // The monster already stands on a 1, so it has no lower cell to go to except the enemy's own
    // and stays.
    better.MoveTowards(&mover, nullptr);
    EXPECT_EQ(Where(mover), (GridPos{2, 2}));
    // Diagonal contact is contact: the monster attacks.
    auto random = Draws({1});
    EXPECT_EQ(better.ChooseStep(&mover).kind, StrategyStep::Kind::Attack);
}

// Left is tried before down; an equal value does not displace the first.
TEST_F(StrategyWalkTest, AmongEqualStepsTheFirstInTheOrderLeftRightDownUpWins) {
    // The monster's cell holds 5, and both the left and the lower neighbour hold 4, so only the
    // order decides.
    Creature& mover = Place({".......", ".......", "....M..", ".......", ".......", ".H.....", "......."});
    better.MoveTowards(&mover, nullptr);
    EXPECT_EQ(Where(mover), (GridPos{3, 4}));
}

// Walled in by its allies, with a dead hero beside it, the monster has nowhere to go.
TEST_F(StrategyWalkTest, AMonsterWalledInByAlliesStaysPut) {
    Creature& mover = Place({".......", "......H", ".......", ".......", ".......", "mh.....", "Mm....."});
    const auto field = StrategyBetterMove::GetDistanceField(&mover);
    // No path from a living enemy gets past the two allies, so the corner stays without a step
    // count.
    EXPECT_EQ(field[0][0], StrategyBetterMove::EMPTY);
    EXPECT_EQ(field[1][0], StrategyBetterMove::BLOCK);
    EXPECT_EQ(field[0][1], StrategyBetterMove::BLOCK);
    // A dead hero neither blocks its cell nor serves as a target: the 8 counts the way to the
    // living one at (6, 5). Taken for an enemy, it would be the target itself and the corner would
    // hold 1.
    EXPECT_EQ(field[1][1], 8);
    better.MoveTowards(&mover, nullptr);
    EXPECT_EQ(Where(mover), (GridPos{0, 0}));
}

// The one cell lower than a cell touching an enemy is the enemy's own.
TEST_F(StrategyWalkTest, TheFieldNeverLeadsOntoAnEnemy) {
    Creature& mover = Place({".......", ".......", ".......", ".......", "...M...", "...H...", "......."});
    better.MoveTowards(&mover, nullptr);
    EXPECT_EQ(Where(mover), (GridPos{3, 2}));
}

TEST_F(StrategyWalkTest, CellsOffTheBattlefieldAreBlocked) {
    // Leaves the cells 0 to 5 on each axis, so the last column and the top row fall outside.
    battlefield->walkable = {0, 0, 6, 6};
    Creature& mover = Place({".......", ".......", ".......", ".......", ".......", ".......", "M....H."});
    const auto field = StrategyBetterMove::GetDistanceField(&mover);
    for (int k = 0; k < StrategyBetterMove::SIZE; ++k) {
        EXPECT_EQ(field[6][k], StrategyBetterMove::BLOCK);
        EXPECT_EQ(field[k][6], StrategyBetterMove::BLOCK);
    }
    // The cells around the hero at (5, 0) hold 1, starting at x = 4, and four more steps lead to
    // the corner.
    EXPECT_EQ(field[0][0], 5);
}

// The better walk replaces only the walk: a turn's move goes round the allies.
TEST_F(StrategyWalkTest, ATurnWithTheBetterStrategyFollowsTheField) {
    Creature& mover = Place({".......", ".......", "...M...", "..mm...", ".......", "...H...", "......."});
    // Three cells from the hero, only the move can be chosen, so a single draw is enough.
    auto random = Draws({1});
    EXPECT_TRUE(better.DoTurn(&mover));
    // The straight walk would have stayed behind the ally at (3, 3), so this cell shows that the
    // turn used the better walk.
    EXPECT_EQ(Where(mover), (GridPos{4, 4}));
    EXPECT_EQ(CombatView::moves, 0);
}

}  // namespace
