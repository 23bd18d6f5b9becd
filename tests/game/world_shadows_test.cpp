// SPDX-License-Identifier: MIT
#include "world_fixture.h"

namespace {

// A 20 x 20 map with the party in its middle at (10, 10), so the whole 9 x 9 square lies inside.
class ShadowTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        map->topLeft->localPosition = {0, 20, 0};
        map->bottomRight->localPosition = {20, 0, 0};
        Paint(0, 0, 20, 20, "grass");
        partyObject->localPosition = {10.5f, 10.5f, 0};
        map->occlusion = true;
    }
    void Walls(std::initializer_list<std::pair<int, int>> offsets) {
        for (auto [dx, dy] : offsets) Paint(10 + dx, 10 + dy, 1, 1, "wall");
    }
    void Look() {
        StartWorld();
        MapManager::UpdateMap(true);
    }
};

TEST_F(ShadowTest, WithoutOcclusionTheWholeSquareIsSeen) {
    map->occlusion = false;
    Walls({{0, 2}, {1, 1}, {-2, 0}});
    Look();
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            EXPECT_EQ(map->GetVisited().Get(i, j), std::abs(i - 10) <= 4 && std::abs(j - 10) <= 4)
                << i << "," << j;
}

TEST_F(ShadowTest, AWallHidesWhatLiesStraightBehindIt) {
    Walls({{0, 2}});
    Look();
    EXPECT_FALSE(Shadowed(0, 2));  // the wall itself is seen
    EXPECT_TRUE(Shadowed(0, 3));
    EXPECT_TRUE(Shadowed(0, 4));
    // Off the line both the diagonal step and the step along the row must block: (0, 3) is already
    // shadowed when (1, 3) is looked at, because each ring starts on the straight line.
    EXPECT_TRUE(Shadowed(1, 3));
    EXPECT_FALSE(Shadowed(1, 2));
    EXPECT_FALSE(Shadowed(0, -3));
    EXPECT_FALSE(map->GetVisited().Get(10, 13));
    EXPECT_TRUE(map->GetVisited().Get(10, 12));
}

TEST_F(ShadowTest, EachCellLooksOneStepBackTowardsTheParty) {
    struct Case {
        std::vector<std::pair<int, int>> walls;
        int dx, dy;
        bool shadowed;
    };
    // Off the straight and diagonal lines both the diagonal step and the step along the row must
    // block; the step along the column is never asked.
    const Case cases[] = {
        {{{1, 2}}, 1, 3, false},         {{{1, 2}}, 2, 3, false},
        {{{1, 2}, {1, 3}}, 2, 3, true},  {{{2, 0}}, 3, 0, true},
        {{{2, 0}}, 3, 1, false},         {{{2, 0}, {2, 1}}, 3, 1, true},
        {{{2, 1}}, 3, 1, false},         {{{1, 1}}, 2, 2, true},
        {{{-1, -2}}, -1, -3, false},      {{{-2, -1}, {-2, 0}}, -3, 0, true},
        {{{2, 1}, {3, 0}}, 3, 1, false},
    };
    Look();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.dx << ", " << c.dy);
        Paint(0, 0, 20, 20, "grass");
        for (auto [x, y] : c.walls) Paint(10 + x, 10 + y, 1, 1, "wall");
        MapManager::UpdateMap(true);
        EXPECT_EQ(Shadowed(c.dx, c.dy), c.shadowed);
    }
}

TEST_F(ShadowTest, DiagonalWallsShadowTheDiagonalAndTheNextRingIsNeverHidden) {
    Walls({{1, 1}, {0, 1}, {1, 0}, {-1, -1}});
    Look();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) EXPECT_FALSE(Shadowed(dx, dy));
    EXPECT_TRUE(Shadowed(2, 2));
    EXPECT_TRUE(Shadowed(3, 3));
    EXPECT_TRUE(Shadowed(-2, -2));
    EXPECT_TRUE(Shadowed(0, 2));
    EXPECT_TRUE(Shadowed(2, 0));
}

TEST_F(ShadowTest, ShadowsAreRedoneAroundThePartyAndLeftAloneFurtherOut) {
    Walls({{0, 2}});
    Look();
    ASSERT_TRUE(Shadowed(0, 3));
    partyObject->localPosition = {16.5f, 10.5f, 0};  // the shadowed cells are now 6 columns away
    MapManager::UpdateMap(true);
    EXPECT_TRUE(MapManager::GetShadow({10, 13, 0}));
    partyObject->localPosition = {13.5f, 10.5f, 0};
    MapManager::UpdateMap(true);
    EXPECT_FALSE(MapManager::GetShadow({10, 13, 0}));
}

TEST_F(ShadowTest, SeenCellsStaySeenAndOnlyCellsOfTheMapCount) {
    partyObject->localPosition = {1.5f, 1.5f, 0};
    map->occlusion = false;
    Look();
    EXPECT_TRUE(map->GetVisited().Get(0, 0));
    EXPECT_TRUE(map->GetVisited().Get(5, 5));
    EXPECT_FALSE(map->GetVisited().Get(6, 5));
    partyObject->localPosition = {15.5f, 15.5f, 0};
    MapManager::UpdateMap(true);
    EXPECT_TRUE(map->GetVisited().Get(0, 0));
    EXPECT_TRUE(map->GetVisited().Get(19, 19));
    partyObject->localPosition = {10.5f, 5.5f, 0};
    MapManager::UpdateMap(false);  // a redraw alone sees nothing new
    EXPECT_FALSE(map->GetVisited().Get(10, 5));
}

}  // namespace
