// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "runtime/input/pointer.h"
#include "runtime/scene/scene.h"

namespace {

// Drives a PointerRouter over a scene of 2 x 2 areas and checks which enter, exit, down and up
// calls reach which object, and in what order. Each object made by Area carries a Probe that
// writes to the fixture's one log, so a test moves the pointer and then compares the log. What a
// call causes depends on the calls before it, since hover and press carry over from one to the
// next.
class Probe : public rt::Component, public rt::PointerHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnPointerDown() override { log->push_back(name + " down"); }
    void OnPointerUp(bool over) override { log->push_back(name + (over ? " up over" : " up away")); }
    void OnPointerEnter() override { log->push_back(name + " enter"); }
    void OnPointerExit() override { log->push_back(name + " exit"); }
};

class PointerTest : public ::testing::Test {
protected:
    rt::SceneObject& Area(const std::string& name, rt::Vec3 at, int order = 0) {
        auto& object = scene.Root().AddChild(name);
        object.localPosition = at;
        auto& area = object.AddComponent<rt::PointerArea>();
        area.size = {2, 2};
        area.order = order;
        auto& probe = object.AddComponent<Probe>();
        // The Probe's hooks write through this pointer unchecked, so it is set before the router
        // is first used.
        probe.log = &log;
        probe.name = name;
        return object;
    }
    rt::Scene scene;
    rt::PointerRouter router;
    std::vector<std::string> log;
};

TEST_F(PointerTest, PressAndReleaseOverTheSameObject) {
    Area("a", {0, 0, 0});
    router.Press(scene, {0.5f, 0.5f});
    router.Release(scene, {0.5f, -0.5f});
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a down", "a up over"}));
}

TEST_F(PointerTest, ReleaseAwayGoesToWhereThePressBegan) {
    Area("a", {0, 0, 0});
    Area("b", {5, 0, 0});
    router.Press(scene, {0, 0});
    router.Move(scene, {5, 0});
    router.Release(scene, {5, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a down", "a exit", "b enter", "a up away"}));
}

TEST_F(PointerTest, TheHigherOrderWinsAndHiddenAreasAreSkipped) {
    Area("under", {0, 0, 0}, 0);
    auto& over = Area("over", {0, 0, 0}, 5);
    router.Press(scene, {0, 0});
    EXPECT_EQ(log.back(), "over down");
    // The hidden object gets no exit call although the pointer was over it; the next press enters
    // the one below first.
    over.SetActive(false);
    log.clear();
    router.Press(scene, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"under enter", "under down"}));
}

TEST_F(PointerTest, ScaledObjectsCatchTheirScaledArea) {
    auto& a = Area("a", {0, 0, 0});
    a.localScale = {3, 1, 1};
    // Half the width 2 times the scale 3 reaches x = 3, so 2.5 hits; the height still ends at y =
    // 1, so 1.5 misses.
    EXPECT_EQ(rt::PointerRouter::HitTest(scene, {2.5f, 0}), &a);
    EXPECT_EQ(rt::PointerRouter::HitTest(scene, {0, 1.5f}), nullptr);
}

TEST_F(PointerTest, AnObjectDestroyedWhileHeldIsNotTouched) {
    auto& a = Area("a", {0, 0, 0});
    router.Press(scene, {0, 0});
    scene.Destroy(a);
    // The tick carries out the Destroy, so the held object is gone before the release.
    scene.Tick(0);
    router.Release(scene, {0, 0});
    router.Leave(scene);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a down"}));
}

}  // namespace
