// SPDX-License-Identifier: MIT
#include "runtime/render/renderer.h"

#include <gtest/gtest.h>

#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/scene.h"

namespace {

constexpr rt::Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// A 4 x 4 unit view at 4 pixels a unit: a 16 x 16 frame centred on the origin.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cameraObject = scene.Root().AddChild("Camera");
        camera = &cameraObject.AddComponent<rt::Camera>();
        camera->orthographicSize = 2;
        camera->aspect = 1;
    }
    rt::SpriteRenderer& Square(const char* name, rt::Rgba colour, rt::Vec3 at, int order = 0) {
        auto image = std::make_shared<rt::Image>(2, 2, colour);
        image->SetPixel(0, 0, kBlue);  // top left marks orientation
        auto& object = scene.Root().AddChild(name);
        object.localPosition = at;
        auto& sprite = object.AddComponent<rt::SpriteRenderer>();
        sprite.sprite = rt::MakeSprite(image, {0.5f, 0.5f}, 2);  // one unit square
        sprite.sortingOrder = order;
        return sprite;
    }
    rt::Image Render() {
        int w = 0, h = 0;
        rt::Renderer::FrameSize(*camera, 4, &w, &h);
        rt::Image frame(w, h);
        renderer.Render(scene, *camera, 4, frame);
        return frame;
    }
    rt::Scene scene;
    rt::Camera* camera = nullptr;
    rt::Renderer renderer;
};

TEST_F(RendererTest, PlacesSpritesThroughTheCameraWithYUp) {
    Square("s", kRed, {1, 1, 0});  // covers x 0.5..1.5, y 0.5..1.5
    const rt::Image frame = Render();
    ASSERT_EQ(frame.Width(), 16);
    EXPECT_EQ(frame.At(10, 2), kBlue);  // the picture's top left pixel is up and to the left
    EXPECT_EQ(frame.At(12, 4), kRed);
    EXPECT_EQ(frame.At(9, 4), kBlack);
    EXPECT_EQ(frame.At(12, 6), kBlack);
}

TEST_F(RendererTest, SortingOrderThenSceneOrderDecidesWhatIsOnTop) {
    Square("late but low", kRed, {0, 0, 0}, 0);
    Square("high", kBlue, {0, 0, 0}, 1).sprite =
        rt::MakeSprite(std::make_shared<rt::Image>(2, 2, kBlue), {0.5f, 0.5f}, 2);
    EXPECT_EQ(Render().At(8, 8), kBlue);
}

TEST_F(RendererTest, FlipMirrorsAndHiddenObjectsAreNotDrawn) {
    auto& s = Square("s", kRed, {0, 0, 0});
    s.flipX = true;
    EXPECT_EQ(Render().At(9, 6), kBlue);  // the marker moved to the right half
    s.Object().SetActive(false);
    EXPECT_EQ(Render().At(8, 8), kBlack);
}

TEST_F(RendererTest, QuarterTurnsTurnThePicture) {
    auto& s = Square("s", kRed, {0, 0, 0});
    s.Object().quarterTurns = 1;  // counter-clockwise: the top left corner goes to the bottom left
    const rt::Image frame = Render();
    EXPECT_EQ(frame.At(6, 9), kBlue);
    EXPECT_EQ(frame.At(6, 6), kRed);
}

// Opaque bands hide what is below them, but everything still shows through the hole they leave and
// past a translucent picture; a mirrored bezel's wide band moves to the other side.
TEST_F(RendererTest, PicturesShowThroughTheHoleOfAnOpaqueBezel) {
    Square("below", kRed, {0, 0, 0}, 0).Object().localScale = {4, 4, 1};  // the whole frame
    auto bezelImage = std::make_shared<rt::Image>(8, 8, kBlack);
    bezelImage->Fill(rt::Rgba{}, {3, 1, 4, 6});  // left band 3 columns, the others 1
    auto& bezel = scene.Root().AddChild("bezel").AddComponent<rt::SpriteRenderer>();
    bezel.sprite = rt::MakeSprite(bezelImage, {0.5f, 0.5f}, 2);  // 4 x 4 units: the whole frame
    bezel.sortingOrder = 2;
    auto& glass = Square("glass", rt::Rgba{0, 0, 255, 255}, {0, 0, 0}, 3);
    glass.color = {1, 1, 1, 0.5f};
    glass.Object().localScale = {4, 4, 1};
    for (bool mirrored : {false, true}) {
        bezel.flipX = mirrored;
        const rt::Image frame = Render();
        const int holeX = mirrored ? 4 : 8;  // a hole column, 2 frame pixels per bezel pixel
        EXPECT_EQ(frame.At(holeX, 8), (rt::Rgba{127, 0, 128, 255})) << mirrored;  // red under the glass
        EXPECT_EQ(frame.At(mirrored ? 14 : 4, 8), (rt::Rgba{0, 0, 128, 255})) << mirrored;  // band
        EXPECT_EQ(frame.At(holeX, 0), (rt::Rgba{0, 0, 128, 255})) << mirrored;
    }
}

TEST_F(RendererTest, TextIsDrawnInItsColour) {
    auto& label = scene.Root().AddChild("Text").AddComponent<rt::TextLabel>();
    label.text = "<color=#ff0000>I</color>";
    label.boxSize = {4, 4};
    const rt::Image frame = Render();
    int red = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) red += frame.At(x, y) == kRed;
    EXPECT_GT(red, 0);
}

// Sprites out of view are passed over, but whatever moves into view, by itself or with its parent,
// or joins a subtree that held nothing to draw, is drawn the next frame; a picture that only reaches
// into the frame from beyond its edge is drawn there.
TEST_F(RendererTest, WhatComesIntoViewIsDrawnAndWhatReachesInFromOutsideShows) {
    auto& far = Square("far", kRed, {40, 0, 0});
    auto& group = scene.Root().AddChild("group");
    group.localPosition = {0, -40, 0};
    Square("child", kRed, {0, 0, 0}).Object().SetParent(group);
    auto& empty = scene.Root().AddChild("empty");
    Square("straddling", kRed, {2.25f, -1.5f, 0});  // x 1.75..2.75: a column at the right edge
    rt::Image frame = Render();
    EXPECT_EQ(frame.At(15, 14), kRed);
    EXPECT_EQ(frame.At(8, 8), kBlack);
    far.Object().localPosition = {0, 0, 0};
    EXPECT_EQ(Render().At(8, 8), kRed);
    far.Object().SetActive(false);
    group.localPosition = {-1, 1, 0};
    EXPECT_EQ(Render().At(4, 4), kRed);
    group.Children().front()->SetParent(empty);
    frame = Render();
    EXPECT_EQ(frame.At(8, 8), kRed);
    EXPECT_EQ(frame.At(4, 4), kBlack);
}

}  // namespace
