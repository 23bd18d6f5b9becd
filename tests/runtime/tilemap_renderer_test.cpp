// SPDX-License-Identifier: MIT
#include "runtime/tilemap/tilemap_renderer.h"

#include <gtest/gtest.h>

#include "runtime/render/camera.h"
#include "runtime/render/renderer.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene.h"
#include "runtime/tilemap/tile.h"
#include "runtime/tilemap/tilemap.h"

namespace {

constexpr rt::Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

// One cell of art: 2 x 2 pixels at 2 pixels a unit, its top-left pixel blue to show orientation.
rt::Tile MakeTile(rt::Rgba colour, int width = 2, int height = 2) {
    auto image = std::make_shared<rt::Image>(width, height, colour);
    image->SetPixel(0, 0, kBlue);
    return rt::Tile{"t", "test", 0, rt::MakeSprite(image, {0.5f, 0.5f}, 2), {}};
}

// A 4 x 4 unit view at 4 pixels a unit: a 16 x 16 frame with the origin in its middle.
class TilemapRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cameraObject = scene.Root().AddChild("Camera");
        camera = &cameraObject.AddComponent<rt::Camera>();
        camera->orthographicSize = 2;
        camera->aspect = 1;
        auto& grid = scene.Root().AddChild("Grid");
        map = &grid.AddComponent<rt::Tilemap>();
        renderer = &grid.AddComponent<rt::TilemapRenderer>();
    }
    rt::Image Render() {
        rt::Image frame(16, 16);
        rt::Renderer().Render(scene, *camera, 4, frame);
        return frame;
    }
    rt::Scene scene;
    rt::Camera* camera = nullptr;
    rt::Tilemap* map = nullptr;
    rt::TilemapRenderer* renderer = nullptr;
    rt::Tile red = MakeTile(kRed), green = MakeTile(kGreen);
};

TEST_F(TilemapRendererTest, DrawsEachTileOnItsCellWithYUp) {
    map->SetTile({0, 0, 0}, &red);      // frame pixels 8..11 across, 4..7 down
    map->SetTile({-1, -1, 0}, &green);  // frame pixels 4..7 across, 8..11 down
    const rt::Image frame = Render();
    EXPECT_EQ(frame.At(8, 4), kBlue);
    EXPECT_EQ(frame.At(11, 7), kRed);
    EXPECT_EQ(frame.At(12, 7), kBlack);
    EXPECT_EQ(frame.At(4, 8), kBlue);
    EXPECT_EQ(frame.At(7, 11), kGreen);
    EXPECT_EQ(frame.At(7, 7), kBlack);
}

TEST_F(TilemapRendererTest, TilesMeetWithoutGapsAtAnyCameraOffset) {
    for (int x = -3; x <= 3; ++x) map->SetTile({x, 0, 0}, &green);
    camera->Object().localPosition = {0.3f, 0, 0};  // cell edges fall between frame pixels
    const rt::Image frame = Render();
    for (int x = 0; x < 16; ++x) EXPECT_NE(frame.At(x, 7), kBlack) << x;
}

TEST_F(TilemapRendererTest, HigherLayersCoverLowerOnesAndTintApplies) {
    map->SetTile({0, 0, 1}, &green);
    map->SetTile({0, 0, 0}, &red);
    renderer->color = {1, 1, 1, 0.5f};
    const rt::Image frame = Render();
    // Half green over (half red over black).
    EXPECT_EQ(frame.At(11, 7), (rt::Rgba{64, 128, 0, 255}));
}

TEST_F(TilemapRendererTest, SortingOrderPlacesTheMapAmongSprites) {
    map->SetTile({0, 0, 0}, &red);
    auto& sprite = scene.Root().AddChild("Sprite").AddComponent<rt::SpriteRenderer>();
    sprite.sprite = green.sprite;
    sprite.Object().localPosition = {0.5f, 0.5f, 0};
    EXPECT_EQ(Render().At(11, 7), kGreen);
    renderer->sortingOrder = 1;
    EXPECT_EQ(Render().At(11, 7), kRed);
    renderer->enabled = false;
    EXPECT_EQ(Render().At(11, 7), kGreen);
}

TEST_F(TilemapRendererTest, LargerPicturesReachUpFromTheirCellAndCellsOffScreenStillShowThem) {
    rt::Tile tall = MakeTile(kRed, 2, 4);  // one cell wide, two high
    map->SetTile({0, -3, 0}, &tall);       // its cell is below the view; its top half is inside
    const rt::Image frame = Render();
    EXPECT_EQ(frame.At(9, 15), kRed);
    EXPECT_EQ(frame.At(9, 11), kBlack);
}

TEST_F(TilemapRendererTest, AnimatedTilesShowTheFrameOfTheSceneTime) {
    rt::Tile animated = MakeTile(kRed);
    animated.animation = {{red.sprite, 0.25f}, {green.sprite, 0.75f}};
    EXPECT_EQ(animated.SpriteAt(0.1), red.sprite);
    EXPECT_EQ(animated.SpriteAt(0.3), green.sprite);
    EXPECT_EQ(animated.SpriteAt(1.1), red.sprite);
    map->SetTile({0, 0, 0}, &animated);
    scene.Tick(0.5f);
    EXPECT_EQ(Render().At(11, 7), kGreen);
}

}  // namespace
