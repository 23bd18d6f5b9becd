// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"

namespace {

// Builds small object trees by hand and checks how a scene finds objects, runs component hooks,
// copies and destroys subtrees, times routines and composes transforms. Recorder components append
// a line for each hook call to the Journal behind a global pointer, which the fixture aims at its
// own log for the length of a test. The order of hooks across objects can then be compared as one
// list.
struct Journal {
    std::vector<std::string> lines;
};
// The registry creates a Recorder from its type name alone, which leaves no way to hand it a log.
// The hooks do not check for null, so they may run only between SetUp and TearDown.
Journal* journal = nullptr;

class Recorder : public rt::Component {
public:
    std::string tag;
    rt::SceneObject* target = nullptr;
    Recorder* peer = nullptr;
    void Created() override { journal->lines.push_back("created " + tag); }
    void Started() override { journal->lines.push_back("started " + tag); }
    void Update(float) override { journal->lines.push_back("update " + tag); }
    static void Describe(rt::FieldSet<Recorder>& f) {
        f.Add("tag", &Recorder::tag).Add("target", &Recorder::target).Add("peer", &Recorder::peer);
    }
};

// Counted as a picture, the way the renderer's own components are.
class Marker : public rt::Component {
public:
    Marker() : Component(rt::ComponentKind::Sprite) {}
    static void Describe(rt::FieldSet<Marker>&) {}
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &log;
        registry.Register<Recorder>("Recorder");
        registry.Register<Marker>("Marker");
    }
    void TearDown() override { journal = nullptr; }
    // The tag is set after Attach and still shows in the "created" lines, so these tests rely on
    // Created running later, not during Attach. The cast holds because SetUp registered Recorder
    // under this name.
    Recorder& Add(rt::SceneObject& o, const std::string& tag) {
        auto component = registry.Create("Recorder");
        auto& r = static_cast<Recorder&>(o.Attach(std::move(component)));
        r.tag = tag;
        return r;
    }
    Journal log;
    rt::ComponentRegistry registry;
    // The scene is given the registry's address, so the registry is declared first: it is built
    // before the scene and destroyed after it.
    rt::Scene scene{rt::SceneServices{nullptr, nullptr, nullptr, &registry, nullptr}};
};

TEST_F(SceneTest, FindsByAbsoluteRelativeAndParentPaths) {
    auto& a = scene.Root().AddChild("A");
    auto& b = a.AddChild("B");
    auto& c = b.AddChild("C");
    EXPECT_EQ(scene.Find("/A/B/C"), &c);
    EXPECT_EQ(c.Find("/A"), &a);
    EXPECT_EQ(b.Find("C"), &c);
    EXPECT_EQ(c.Find("../.."), &a);
    EXPECT_EQ(b.Find("X"), nullptr);
    EXPECT_EQ(c.Path(), "/A/B/C");
}

TEST_F(SceneTest, ActiveInHierarchyFollowsEveryAncestor) {
    auto& a = scene.Root().AddChild("A");
    auto& b = a.AddChild("B");
    a.SetActive(false);
    // Only the answer for the hierarchy changes; b keeps its own flag, so turning a back on is
    // enough to restore it.
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy());
    a.SetActive(true);
    EXPECT_TRUE(b.ActiveInHierarchy());
}

TEST_F(SceneTest, HooksRunInSceneOrderAndUpdateSkipsInactiveAndDisabled) {
    auto& a = scene.Root().AddChild("A");
    Add(a, "a");
    auto& hidden = scene.Root().AddChild("Hidden");
    Add(hidden, "hidden");
    auto& off = Add(scene.Root().AddChild("Off"), "off");
    off.enabled = false;
    hidden.SetActive(false);
    scene.Activate(scene.Root());
    scene.Start();
    scene.Tick(0.016f);
    // Created and Started run for hidden and disabled components too; only Update passes them
    // over. All the created lines come before the first started one.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"created a", "created hidden", "created off", "started a",
                                                   "started hidden", "started off", "update a"}));
}

TEST_F(SceneTest, ComponentsInChildrenIncludeInactiveOnRequest) {
    auto& a = scene.Root().AddChild("A");
    Add(a, "a");
    auto& b = a.AddChild("B");
    Add(b, "b");
    b.SetActive(false);
    // The search takes in the object it starts from: a and b make 2, and b alone drops out when
    // inactive ones are left out.
    EXPECT_EQ(a.GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(a.GetComponentsInChildren<Recorder>(false).size(), 1u);
}

TEST_F(SceneTest, InstantiateCopiesFieldsAndRedirectsInnerReferences) {
    auto& outside = scene.Root().AddChild("Outside");
    auto& prototype = scene.Root().AddChild("Prototype");
    auto& child = prototype.AddChild("Child");
    auto& top = Add(prototype, "top");
    auto& inner = Add(child, "inner");
    // Two references stay within the prototype and must lead to the copies; the one to outside
    // must still lead to the original.
    top.target = &child;
    top.peer = &inner;
    inner.target = &outside;
    scene.Start();
    // Drops the prototype's own hook lines, so that what follows belongs to the copy.
    log.lines.clear();

    rt::SceneObject& copy = scene.Instantiate(prototype, scene.Root());
    auto* copyTop = copy.GetComponent<Recorder>();
    auto* copyInner = copy.Find("Child")->GetComponent<Recorder>();
    ASSERT_NE(copyTop, nullptr);
    ASSERT_NE(copyInner, nullptr);
    EXPECT_EQ(copyTop->tag, "top");
    EXPECT_EQ(copyTop->target, copy.Find("Child"));
    EXPECT_EQ(copyTop->peer, copyInner);
    EXPECT_EQ(copyInner->target, &outside);
    // In a started scene the copy's hooks run within Instantiate, without a tick. The tags are
    // already there when Created runs, so fields are copied before it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"created top", "created inner", "started top", "started inner"}));
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndCancelsRoutines) {
    auto& doomed = scene.Root().AddChild("Doomed");
    auto& r = Add(doomed, "doomed");
    bool fired = false;
    r.StartRoutine(0.5f, [&] { fired = true; });
    scene.Destroy(doomed);
    EXPECT_NE(scene.Find("/Doomed"), nullptr);
    // The object goes at the end of this tick, 0.4 seconds before the routine is due; r must not
    // be used from here on.
    scene.Tick(0.1f);
    EXPECT_EQ(scene.Find("/Doomed"), nullptr);
    // Time reaches 1.1, well past 0.5, so the routine would have fired had it outlived its
    // component.
    scene.Tick(1.0f);
    EXPECT_FALSE(fired);
}

TEST_F(SceneTest, RoutinesFireInDueOrderAndNotBeforeTheirTime) {
    auto& r = Add(scene.Root().AddChild("R"), "r");
    std::vector<int> order;
    r.StartRoutine(0.3f, [&] { order.push_back(3); });
    r.StartRoutine(0.1f, [&] {
        order.push_back(1);
        r.StartRoutine(0, [&] { order.push_back(4); });  // waits for the next frame
    });
    const int cancelled = r.StartRoutine(0.2f, [&] { order.push_back(2); });
    r.StopRoutine(cancelled);
    scene.Tick(0.05f);
    EXPECT_TRUE(order.empty());
    // Time is now 0.35, so the routines due at 0.1 and 0.3 both fire in one tick, by due time and
    // not by when they were started.
    scene.Tick(0.3f);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    scene.Tick(0.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
}

TEST_F(SceneTest, WorldTransformComposesScaleAndQuarterTurns) {
    auto& parent = scene.Root().AddChild("P");
    parent.localPosition = {1, 2, 0};
    parent.localScale = {2, 3, 1};
    auto& child = parent.AddChild("C");
    child.localPosition = {1, 1, 0};
    // The child's offset is scaled, then moved: 1 + 2 * 1 = 3 and 2 + 3 * 1 = 5.
    EXPECT_EQ(child.WorldPosition(), (rt::Vec3{3, 5, 0}));
    parent.quarterTurns = 1;  // x axis now points up
    const rt::Vec3 turned = child.WorldPosition();
    // Scale comes before the turn: (1, 1) becomes (2, 3), a quarter turn makes it (-3, 2), and the
    // parent's position is added.
    EXPECT_FLOAT_EQ(turned.x, 1 - 3);
    EXPECT_FLOAT_EQ(turned.y, 2 + 2);
    // Has to undo all three steps: (10, 10) less (1, 2) is (9, 8), turned back (8, -9), divided by
    // the scale (4, -3).
    child.SetWorldPosition({10, 10, 0});
    EXPECT_NEAR(child.WorldPosition().x, 10, 1e-5);
    EXPECT_NEAR(child.WorldPosition().y, 10, 1e-5);
}

// Every object knows how many components of each kind lie beneath it, through adding, moving,
// copying and destroying objects.
TEST_F(SceneTest, KindCountsFollowTheTree) {
    auto pictures = [](const rt::SceneObject& o) { return o.CountBelow(rt::ComponentKind::Sprite); };
    auto& a = scene.Root().AddChild("A");
    auto& b = scene.Root().AddChild("B");
    auto& leaf = a.AddChild("Leaf");
    leaf.Attach(registry.Create("Marker"));
    leaf.AddChild("Deeper").Attach(registry.Create("Marker"));
    Add(leaf, "not a picture");
    EXPECT_EQ(pictures(scene.Root()), 2u);
    // One Marker sits on leaf and one on Deeper, so the count reaches through every level; the
    // Recorder is of another kind.
    EXPECT_EQ(pictures(a), 2u);
    EXPECT_EQ(leaf.CountBelow(rt::ComponentKind::Text), 0u);
    leaf.SetParent(b);
    EXPECT_EQ(pictures(a), 0u);
    EXPECT_EQ(pictures(b), 2u);
    // The copy brings its own two pictures, so a has 2 again and the root goes from 2 to 4.
    scene.Instantiate(b, a);
    EXPECT_EQ(pictures(a), 2u);
    EXPECT_EQ(pictures(scene.Root()), 4u);
    scene.Destroy(leaf);
    // Destroying leaf takes Deeper with it once the tick ends, so b loses both pictures while the
    // copy under a keeps its own.
    scene.Tick(0);
    EXPECT_EQ(pictures(b), 0u);
    EXPECT_EQ(pictures(scene.Root()), 2u);
}

}  // namespace
