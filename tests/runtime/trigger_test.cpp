// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "runtime/scene/scene.h"
#include "runtime/triggers/trigger_area.h"
#include "runtime/triggers/trigger_handler.h"
#include "runtime/triggers/trigger_world.h"

namespace {

// Drives trigger areas through a real scene: objects are placed, moved, hidden or destroyed, the
// scene is ticked or stepped, and the enter and exit reports are compared as text. Each Listener
// appends to the list that the journal points at, which the fixture sets to its own lines for the
// length of one test. Taking the lines also empties them, so a check sees only the reports since
// the previous one. Order matters in the comparisons: they fix which side of a pair hears first as
// well as what it hears.
std::vector<std::string>* journal = nullptr;

// Writes "<own name> enter <other>" / "... exit ..." for every report it hears.
class Listener : public rt::Component, public rt::TriggerHandler {
public:
    // Optional. It runs after the enter line is written, so whatever the handler causes lands
    // behind that line in the journal.
    std::function<void(rt::SceneObject&)> onEnter;
    void OnTriggerEnter(rt::SceneObject& other) override {
        journal->push_back(Object().Name() + " enter " + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(rt::SceneObject& other) override {
        journal->push_back(Object().Name() + " exit " + other.Name());
    }
};

class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &lines; }
    void TearDown() override { journal = nullptr; }

    // Builds an object directly under the root with an area centred on its position, 1 by 1 unless
    // told otherwise. The body flag matters most: a pair is reported only when at least one side
    // carries a TriggerBody.
    rt::SceneObject& Area(const std::string& name, rt::Vec3 at, bool body = false, rt::Vec2 size = {1, 1}) {
        auto& o = scene.Root().AddChild(name);
        o.localPosition = at;
        o.AddComponent<rt::TriggerArea>().size = size;
        if (body) o.AddComponent<rt::TriggerBody>();
        o.AddComponent<Listener>();
        return o;
    }
    // The exchange leaves the same vector object in place, merely emptied, so the journal pointer
    // stays valid for later ticks.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    rt::Scene scene;
};

TEST_F(TriggerTest, MovingIntoAndOutOfAnAreaReportsToBothObjectsOnce) {
    auto& party = Area("Party", {0.5f, 0.5f, 0}, true);
    Area("Chest", {1.5f, 0.5f, 0});  // the neighbouring cell: edges touch, areas do not overlap
    scene.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
    party.localPosition = {1.5f, 0.5f, 0};
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party enter Chest", "Chest enter Party"}));
    scene.Tick(0.1f);  // staying put reports nothing more
    EXPECT_TRUE(Take().empty());
    // Party now spans y 1 to 2 and Chest y 0 to 1, so they share an edge again and that counts as
    // having left.
    party.localPosition = {1.5f, 1.5f, 0};
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party exit Chest", "Chest exit Party"}));
}

TEST_F(TriggerTest, ExitsComeBeforeEntersAndEachListFollowsSceneOrder) {
    auto& party = Area("Party", {0, 0, 0}, true);
    Area("A", {0, 0, 0});
    // B spans x 2.5 to 3.5 and C 1.5 to 4.5. From x 0 Party reaches only A, and from x 3 it
    // overlaps both B and C but no longer A.
    Area("B", {3, 0, 0});
    Area("C", {3, 0, 0}, false, {3, 3});
    scene.Tick(0.1f);
    // Drops the enter reports for A, which are only the starting point here.
    Take();
    party.localPosition = {3, 0, 0};
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party exit A", "A exit Party", "Party enter B",
                                                "B enter Party", "Party enter C", "C enter Party"}));
}

TEST_F(TriggerTest, StillAreasNeverMeetEachOther) {
    // Both areas cover exactly the same square, so the missing bodies are the only reason for the
    // silence.
    Area("A", {0, 0, 0});
    Area("B", {0, 0, 0});
    scene.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, TwoBodiesMeetOnceLedByTheEarlierOneAndSwappingOrderChangesNothing) {
    auto& party = Area("Party", {0, 0, 0}, true);
    // Block spans x 0 to 1 and Party -0.5 to 0.5. Both have bodies, yet the pair must be found
    // once, giving two lines and not four.
    Area("Block", {0.5f, 0, 0}, true);
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party enter Block", "Block enter Party"}));
    // The contact must be recognised as the same pair although its leader has changed. Otherwise
    // this tick would report an exit and a new enter.
    party.SetParent(scene.Root().AddChild("Later"));  // now after the block in scene order
    scene.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(scene.Triggers().AreTouching(party, *scene.Find("/Block")));
}

TEST_F(TriggerTest, HidingOrDisablingEitherSideReportsAnExitAndShowingAgainAnEnter) {
    auto& party = Area("Party", {0, 0, 0}, true);
    auto& plate = Area("Plate", {0, 0, 0});
    scene.Tick(0.1f);
    Take();
    plate.SetActive(false);
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party exit Plate", "Plate exit Party"}));
    plate.SetActive(true);
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party enter Plate", "Plate enter Party"}));
    // Switches off only the area component. The object itself stays active, and its listener still
    // hears the exit.
    party.GetComponent<rt::TriggerArea>()->enabled = false;
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party exit Plate", "Plate exit Party"}));
    party.GetComponent<rt::TriggerArea>()->enabled = true;
    party.GetComponent<rt::TriggerBody>()->enabled = false;  // no body: nothing moves, nothing meets
    scene.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AnAreaInsideAHiddenParentIsGone) {
    Area("Party", {0, 0, 0}, true);
    auto& group = scene.Root().AddChild("Group");
    // Inner is built under the root and then moved into the group, so its own active flag is never
    // touched and only the parent hides it.
    Area("Inner", {0, 0, 0}).SetParent(group);
    scene.Tick(0.1f);
    Take();
    group.SetActive(false);
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party exit Inner", "Inner exit Party"}));
}

TEST_F(TriggerTest, DestroyingAnOverlappingObjectReportsTheExitWhileItStillExists) {
    auto& party = Area("Party", {0, 0, 0}, true);
    auto& chest = Area("Chest", {0, 0, 0});
    scene.Tick(0.1f);
    Take();
    // Each listener reads the other's name while reporting, so Chest has to outlive both exit
    // lines and may vanish only after them.
    scene.Destroy(chest);
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party exit Chest", "Chest exit Party"}));
    EXPECT_EQ(scene.Find("/Chest"), nullptr);
    EXPECT_EQ(scene.Triggers().ContactCount(), 0u);
    // With no contacts left, removing the body itself has nothing to report.
    scene.Destroy(party);
    scene.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AnObjectDestroyedByAnEnterHandlerStillReportsItsExit) {
    auto& party = Area("Party", {5, 0, 0}, true);
    auto& chest = Area("Chest", {0, 0, 0});
    // Destroys the object whose own handler is running. The enter lines are already written by
    // then, and the exits follow within the same tick.
    chest.GetComponent<Listener>()->onEnter = [&](rt::SceneObject&) { scene.Destroy(chest); };
    scene.Tick(0.1f);
    party.localPosition = {0, 0, 0};
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party enter Chest", "Chest enter Party", "Party exit Chest",
                                                "Chest exit Party"}));
    EXPECT_EQ(scene.Find("/Chest"), nullptr);
}

TEST_F(TriggerTest, AnExplicitStepReportsAtOnceAndTheFrameAddsNothing) {
    auto& party = Area("Party", {5, 0, 0}, true);
    auto& area = Area("Area", {0, 0, 0});
    // Records a starting state without overlap, Party spanning x 4.5 to 5.5 and Area -0.5 to 0.5.
    scene.Triggers().Step();
    party.localPosition = {0, 0, 0};
    scene.Triggers().Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party enter Area", "Area enter Party"}));
    // Asks with the body second, the reverse of the report order, because the answer must not
    // depend on which side is named first.
    EXPECT_TRUE(scene.Triggers().AreTouching(area, party));
    // The step above has already recorded this contact, so the frame finds no change.
    scene.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AStepInsideAHandlerQueuesItsReportsBehindTheCurrentOnes) {
    auto& party = Area("Party", {5, 0, 0}, true);
    auto& portal = Area("Portal", {0, 0, 0});
    Area("Also", {0, 0, 0});
    Area("Exit", {9, 0, 0});
    // Runs while the reports for Also are still waiting. The nested step finds that Party has left
    // Portal and Also and reached Exit, but those six lines must come after Also's enter.
    // Otherwise Also would hear an exit before its enter.
    portal.GetComponent<Listener>()->onEnter = [&](rt::SceneObject&) {
        party.localPosition = {9, 0, 0};
        scene.Triggers().Step();
    };
    // At x 5 Party touches none of the three areas, so the next tick starts from no contacts.
    scene.Tick(0.1f);
    party.localPosition = {0, 0, 0};
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party enter Portal", "Portal enter Party",
                                                "Party enter Also", "Also enter Party", "Party exit Portal",
                                                "Portal exit Party", "Party exit Also", "Also exit Party",
                                                "Party enter Exit", "Exit enter Party"}));
}

TEST_F(TriggerTest, AreasScaleWithTheirObjectAndOffsetMovesThem) {
    // Party spans x -0.25 to 0.25 and Far 1.5 to 2.5, so at scale 1 they are well apart.
    auto& party = Area("Party", {0, 0, 0}, true, {0.5f, 0.5f});
    auto& far = Area("Far", {2, 0, 0});
    scene.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
    far.localScale = {4, 1, 1};  // now spans x 0..4
    party.localPosition = {0.3f, 0, 0};
    scene.Tick(0.1f);
    EXPECT_EQ(Take().size(), 2u);
    // Shifts the area to y 1.75 to 2.25 while the object stays where it is. Far covers y -0.5 to
    // 0.5, so the overlap ends.
    party.GetComponent<rt::TriggerArea>()->offset = {0, 2};
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Party exit Far", "Far exit Party"}));
}

}  // namespace
