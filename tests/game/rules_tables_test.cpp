// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <numeric>

#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/ui/cursor.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene.h"
#include "support/scripted_random.h"

namespace {

// Checks DataManager's level tables, its combat timings and the static pictures and cursors it
// publishes. The helper scripts one random draw, asks for a level near the nominal one and
// confirms that exactly one number was requested, with bounds 0 and 10000, so each level case
// rests on a known draw. The visual tests fill in the component's fields first, then activate and
// start the scene, and only then read the statics. Those statics are shared by the whole process,
// as is the fast combat switch, so tests put back or clear what they can.
int LevelNear(int nominal, int draw) {
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{draw}));
    const int level = DataManager::GetLevelNear(nominal);
    EXPECT_EQ(random->calls, (std::vector<std::pair<int, int>>{{0, 10000}}));
    return level;
}

// The walk compares a running sum with a draw bounded by 10000, so a row that summed to less could
// leave high draws without a level.
TEST(LevelTable, EveryRowWeighsTenThousand) {
    for (const auto& row : DataManager::levelTransformations)
        EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), 10000);
}

TEST(LevelTable, WalksTheRowUntilTheRunningSumCoversTheDraw) {
    struct Case {
        int nominal, draw, level;
    };
    // For nominal level 1 the running sums are 9300, 9800 and 10000. A draw of 9300 is still
    // covered by the first entry, while 9301 moves on to level 2 and 9801 to level 3. Nominal
    // levels 0 and -5 give the same results as the first row.
    const Case cases[] = {
        {1, 0, 1},
        {1, 9300, 1},
        {1, 9301, 2},
        {1, 9800, 2},
        {1, 9801, 3},
        {1, 9999, 3},
        {0, 9301, 2},
        {-5, 9999, 3},
        {2, 4650, 1},
        {2, 4651, 2},
        {5, 100, 1},
        {5, 101, 2},
        // A draw of 0 stops at the first entry even when it weighs nothing; the last weight of a row
        // is never reached in full.
        {7, 0, 1},
        {7, 1, 2},
        {12, 0, 1},
        {12, 1, 7},
        {12, 9999, 12},
        // Beyond the table the last row is used.
        {40, 80, 7},
        {40, 81, 8},
        {9, 9800, 10},
        {9, 9801, 11},
        {9, 9999, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelNear(c.nominal, c.draw), c.level) << c.nominal << " / " << c.draw;
}

TEST(LevelTable, CharacterLevelIsTheFirstThresholdAboveTheExperience) {
    // The result is the index of the first threshold strictly greater than the experience. With 59
    // points the threshold 0 is passed and 60 is not, giving 1; exactly 60 passes it and gives 2.
    // Below 0 the level is 0, and from 80000 upwards it stays at 12.
    const std::pair<int, int> cases[] = {{-1, 0},        {0, 1},          {59, 1},         {60, 2},
                                         {199, 2},       {200, 3},        {79999, 11},     {80000, 12},
                                         {99999999, 12}, {100000000, 12}, {2000000000, 12}};
    for (auto [xp, level] : cases) EXPECT_EQ(DataManager::GetCharacterLevel(xp), level) << xp;
}

TEST(CombatTimings, FollowTheFastCombatOptionAtEveryRead) {
    // The three values are functions, not constants fixed at start-up, so flipping the switch
    // between reads must change the next result.
    GameManager::fastCombat = false;
    EXPECT_FLOAT_EQ(DataManager::hitAnimationWaitTime(), 1.0f);
    EXPECT_FLOAT_EQ(DataManager::hitAreaWaitTime(), 0.5f);
    EXPECT_FLOAT_EQ(DataManager::projectileSpeed(), 10.0f);
    GameManager::fastCombat = true;
    EXPECT_FLOAT_EQ(DataManager::hitAnimationWaitTime(), 0.3f);
    EXPECT_FLOAT_EQ(DataManager::hitAreaWaitTime(), 0.2f);
    EXPECT_FLOAT_EQ(DataManager::projectileSpeed(), 20.0f);
    // Restores the shared switch for later tests. The checks above are EXPECTs, which continue
    // after a failure, so this line is still reached.
    GameManager::fastCombat = false;
}

TEST(CombatVisuals, AreaIconFallsBackToTheDefaultPictureAndTakesItsDrawingOrder) {
    rt::Scene scene;
    auto& managers = scene.Root().AddChild("Managers");
    auto& data = managers.AddComponent<DataManager>();
    auto& area = scene.Root().AddChild("Area");
    auto& renderer = area.AddComponent<rt::SpriteRenderer>();
    auto& hit = scene.Root().AddChild("Hit");
    data.iconAreaObject = &area;
    data.iconHitObject = &hit;
    data.defaultAreaEffectSprite = std::make_shared<rt::Sprite>();
    scene.Activate(scene.Root());
    scene.Start();

    // A null sprite selects the default picture, and the flag true goes with drawing order 80,
    // against 5 for false below.
    DataManager::SetIconAreaSprite(nullptr, true);
    EXPECT_EQ(renderer.sprite, data.defaultAreaEffectSprite);
    EXPECT_EQ(renderer.sortingOrder, 80);
    auto own = std::make_shared<rt::Sprite>();
    DataManager::SetIconAreaSprite(own, false);
    EXPECT_EQ(renderer.sprite, own);
    EXPECT_EQ(renderer.sortingOrder, 5);

    DataManager::HideIcons();
    EXPECT_FALSE(area.ActiveSelf());
    EXPECT_FALSE(hit.ActiveSelf());
    // Without a renderer nothing is touched.
    data.Created();
    // The component's fields still name the area object, but Created() has cleared the published
    // references. If the call still reached the renderer, the default picture would replace the
    // one set earlier.
    DataManager::SetIconAreaSprite(nullptr, true);
    EXPECT_EQ(renderer.sprite, own);
}

TEST(CombatVisuals, StartUpPublishesEverySceneSetting) {
    rt::Scene scene;
    auto& data = scene.Root().AddChild("Managers").AddComponent<DataManager>();
    data.defaultSpellSprite = std::make_shared<rt::Sprite>();
    data.defaultAreaEffectSprite = std::make_shared<rt::Sprite>();
    data.explosionSprite = std::make_shared<rt::Sprite>();
    // Pairs each object field, as a member pointer, with the address of its static counterpart, so
    // one loop can assign distinct objects and another can compare them after start-up.
    const std::pair<rt::SceneObject * DataManager::*, rt::SceneObject**> objects[] = {
        {&DataManager::iconHitObject, &DataManager::iconHit},
        {&DataManager::iconMissObject, &DataManager::iconMiss},
        {&DataManager::iconAreaObject, &DataManager::iconArea},
        {&DataManager::iconMagicObject, &DataManager::iconMagic},
        {&DataManager::iconPoisonObject, &DataManager::iconPoison}};
    for (auto [setting, published] : objects) data.*setting = &scene.Root().AddChild("Icon");
    auto& cursorObject = scene.Root().AddChild("Cursor");
    Cursor& cursor = cursorObject.AddComponent<Cursor>();
    auto& targetingObject = scene.Root().AddChild("Targeting");
    Cursor& targeting = targetingObject.AddComponent<Cursor>();
    // The settings hold scene objects, whereas the published values are the Cursor components
    // found on them.
    data.cursorObject = &cursorObject;
    data.targetingCursorObject = &targetingObject;
    scene.Activate(scene.Root());
    scene.Start();

    EXPECT_EQ(DataManager::spellIcon, data.defaultSpellSprite);
    EXPECT_EQ(DataManager::defaultIconAreaEffectSprite, data.defaultAreaEffectSprite);
    EXPECT_EQ(DataManager::explosionIconSprite, data.explosionSprite);
    for (auto [setting, published] : objects) EXPECT_EQ(*published, data.*setting);
    EXPECT_EQ(DataManager::cursor, &cursor);
    EXPECT_EQ(DataManager::targetingCursor, &targeting);
    data.Created();  // a later scene starts from nothing
    EXPECT_EQ(DataManager::spellIcon, nullptr);
    EXPECT_EQ(DataManager::cursor, nullptr);
}

}  // namespace
