// SPDX-License-Identifier: MIT
#include "game/managers/data_manager.h"
#include "world_fixture.h"

namespace {

class OverviewTest : public WorldTest {
protected:
    // The colour of overview pixel (px, py), counted from the bottom left.
    C64Color At(int px, int py) const {
        // Reads the picture directly, so the overview must have been drawn at least once before
        // this is called.
        const rt::Image& image = *map->mapTexture;
        // Image rows count from the top, so the height is turned round: in a picture 14 pixels
        // high, py = 0 reads row 13.
        const rt::Rgba pixel = image.At(px, image.Height() - 1 - py);
        // Goes back from pixel to palette entry by trying all 16 colours; the first match wins.
        for (int c = 0; c < 16; ++c)
            if (rt::ToRgba(DataManager::GetColor(static_cast<C64Color>(c))) == pixel)
                return static_cast<C64Color>(c);
        // Records the failure without ending the test, so a value still has to be returned.
        ADD_FAILURE() << "pixel (" << px << ", " << py << ") is no palette colour";
        return C64Color::black;
    }
    // Map-local cell (i, j) is pixel (i + 2, j + 2).
    C64Color Cell(int i, int j) const { return At(i + 2, j + 2); }
};

TEST_F(OverviewTest, FramedPictureOfTheSeenCells) {
    // Near the corner, so that part of the map stays out of sight: (5, 5) is seen from here and
    // (6, 6) is not.
    partyObject->localPosition = {1.5f, 1.5f, 0};
    Paint(0, 0, 1, 1, "sea");
    StartWorld();
    MapManager::UpdateMap(true);
    ASSERT_NE(map->mapTexture, nullptr);
    // Ten cells plus two pixels on each side, an outer black one and an inner brown one: 10 + 2 *
    // 2 = 14. This is also why Cell adds 2.
    EXPECT_EQ(map->mapTexture->Width(), 14);
    EXPECT_EQ(map->mapTexture->Height(), 14);
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(At(k, 0), C64Color::black);
        EXPECT_EQ(At(13, k), C64Color::black);
    }
    for (int k = 1; k < 13; ++k) {
        EXPECT_EQ(At(k, 1), C64Color::brown);
        EXPECT_EQ(At(1, k), C64Color::brown);
        EXPECT_EQ(At(k, 12), C64Color::brown);
    }
    EXPECT_EQ(Cell(0, 0), C64Color::blue);
    EXPECT_EQ(Cell(5, 5), C64Color::green);
    EXPECT_EQ(Cell(6, 6), Map::blankColor);
    EXPECT_EQ(Cell(1, 1), Map::playerColor);
    // The party's four direct neighbours lose their ground colour to the outline.
    for (auto [i, j] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}}) EXPECT_EQ(Cell(i, j), Map::outlineColor);
}

TEST_F(OverviewTest, WhiteAreasGetAnOutlineWhetherSeenOrNot) {
    Paint(7, 7, 2, 1, "wall");
    partyObject->localPosition = {1.5f, 1.5f, 0};
    StartWorld();
    // Marked by hand, because the party stands too far away to have seen these cells. The second
    // white cell, (8, 7), stays unseen.
    map->visited.Set(7, 7, true);
    map->visited.Set(6, 7, true);
    MapManager::UpdateMap(false);
    EXPECT_EQ(Cell(7, 7), C64Color::white);
    EXPECT_EQ(Cell(8, 7), Map::blankColor);  // white but unseen
    EXPECT_EQ(Cell(6, 7), Map::outlineColor);
    // Its only white neighbour is the unseen (8, 7), and it is unseen itself, yet it gets the
    // outline.
    EXPECT_EQ(Cell(9, 7), Map::outlineColor);
    EXPECT_EQ(Cell(7, 8), Map::outlineColor);
    EXPECT_EQ(Cell(6, 6), Map::blankColor);  // diagonal neighbours are not outlined
}

TEST_F(OverviewTest, ShipsShowWhenActiveAndSeenAndThePartyCoversThem) {
    Paint(0, 0, 10, 3, "sea");
    MakeShip("Seen", 3, 1);
    Ship& hidden = MakeShip("Hidden", 6, 1);
    MakeShip("Unseen", 8, 8);
    MakeShip("Under", 5, 5);
    StartWorld();
    // Switched off after the start; its cell then shows the sea beneath it.
    hidden.Object().SetActive(false);
    // Replaces whatever the party saw at the start, so exactly row 1 counts as seen.
    map->visited = Grid<bool>(10, 10, false);
    for (int i = 0; i < 10; ++i) map->visited.Set(i, 1, true);
    MapManager::UpdateMap(false);
    EXPECT_EQ(Cell(3, 1), Map::shipColor);
    EXPECT_EQ(Cell(2, 1), Map::outlineColor);
    // Row 2 is unseen, so a ship's outline, unlike the ship itself, does not depend on its cell
    // being seen.
    EXPECT_EQ(Cell(3, 2), Map::outlineColor);
    EXPECT_EQ(Cell(6, 1), C64Color::blue);
    EXPECT_EQ(Cell(8, 8), Map::blankColor);
    // The cell is unseen and holds a ship, but the party is drawn regardless of both.
    EXPECT_EQ(Cell(5, 5), Map::playerColor);
}

TEST_F(OverviewTest, AShipBoardedByMovingBackIsOnTheOverviewAgainOnceLeft) {
    Ship& boat = MakeShip("Boat", 5, 6);
    StartWorld();
    // Makes the ship's cell the party's previous one, so that moving back carries the party
    // aboard.
    party->gridLastPosition = {5, 6, 0};
    party->MoveBack();
    party->Move({0, -1});  // ashore again; the ship stays where it was
    // The second step takes the party to (5, 4). From (5, 5) its outline would still touch the
    // ship's cell. No update is called here, so the moves themselves must have redrawn the
    // picture.
    party->Move({0, -1});
    ASSERT_EQ(boat.GetPosition(), (rt::Cell{5, 6, 0}));
    EXPECT_EQ(Cell(5, 6), Map::shipColor);
}

TEST_F(OverviewTest, DrawingMakesThePictureAndTheSwitchShowsIt) {
    StartWorld();
    MapManager::DrawMap(true);
    ASSERT_NE(overview->sprite, nullptr);
    EXPECT_TRUE(overview->enabled);
    EXPECT_EQ(overview->sprite->image, map->mapTexture);
    EXPECT_EQ(overview->sprite->pivot, (rt::Vec2{1, 1}));
    EXPECT_FLOAT_EQ(overview->sprite->pixelsPerUnit, 16);
    // Holding the old sprite keeps it alive, so the comparison below can't be fooled by a new one
    // at the same address. Drawing makes a fresh sprite even when it switches the overview off.
    const rt::SpriteRef before = overview->sprite;
    MapManager::DrawMap(false);
    EXPECT_FALSE(overview->enabled);
    EXPECT_NE(overview->sprite, before);
    // The switch has to work without a current map too.
    MapManager::currentMap = nullptr;
    MapManager::DrawMap(true);
    EXPECT_TRUE(overview->enabled);
}

}  // namespace
