// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/console/camera_scaler.h"
#include "runtime/scene/scene.h"

namespace {

class CameraScalerTest : public ::testing::Test {
protected:
    // Wires up by hand the objects the scaler moves and scales, which has to be done before Fit
    // starts the scene. Camera and scaler share one object, so moving the scaler's object moves
    // the camera.
    void SetUp() override {
        auto& root = scene.Root().AddChild("Console");
        auto node = [&](const char* name) { return &root.AddChild(name); };
        auto& cameraObject = root.AddChild("Camera");
        camera = &cameraObject.AddComponent<rt::Camera>();
        scaler = &cameraObject.AddComponent<CameraScaler>();
        scaler->quorvikBottom = node("Bottom");
        scaler->quorvikButtonUI = node("KeypadArt");
        scaler->Buttons = node("Buttons");
        scaler->ButtonTop = node("Top");
        scaler->ButtonMiddle = node("Middle");
        scaler->ButtonBottom = node("Bottom row");
        scaler->blackTop = node("BlackTop");
        scaler->blackBottom = node("BlackBottom");
        scaler->blackLeft = node("BlackLeft");
        scaler->blackRight = node("BlackRight");
    }
    // The aspect is set before Start so that the first fit already sees it; a tick of zero seconds
    // is enough to run it.
    void Fit(float aspect) {
        camera->aspect = aspect;
        scene.Start();
        scene.Tick(0);
    }
    rt::Scene scene;
    rt::Camera* camera = nullptr;
    CameraScaler* scaler = nullptr;
};

TEST_F(CameraScalerTest, TallScreenSpreadsTheRowsWithoutBars) {
    Fit(0.5f);  // a = 18
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9);
    EXPECT_FLOAT_EQ(scaler->blackTop->localScale.y, 0);
    // The rows sit at one, three and five times d below their parent, so the keypad's scale and
    // the spacing of its rows grow together.
    const float d = 4.0f / 3.0f;
    EXPECT_FLOAT_EQ(scaler->quorvikButtonUI->localScale.y, d);
    EXPECT_FLOAT_EQ(scaler->ButtonTop->localPosition.y, -d);
    EXPECT_FLOAT_EQ(scaler->ButtonMiddle->localPosition.y, -3 * d);
    EXPECT_FLOAT_EQ(scaler->ButtonBottom->localPosition.y, -5 * d);
    EXPECT_EQ(scaler->Buttons->localScale, (rt::Vec3{1, 1, 1}));
    // The view's top edge stays at y = 5: its bottom is 18 lower, at -13, and its centre 9 lower,
    // at -4.
    EXPECT_FLOAT_EQ(scaler->quorvikBottom->localPosition.y, 5 - 18);
    EXPECT_FLOAT_EQ(scaler->Object().localPosition.y, 5 - 9);
}

TEST_F(CameraScalerTest, VeryTallScreenGetsBarsAboveAndBelow) {
    Fit(0.4f);  // a = 22.5, b = 18
    EXPECT_FLOAT_EQ(camera->orthographicSize, 11.25f);
    // The view is 22.5 high but the layout stops at 18. The remaining 4.5 is split into two bars
    // of 2.25.
    EXPECT_FLOAT_EQ(scaler->blackTop->localScale.y, 2.25f);
    EXPECT_FLOAT_EQ(scaler->blackBottom->localScale.y, 2.25f);
    EXPECT_FLOAT_EQ(scaler->blackTop->localScale.x, 9);
    EXPECT_FLOAT_EQ(scaler->blackBottom->localPosition.y, 5 - 18);
    EXPECT_FLOAT_EQ(scaler->blackLeft->localScale.y, 0);
}

TEST_F(CameraScalerTest, WideScreenShrinksTheKeypadAndAddsSideBars) {
    Fit(1.0f);  // a = 9 < 13
    // The height is held at 13, so half of it is 6.5. At aspect 1 the view is also 13 wide, 4 more
    // than the layout's 9, which leaves 2 for each side bar.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
    EXPECT_FLOAT_EQ(scaler->quorvikButtonUI->localScale.y, 0.5f);
    EXPECT_EQ(scaler->Buttons->localScale, (rt::Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(scaler->ButtonMiddle->localPosition, (rt::Vec3{0, -3, 1}));
    EXPECT_FLOAT_EQ(scaler->blackLeft->localScale.y, 2);
    EXPECT_FLOAT_EQ(scaler->blackRight->localScale.x, 13);
    EXPECT_EQ(scaler->blackRight->localPosition, (rt::Vec3{4.5f, 5 - 6.5f, 5}));
    EXPECT_EQ(scaler->blackLeft->localPosition, (rt::Vec3{-4.5f, 5 - 6.5f, 5}));
}

TEST_F(CameraScalerTest, RefitsWhenTheAspectChanges) {
    Fit(0.5f);
    camera->aspect = 1.0f;
    // There is no second Start: the tick alone has to notice the new aspect.
    scene.Tick(0);
    EXPECT_FLOAT_EQ(scaler->aspect, 1.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
}

}  // namespace
