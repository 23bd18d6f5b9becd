// SPDX-License-Identifier: MIT
#include "world_fixture.h"

namespace {

TEST_F(WorldTest, CellQuestionsReadTheFirstRecordListingTheTile) {
    Paint(1, 1, 1, 1, "sea");
    Paint(2, 2, 1, 1, "wall");
    // Empties a cell inside the map, so that the loop below can compare it with one far outside.
    ground->SetTile({3, 3, 0}, nullptr);
    // A second record listing grass again is never consulted.
    auto& records = *manager->tileDataParent;
    Record(records, "Late", {Tile("grass")}, C64Color::purple, false, true);
    StartWorld();
    EXPECT_TRUE(MapManager::IsLand({0, 0, 0}));
    EXPECT_FALSE(MapManager::IsWater({0, 0, 0}));
    EXPECT_EQ(manager->GetTileMapColor({0, 0, 0}), C64Color::green);
    EXPECT_TRUE(MapManager::IsWater({1, 1, 0}));
    EXPECT_FALSE(MapManager::IsLand({2, 2, 0}));
    EXPECT_TRUE(MapManager::GetOccluded({2, 2, 5}));  // sight is always worked out on the bottom layer
    // A cell without a tile has no record, whether it was emptied or lies beyond the map. It then
    // counts as neither land nor water and is drawn black.
    for (rt::Cell empty : {rt::Cell{3, 3, 0}, rt::Cell{40, 40, 0}}) {
        EXPECT_FALSE(MapManager::IsLand(empty));
        EXPECT_FALSE(MapManager::IsWater(empty));
        EXPECT_EQ(manager->GetTileMapColor(empty), C64Color::black);
        EXPECT_EQ(MapManager::GetShip(empty), nullptr);
    }
    // Positions round down and not towards zero, so y = -0.01 falls in cell -1. The way back adds
    // half a cell: -1 becomes -0.5.
    EXPECT_EQ(MapManager::GetGridPosition({3.99f, -0.01f, 0}), (rt::Cell{3, -1, 0}));
    EXPECT_EQ(MapManager::GetWorldPositionCenter({3, -1, 0}), (rt::Vec3{3.5f, -0.5f, 0}));
}

TEST_F(WorldTest, VignetteOfARegionWinsOverTheGroundAndTheDefaultFillsIn) {
    auto forest = Picture("forest"), townPicture = Picture("town"), fallback = Picture("default");
    land->vignette = forest;
    regionRecord->vignette = townPicture;
    manager->defaultVignette = fallback;
    // Only cells (0, 0) and (1, 0) get the town region; the ground below them stays grass, whose
    // own picture has to lose.
    Paint(0, 0, 2, 1, "town", regions);
    regions->SetTile({2, 0, 0}, Tile("grass"));  // a region tile whose record has the forest picture
    Paint(4, 0, 1, 1, "sea");
    StartWorld();
    EXPECT_EQ(manager->GetVignette({0, 0, 0}), townPicture);
    EXPECT_EQ(manager->GetVignette({2, 0, 0}), forest);
    // No region here, so the grass record of the ground supplies the picture.
    EXPECT_EQ(manager->GetVignette({3, 0, 0}), forest);
    // The sea has a record, but one without a picture, so the default is used. The next cell has
    // no tile at all and ends the same way.
    EXPECT_EQ(manager->GetVignette({4, 0, 0}), fallback);
    EXPECT_EQ(manager->GetVignette({50, 50, 0}), fallback);
    EXPECT_EQ(party->CellVignette(), forest);
}

TEST_F(WorldTest, FindingTheMapUnderThePartyTreatsMarkerLinesAsOutside) {
    struct Case {
        float x, y;
        bool inside;
    };
    // The markers sit at (0, 10) and (10, 0); cells are compared by their integer coordinates.
    const Case cases[] = {{0.5f, 5.5f, false},  {1.5f, 5.5f, true},   {9.5f, 5.5f, true},
                          {10.5f, 5.5f, false}, {5.5f, 0.5f, false},  {5.5f, 1.5f, true},
                          {5.5f, 9.5f, true},   {5.5f, 10.5f, false}, {-3.5f, 5.5f, false}};
    StartWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        partyObject->SetWorldPosition({c.x, c.y, 0});
        // Without an argument, the map is looked up from the party's position. The lookup also has
        // to clear the current map when nothing matches, since earlier cases leave one set.
        MapManager::SetMap();
        EXPECT_EQ(MapManager::currentMap, c.inside ? map : nullptr);
        EXPECT_EQ(MapManager::GetMapID(), c.inside ? "Town" : "");
        EXPECT_EQ(MapManager::isMapAllowed(), c.inside);
    }
}

TEST_F(WorldTest, OnlySettingAMapItselfSwitchesTheDarkness) {
    // Made beside Town, at x from 20 to 30, so the two maps don't overlap and the party at (5, 5)
    // stands in Town.
    auto& cave = MakeMap(*map->Object().Parent(), "Cave", 20, 10, 30, 0);
    cave.dark = true;
    StartWorld();
    rt::SceneObject* darkness = manager->darkness;
    MapManager::SetMap(&cave);
    EXPECT_TRUE(darkness->ActiveSelf());
    // Choosing by name changes the current map but leaves the darkness of the cave on. The lookup
    // by position below does the same; only the call with the map itself switches it off.
    MapManager::SetMap(std::string("Town"));
    EXPECT_EQ(MapManager::currentMap, map);
    EXPECT_TRUE(darkness->ActiveSelf());
    MapManager::SetMap();
    EXPECT_TRUE(darkness->ActiveSelf());
    MapManager::SetMap(map);
    EXPECT_FALSE(darkness->ActiveSelf());
    // An unknown name leaves no current map instead of keeping the old one.
    MapManager::SetMap(std::string("Nowhere"));
    EXPECT_EQ(MapManager::currentMap, nullptr);
    map->allowMapping = false;
    MapManager::SetMap(map);
    EXPECT_FALSE(MapManager::isMapAllowed());
}

TEST_F(WorldTest, ChangingMapsClosesTheOverviewOnlyWhenTheOptionSaysSo) {
    StartWorld();
    for (bool autoClose : {true, false}) {
        GameManager::autoCloseMapEnabled = autoClose;
        // Switched on again in each round, because the first round closes it. Setting the map that
        // is already current is enough to trigger the closing.
        ExplorationView::mapEnabled = true;
        MapManager::SetMap(map);
        EXPECT_EQ(ExplorationView::mapEnabled, !autoClose);
    }
}

TEST_F(WorldTest, VisitedListsFillAsFarAsTheyReach) {
    StartWorld();
    // Longer than the 100 cells of the map; the 20 surplus elements have nowhere to go and must be
    // ignored.
    std::vector<bool> longer(120, true);
    map->SetVisited(longer);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) EXPECT_TRUE(map->GetVisited().Get(i, j));
    map->Reset();
    // Thirteen elements reach all ten cells of row 0 and the first three of row 1, ending at (2,
    // 1).
    std::vector<bool> shorter(13, false);
    shorter[0] = shorter[11] = true;
    map->SetVisited(shorter);
    EXPECT_TRUE(map->GetVisited().Get(0, 0));
    EXPECT_TRUE(map->GetVisited().Get(1, 1));  // element 11 is (11 mod 10, 11 div 10)
    EXPECT_FALSE(map->GetVisited().Get(2, 1));
    // Cell (9, 9) would be element 99, far past the end of the short list.
    map->visited.Set(9, 9, true);
    map->SetVisited(shorter);
    EXPECT_TRUE(map->GetVisited().Get(9, 9));  // beyond the list, cells keep what they had
}

TEST_F(WorldTest, ColoursAreSampledOnceAndTilesChangedLaterKeepTheirColour) {
    Paint(3, 3, 1, 1, "sea");
    StartWorld();
    MapManager::UpdateMap(true);
    EXPECT_EQ(map->map.Get(3, 3), C64Color::blue);
    // Takes a world position, so 3.5 means cell 3. The ground now holds grass, whose record is
    // green, but the second update keeps the blue sampled by the first.
    MapManager::SetTile(Tile("grass"), {3.5f, 3.5f, 0});
    EXPECT_EQ(MapManager::GetTile({3.5f, 3.5f, 0}), Tile("grass"));
    MapManager::UpdateMap(true);
    EXPECT_EQ(map->map.Get(3, 3), C64Color::blue);
}

TEST_F(WorldTest, AMapWithoutBothMarkersNeverDraws) {
    // Removed before the start, so the map never has a complete outline to measure. Updating and
    // drawing then have to do nothing, leaving the colour grid empty and the renderer without a
    // sprite.
    map->bottomRight = nullptr;
    StartWorld();
    MapManager::UpdateMap(true);
    MapManager::DrawMap(true);
    EXPECT_TRUE(map->map.Empty());
    EXPECT_EQ(map->mapTexture, nullptr);
    EXPECT_EQ(overview->sprite, nullptr);
}

}  // namespace
