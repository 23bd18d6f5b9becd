// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "game/combat/combat_action.h"
#include "game/combat/combat_action_area_effect.h"
#include "game/combat/combat_action_projectile.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat/combat_components.h"
#include "game/combat/combat_view.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/rules/spells/spell.h"

namespace {
// A step that logs its start and, when instant, ends inside it; a held one waits for the test to end it.
class ScriptedAction : public CombatAction {
public:
    // The log is held by reference and belongs to the fixture, so steps write to one shared list
    // in the order they start.
    ScriptedAction(std::string name, std::vector<std::string>& log, bool instant)
        : name(std::move(name)), log(log), instant(instant) {}
    // The name is logged before EndAction, because ending a step starts the next one inside that
    // same call. Logging afterwards would list a chain of instant steps backwards.
    void StartAction(CombatActionObject* actionObject) override {
        CombatAction::StartAction(actionObject);
        log.push_back(name);
        if (instant) EndAction();
    }
    std::string name;
    std::vector<std::string>& log;
    bool instant;
};
}  // namespace

// A started console with a combat view: its carrier template, its projectile and the shared icons.
class CombatQueueTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        StartScene();
        combat = &scene.Root().AddChild("Combat");
        view = &combat->AddComponent<CombatView>();
        // AddAction is static and works through this instance, so it must be set before a test
        // queues a step.
        CombatView::instance = view;
        view->combatAction = &combat->AddChild("Action");
        // This carrier is the template for the ones AddAction makes. It stays a child of the
        // combat object like the real carriers, which is why Carriers() has to skip it.
        view->combatAction->Attach(registry.Create("CombatActionObject"));
        view->projectileObject = &combat->AddChild("Projectile");
        projectileRenderer = &view->projectileObject->AddComponent<rt::SpriteRenderer>();
        DataManager::iconHit = &scene.Root().AddChild("IconHit");
        DataManager::iconArea = &scene.Root().AddChild("IconArea");
        DataManager::iconAreaRenderer = &DataManager::iconArea->AddComponent<rt::SpriteRenderer>();
        // The picture the area icon falls back to; the last test checks that it returns after a
        // spell has been shown.
        DataManager::defaultIconAreaEffectSprite = Picture("default area");
        DataManager::SetIconAreaSprite(nullptr, false);
        DataManager::iconArea->SetActive(false);
    }
    // The queue and the icons are static, so what one test leaves there would reach the next.
    // fastCombat matters in particular: the projectile test ends with it switched on, which would
    // double the speed of later flights.
    void TearDown() override {
        CombatView::actionQueue.clear();
        CombatView::instance = nullptr;
        DataManager::iconHit = DataManager::iconArea = nullptr;
        DataManager::iconAreaRenderer = nullptr;
        DataManager::defaultIconAreaEffectSprite = nullptr;
        GameManager::fastCombat = false;
    }

    // The reference is taken before the move, since the carrier owns the action from then on. It
    // stays usable until the carrier is destroyed; for a step that has ended, that is the end of
    // the current frame.
    CombatAction& Add(std::unique_ptr<CombatAction> action, bool asNext = false) {
        CombatAction& added = *action;
        CombatView::AddAction(std::move(action), asNext);
        return added;
    }
    CombatAction& Scripted(const std::string& name, bool instant = false, bool asNext = false) {
        return Add(std::make_unique<ScriptedAction>(name, log, instant), asNext);
    }
    // The queue by the scripted steps' names.
    static std::vector<std::string> Queued() {
        std::vector<std::string> names;
        for (CombatActionObject* carrier : CombatView::actionQueue)
            names.push_back(carrier ? static_cast<ScriptedAction&>(*carrier->action).name : "<empty>");
        return names;
    }
    // The carriers that exist in the scene, the template left out.
    int Carriers() const {
        int count = 0;
        for (auto& child : combat->Children())
            if (child.get() != view->combatAction && child->GetComponent<CombatActionObject>()) ++count;
        return count;
    }
    void Frames(int count, float seconds) {
        for (int k = 0; k < count; ++k) scene.Tick(seconds);
    }

    rt::SceneObject* combat = nullptr;
    CombatView* view = nullptr;
    rt::SpriteRenderer* projectileRenderer = nullptr;
    std::vector<std::string> log;
};

TEST_F(CombatQueueTest, AWaitOnAnEmptyQueueStartsAtOnceAndASecondOneOnlyQueues) {
    // Adding as next must make no difference on an empty queue, as there is no running step to go
    // behind.
    for (bool asNext : {false, true}) {
        SCOPED_TRACE(asNext);
        auto& first =
            static_cast<CombatActionWait&>(Add(std::make_unique<CombatActionWait>(1.0f, true), asNext));
        auto& second = static_cast<CombatActionWait&>(Add(std::make_unique<CombatActionWait>(1.0f, true)));
        ASSERT_EQ(CombatView::actionQueue.size(), 2u);
        EXPECT_EQ(CombatView::actionQueue[0]->action.get(), &first);
        EXPECT_TRUE(CombatView::actionQueue[0]->running);
        EXPECT_EQ(CombatView::actionQueue[0]->Object().Parent(), combat);
        EXPECT_TRUE(first.start);
        EXPECT_FALSE(CombatView::actionQueue[1]->running);
        // A queued wait does not count down before it starts.
        Frames(1, 0.5f);
        EXPECT_FLOAT_EQ(first.waitTime, 0.5f);
        EXPECT_FALSE(second.start);
        EXPECT_FLOAT_EQ(second.waitTime, 1.0f);
        // The first wait has 0.5 left and ends on the first of these frames; the second then needs
        // 1.0, which is two frames more. The queue is therefore empty again before the next pass
        // of the loop.
        Frames(4, 0.5f);
        EXPECT_TRUE(CombatView::actionQueue.empty());
    }
}

TEST_F(CombatQueueTest, StepsAddedAsNextWhileOneRunsGoRightBehindItInReverse) {
    CombatAction& head = Scripted("head");
    // The running head keeps index 0 and a step added as next goes in at index 1. So b gives head,
    // b; then c gives head, c, b; then d gives head, d, c, b.
    for (const char* name : {"b", "c", "d"}) Scripted(name, false, true);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"head", "d", "c", "b"}));
    EXPECT_EQ(log, std::vector<std::string>{"head"});
    head.EndAction();
    EXPECT_EQ(log, (std::vector<std::string>{"head", "d"}));
}

TEST_F(CombatQueueTest, ALeftOverEmptyEntryIsDroppedAndTheNewStepStarts) {
    // A null entry has no step that could end and hand over to the next. If AddAction treated it
    // as a running head, the new step would wait behind it for good.
    CombatView::actionQueue.push_back(nullptr);
    Scripted("a");
    EXPECT_EQ(Queued(), std::vector<std::string>{"a"});
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

// The end of a fight destroys carriers it finds in the queue: each leaves an empty entry in its place,
// never started and dropped in turn, whether it waited or ran.
TEST_F(CombatQueueTest, ADestroyedCarrierBecomesAnEmptyEntry) {
    CombatAction& head = Scripted("head");
    Scripted("doomed");
    Scripted("last");
    // Destruction takes effect at the end of a frame, so the tick below is needed before the entry
    // reads as empty.
    scene.Destroy(CombatView::actionQueue[1]->Object());
    Frames(1, 0.1f);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"head", "<empty>", "last"}));
    head.EndAction();
    EXPECT_EQ(log, (std::vector<std::string>{"head", "last"}));
    EXPECT_EQ(Queued(), std::vector<std::string>{"last"});

    // This time the running head is destroyed, so nothing is left to call EndAction. The queue
    // stands still until the next AddAction clears the empty entry and starts its own step.
    scene.Destroy(CombatView::actionQueue[0]->Object());
    Frames(1, 0.1f);
    EXPECT_EQ(Queued(), std::vector<std::string>{"<empty>"});
    Scripted("after");
    EXPECT_EQ(log, (std::vector<std::string>{"head", "last", "after"}));
    EXPECT_EQ(Queued(), std::vector<std::string>{"after"});
}

TEST_F(CombatQueueTest, StartingAStepClearsTheNineButtonLabels) {
    // The nine labels are filled first, so that finding them blank and inactive afterwards is the
    // work of the starting step.
    QuorvikEngine::SetButtons("A", "B", "C", "D", "E", "F", "G", "H", "I");
    Scripted("a");
    for (int k = 0; k < 9; ++k) {
        EXPECT_FALSE(buttons[k]->isActive()) << k;
        EXPECT_EQ(LabelText(k), "") << k;
    }
}

TEST_F(CombatQueueTest, AnEndedCarrierGoesAfterTheFrameAndTheNextStartsInTheSameFrame) {
    Scripted("instant", true);
    EXPECT_TRUE(CombatView::actionQueue.empty());
    EXPECT_EQ(Carriers(), 1);  // ended inside AddAction, still there until the frame ends
    Frames(1, 0.1f);
    EXPECT_EQ(Carriers(), 0);

    // The wait lasts exactly one frame of 0.25. Within that single tick it ends, the step behind
    // it starts, and its own carrier is destroyed, so one carrier remains.
    Add(std::make_unique<CombatActionWait>(0.25f, false));
    Scripted("after");
    Frames(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "after"}));
    EXPECT_EQ(Queued(), std::vector<std::string>{"after"});
    EXPECT_TRUE(CombatView::actionQueue[0]->running);
    EXPECT_EQ(Carriers(), 1);
}

TEST_F(CombatQueueTest, InstantStepsBehindAHeldOneRunAsOneChainWhenItEnds) {
    CombatAction& head = Scripted("head");
    Scripted("b", true);
    Scripted("c", true);
    Scripted("held");
    // One call runs the whole chain: b starts and ends, which starts c, which ends and starts the
    // held step, where the chain stops. The first two are out of the queue before this returns.
    head.EndAction();
    EXPECT_EQ(log, (std::vector<std::string>{"head", "b", "c", "held"}));
    EXPECT_EQ(Queued(), std::vector<std::string>{"held"});
    // Ending a carrier that already left only destroys it again; the running head stays as it is.
    head.EndAction();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(Queued(), std::vector<std::string>{"held"});
}

TEST_F(CombatQueueTest, AWaitHidesTheIconsWhenItEndsWhateverItWasAsked) {
    for (bool hideIcons : {true, false}) {
        SCOPED_TRACE(hideIcons);
        DataManager::iconHit->SetActive(true);
        DataManager::iconArea->SetActive(true);
        Add(std::make_unique<CombatActionWait>(0.5f, hideIcons));
        // Halfway through the 0.5 seconds the icons must still be visible; hiding belongs to the
        // end of the wait, not to its start.
        Frames(1, 0.25f);
        EXPECT_TRUE(DataManager::iconHit->ActiveSelf());
        Frames(1, 0.25f);
        EXPECT_FALSE(DataManager::iconHit->ActiveSelf());
        EXPECT_FALSE(DataManager::iconArea->ActiveSelf());
        EXPECT_TRUE(CombatView::actionQueue.empty());
    }
}

TEST_F(CombatQueueTest, ProjectilesSnapToTheNearestPixelWithHalvesToEven) {
    // A pixel is 1/16 of a unit. In the last case 1.04 * 16 = 16.64 rounds to 17, giving 1.0625,
    // and -1.02 * 16 = -16.32 rounds to -16, giving -1.0. The z value passes through unchanged.
    struct Case {
        rt::Vec3 in, out;
    } cases[] = {
        {{0.03125f, 0.09375f, 0.7f}, {0, 0.125f, 0.7f}},  // half pixels: 0.5 -> 0, 1.5 -> 2
        {{-0.03125f, 0.15625f, 0}, {0, 0.125f, 0}},       // -0.5 -> 0, 2.5 -> 2
        {{1.04f, -1.02f, -2}, {1.0625f, -1.0f, -2}},
    };
    for (const Case& c : cases) EXPECT_EQ(CombatActionProjectile::SnapToPixels(c.in), c.out);
}

TEST_F(CombatQueueTest, AProjectileFliesOnThePixelGridAtTheCombatSpeed) {
    // Three units at 10 a second take 0.3 seconds, which is 18 frames; at 20 a second they take
    // 0.15 seconds, which is 9.
    struct Case {
        bool fastCombat;
        int frames;  // 3 units at 10 or 20 units a second, 60 frames a second
    } cases[] = {{false, 18}, {true, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fastCombat);
        GameManager::fastCombat = c.fastCombat;
        rt::SceneObject& projectile = *view->projectileObject;
        // Switched on beforehand, because constructing the action has to hide the projectile and
        // give it its picture. It reappears when the step starts, so a queued shot is not seen
        // early.
        projectile.SetActive(true);
        const rt::SpriteRef arrow = Picture("arrow");
        auto action =
            std::make_unique<CombatActionProjectile>(arrow, rt::Vec3{0, 0, 0}, rt::Vec3{3, 0, 0}, 1.0f);
        EXPECT_FALSE(projectile.ActiveSelf());
        EXPECT_EQ(projectileRenderer->sprite, arrow);
        Add(std::move(action));
        EXPECT_TRUE(projectile.ActiveSelf());
        EXPECT_EQ(projectile.WorldPosition(), (rt::Vec3{0, 0, 0}));
        // Frames before the last must lie strictly between start and target. The slow shot moves
        // 1/6 unit a frame, 2.67 pixels, so it is first shown at 3/16.
        for (int frame = 1; frame < c.frames; ++frame) {
            Frames(1, 1.0f / 60);
            const rt::Vec3 shown = projectile.WorldPosition();
            EXPECT_GT(shown.x, 0) << frame;
            EXPECT_LT(shown.x, 3) << frame;
            // A whole number of pixels equals its own rounding, so this fails for a position
            // between two pixels.
            EXPECT_EQ(shown.x * 16, std::round(shown.x * 16)) << frame;
            EXPECT_EQ(shown.y, 0) << frame;
            ASSERT_TRUE(projectile.ActiveSelf()) << frame;
        }
        // The final frame lands on the target, hides the projectile and frees the queue, all in
        // one tick.
        Frames(1, 1.0f / 60);
        EXPECT_EQ(projectile.WorldPosition(), (rt::Vec3{3, 0, 0}));
        EXPECT_FALSE(projectile.ActiveSelf());
        EXPECT_TRUE(CombatView::actionQueue.empty());
    }
}

TEST_F(CombatQueueTest, AnAreaEffectWithoutAPictureEndsAtOnceAndShowsNothing) {
    // Remembered because the icon is shared: an effect without a picture has to leave the sprite
    // as it was, not blank it.
    const rt::SpriteRef before = DataManager::iconAreaRenderer->sprite;
    Add(std::make_unique<CombatActionAreaEffect>(rt::SpriteRef{}, rt::Vec3{2, 3, 0}));
    EXPECT_TRUE(CombatView::actionQueue.empty());
    EXPECT_FALSE(DataManager::iconArea->ActiveSelf());
    EXPECT_EQ(DataManager::iconAreaRenderer->sprite, before);
}

TEST_F(CombatQueueTest, AnAreaEffectShowsTheSpellInFrontForTheAreaTimeThenResetsTheIcon) {
    Spell& spell = scene.Root().AddChild("Fireball").AddComponent<Spell>();
    spell.sprite = Picture("fireball");
    Add(std::make_unique<CombatActionAreaEffect>(spell, rt::Vec3{2.5f, 3.5f, 0}));
    rt::SpriteRenderer& icon = *DataManager::iconAreaRenderer;
    EXPECT_TRUE(DataManager::iconArea->ActiveSelf());
    EXPECT_EQ(DataManager::iconArea->WorldPosition(), (rt::Vec3{2.5f, 3.5f, 0}));
    EXPECT_EQ(icon.sprite, spell.sprite);
    EXPECT_EQ(icon.sortingOrder, DataManager::sortingOrderHitEffect);
    // Two halves of the waiting time bracket the end: the icon must survive the first and be gone
    // after the second.
    Frames(1, DataManager::hitAreaWaitTime() / 2);
    EXPECT_TRUE(DataManager::iconArea->ActiveSelf());
    EXPECT_FALSE(CombatView::actionQueue.empty());
    Frames(1, DataManager::hitAreaWaitTime() / 2);
    EXPECT_FALSE(DataManager::iconArea->ActiveSelf());
    // The same icon serves later effects, so both the picture and the drawing order are put back,
    // not just the visibility.
    EXPECT_EQ(icon.sprite, DataManager::defaultIconAreaEffectSprite);
    EXPECT_EQ(icon.sortingOrder, DataManager::sortingOrderAreaEffectBase);
    EXPECT_TRUE(CombatView::actionQueue.empty());
}
