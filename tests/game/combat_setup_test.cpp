// SPDX-License-Identifier: MIT
#include <filesystem>

#include "game/combat/combat_action.h"
#include "game/combat/combat_components.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/rules_fixture.h"
#include "game/world/map_manager.h"
#include "game/world/tile_data.h"
#include "runtime/assets/assets.h"
#include "runtime/audio/audio_library.h"
#include "runtime/core/log.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/tilemap/tile.h"
#include "runtime/tilemap/tilemap.h"

namespace {

using Calls = std::vector<std::pair<int, int>>;

// Only the source name is filled in. Each call makes a new sprite, so two pictures compare equal
// only when they are the same object, even if their names match.
rt::SpriteRef Picture(const std::string& name) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->source = name;
    return sprite;
}

// A fight screen at (-400, 0) whose cell (0, 0) lies at (-403, -3), a default grass battlefield, a
// goblin template and an encounter; tests add the party.
class CombatSetupTest : public RulesTest {
protected:
    // Wires by hand what a scene file would supply. The renderer and origin are set before
    // Created(), and defaultMap before Started(), so that both hooks run on complete components.
    // An encounter that names no map then falls back on this battlefield.
    CombatSetupTest() {
        auto& combat = scene.Root().AddChild("Combat");
        combat.localPosition = {-400, 0, 0};
        view = &combat.AddComponent<CombatView>();
        view->combatMapRenderer = &combat.AddChild("Map").AddComponent<rt::SpriteRenderer>();
        view->combatMapOrigo = &combat.AddChild("Origo");
        view->combatMapOrigo->localPosition = {-3, -3, 0};
        view->Created();
        battlefield = &combat.AddChild("Grass").AddComponent<CombatMap>();
        battlefield->mapSprite = Picture("grass");
        battlefield->defaultMap = true;
        battlefield->Started();
        goblin = &Add<Creature>(catalogue->AddChild("Goblin"), "Creature");
        goblin->creatureName = "Goblin";
        // With hpMin equal to hpMax, 5 is the only hit-point roll in range, which is why tests
        // hand Setup a 5 for each monster.
        goblin->hpMin = goblin->hpMax = goblin->hpFull = goblin->hpActual = 5;
        goblin->sprite = Picture("goblin");
        encounter = &scene.Root().AddChild("Fight").AddComponent<CombatEncounter>();
    }
    // These statics outlive the fixture and would otherwise carry pointers into this test's scene,
    // or a changed default position, over to the next test.
    ~CombatSetupTest() override {
        CombatView::instance = nullptr;
        CombatView::combatEncounter = nullptr;
        CombatView::combatants.clear();
        CombatView::combatMapOrigoStatic = nullptr;
        MapManager::defaultCombatMap = nullptr;
        MapManager::instance = nullptr;
        MapManager::groundTilemapStatic = nullptr;
        MapManager::tileData.clear();
        CharacterManager::defaultPosition = {};
    }

    // Registers the hero with CharacterManager but puts it in no party; that takes Duo or
    // MakeParty. Passing hp 0 makes a fallen hero.
    Character& Hero(const std::string& name, int hp = 20) {
        Character& hero = MakeCharacter(name);
        hero.hpActual = hp;
        hero.sprite = Picture(name);
        hero.Object().AddComponent<rt::SpriteRenderer>();
        CharacterManager::characters.push_back(&hero);
        return hero;
    }
    // Ann in slot 0, Bo in slot 1; Bo acts first, and they stand in formation slots 0 and 4.
    Party& Duo(Character& ann, Character& bo) {
        Party& party = MakeParty({&ann, &bo});
        // Indexed by party slot: slot 0 (Ann) takes formation slot 0 and slot 1 (Bo) takes
        // formation slot 4. The third entry has no member in a party of two.
        party.characterPositions = {0, 4, 5};
        // Lists party slots in acting order, so the leading 1 puts Bo ahead of Ann.
        party.characterTurnOrder = {1, 0, 2};
        return party;
    }
    // Sets the fight up with one hit-point draw per monster copy.
    void Setup(std::vector<int> draws) {
        // The scripted draws must be in place before SetupCombat rolls. The Exhausted check then
        // catches a monster whose hit points were never drawn.
        auto random = Draws(std::move(draws));
        view->SetupCombat(encounter);
        EXPECT_TRUE((*random)->Exhausted());
    }
    static std::vector<Combatant*>& Fighters() { return CombatView::combatants; }
    // Returns null when the object has no renderer; the template test relies on that.
    static rt::SpriteRenderer* Renderer(const Combatant* c) {
        return c->Object().GetComponent<rt::SpriteRenderer>();
    }

    // Borrowed pointers: the components belong to objects in the fixture's scene tree.
    CombatView* view = nullptr;
    CombatMap* battlefield = nullptr;
    Creature* goblin = nullptr;
    CombatEncounter* encounter = nullptr;
};

TEST_F(CombatSetupTest, TheSideThatGoesFirstIsListedFirstAndEveryoneStandsOnTheirCell) {
    Character& ann = Hero("Ann");
    Character& bo = Hero("Bo");
    Duo(ann, bo);
    encounter->enemiesFixed = {EnemyFixed({3, 5}, goblin, 0)};
    // Both passes use the same view and encounter, so the second also shows that the list is
    // rebuilt: fighters left over from the first pass would push the size past 3.
    for (bool playerFirst : {false, true}) {
        SCOPED_TRACE(playerFirst);
        encounter->playerGoesFirst = playerFirst;
        Setup({5});
        ASSERT_EQ(Fighters().size(), 3u);
        // Expected order is Bo, Ann, monster when the party goes first, and monster, Bo, Ann
        // otherwise.
        Combatant* monster = Fighters()[playerFirst ? 2 : 0];
        const size_t first = playerFirst ? 0 : 1;
        EXPECT_EQ(std::vector<Combatant*>(Fighters().begin() + first, Fighters().begin() + first + 2),
                  (std::vector<Combatant*>{&bo, &ann}));
        // The fighter is a copy parented under the view, not the template from the catalogue.
        EXPECT_NE(monster, goblin);
        EXPECT_EQ(monster->Object().Parent(), &view->Object());
        // Cell (0, 0) lies at (-403, -3) and a cell is one unit wide, so cell (3, 5) lies at (-403
        // + 3, -3 + 5) = (-400, 2).
        EXPECT_EQ(monster->position(), (rt::Vec3{-400, 2, 0}));
        EXPECT_EQ(CombatView::GetMapPosition(monster), (GridPos{3, 5}));
        // Formation slot 0 maps to cell (2, 1) and slot 4 to cell (3, 0) on the battlefield's
        // default player positions.
        EXPECT_EQ(CombatView::GetMapPosition(&ann), (GridPos{2, 1}));
        EXPECT_EQ(CombatView::GetMapPosition(&bo), (GridPos{3, 0}));
        ASSERT_NE(Renderer(monster), nullptr);
        EXPECT_EQ(Renderer(monster)->sprite, goblin->sprite);
        // Monsters keep the picture's own direction, while heroes are flipped to face them.
        EXPECT_FALSE(Renderer(monster)->flipX);
        EXPECT_EQ(Renderer(monster)->sortingOrder, 10);
    }
}

TEST_F(CombatSetupTest, SettingUpStartsAFreshBattle) {
    Character& ann = Hero("Ann");
    Character& bo = Hero("Bo");
    Character& cy = Hero("Cy");  // not travelling with the party
    Duo(ann, bo);
    CharacterManager::defaultPosition = {50, 60, 0};
    // This spot is cell (2, 4) of the battlefield: -401 + 403 = 2 and 1 + 3 = 4. Setup has to move
    // Cy from there to the default position.
    cy.position({-401, 1, 0});
    // From here on the test plants leftovers of an earlier battle: a last enemy, a running effect,
    // both outcome flags and a selection that is out of range for two fighters.
    ann.lastEnemy = &bo;
    ann.AddEffect(SpellEffect::Quick, 1, 3);
    encounter->won = encounter->lost = true;
    CombatView::selectedCombatantID = 2;
    // No enemies are listed, so no hit points are drawn.
    Setup({});
    EXPECT_EQ(CombatView::combatEncounter, encounter);
    // The encounter was given no map, so setup fills in the default one.
    EXPECT_EQ(encounter->combatMap, battlefield);
    EXPECT_FALSE(encounter->won || encounter->lost);
    EXPECT_EQ(view->combatMapRenderer->sprite, battlefield->mapSprite);
    EXPECT_EQ(CombatView::selectedCombatantID, 0);
    // Index 0 is Bo because the party is listed in turn order.
    EXPECT_EQ(CombatView::selectedCombatant(), &bo);
    EXPECT_EQ(cy.position(), (rt::Vec3{50, 60, 0}));
    EXPECT_EQ(ann.lastEnemy, nullptr);
    EXPECT_TRUE(ann.effects.empty());
    // Two fighters have indices 0 and 1, so 2 is just past the end and must give null instead of
    // reading beyond the list.
    CombatView::selectedCombatantID = 2;
    EXPECT_EQ(CombatView::selectedCombatant(), nullptr);
}

TEST_F(CombatSetupTest, TheFallenLineUpHiddenAndTheLivingFaceTheMonsters) {
    Character& ann = Hero("Ann");
    Character& bo = Hero("Bo", 0);
    Duo(ann, bo);
    Setup({});
    // Bo has 0 hit points but keeps his place in the turn order; only his object is switched off.
    EXPECT_EQ(Fighters(), (std::vector<Combatant*>{&bo, &ann}));
    EXPECT_FALSE(bo.Object().ActiveSelf());
    EXPECT_TRUE(ann.Object().ActiveSelf());
    EXPECT_EQ(Renderer(&ann)->sprite, ann.sprite);
    EXPECT_TRUE(Renderer(&ann)->flipX);
    EXPECT_EQ(Renderer(&ann)->sortingOrder, 10);
}

TEST_F(CombatSetupTest, AMonsterCopyTakesTheBonusAndTheTemplateStaysAsItWas) {
    // Cleared first so that the checks below prove setup sets the flag, on the template as well as
    // on the copy.
    goblin->monster = false;
    encounter->enemiesFixed = {EnemyFixed({1, 4}, goblin, 2)};
    Setup({5});
    ASSERT_EQ(Fighters().size(), 1u);
    auto* copy = dynamic_cast<Creature*>(Fighters()[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(goblin->monster);
    EXPECT_TRUE(copy->monster);
    // The bonus is added to both hit-point values: the roll of 5 plus 2 gives 7 full and 7 actual.
    EXPECT_EQ(std::vector<int>({copy->bonus, copy->hpFull, copy->hpActual}), std::vector<int>({2, 7, 7}));
    EXPECT_EQ(std::vector<int>({goblin->bonus, goblin->hpFull, goblin->hpActual}),
              std::vector<int>({0, 5, 5}));
    // The renderer is added to the copy alone.
    EXPECT_EQ(goblin->Object().GetComponent<rt::SpriteRenderer>(), nullptr);
}

// Three goblins over rows 3..6 beside a fixed one at (3, 5) and a rock at (1, 4): the fixed goblin's
// cell, the rock and a cell already drawn are each drawn again.
TEST_F(CombatSetupTest, ARandomGroupTakesDistinctFreeCells) {
    battlefield->blockers = {{1, 4}};
    encounter->enemiesFixed = {EnemyFixed({3, 5}, goblin, 0)};
    encounter->enemiesRandom = {EnemyRandom{3, goblin, 1, {0, 3}, {6, 6}}};
    // Read as x, y pairs: (3, 5), (1, 4) and the second (0, 3) are rejected, while (0, 3), (6, 6)
    // and (2, 4) are kept. No hit-point draws are needed because GetEnemies only lists enemies and
    // makes no copies.
    auto random = Draws({3, 5, 1, 4, 0, 3, 0, 3, 6, 6, 2, 4});
    const std::vector<EnemyFixed> enemies = encounter->GetEnemies();
    EXPECT_TRUE((*random)->Exhausted());
    // The upper bound is exclusive: x comes from 0 to 6 and y from 3 to 6, so the far corner (6,
    // 6) can be drawn.
    EXPECT_EQ((*random)->calls[0], (std::pair<int, int>(0, 7)));
    EXPECT_EQ((*random)->calls[1], (std::pair<int, int>(3, 7)));
    std::vector<GridPos> cells;
    for (const EnemyFixed& enemy : enemies) cells.push_back(enemy.position);
    // Fixed enemies come first, then the random ones in the order their cells were accepted.
    EXPECT_EQ(cells, (std::vector<GridPos>{{3, 5}, {0, 3}, {6, 6}, {2, 4}}));
    EXPECT_EQ(enemies[3].creature, goblin);
    EXPECT_EQ(enemies[0].bonus, 0);
    EXPECT_EQ(enemies[3].bonus, 1);
}

// Corners written the other way round, on one axis or both, still make the same rectangle.
TEST_F(CombatSetupTest, ARandomGroupTakesItsCornersInEitherOrder) {
    // In turn: both axes reversed, only y reversed, only x reversed.
    const std::pair<GridPos, GridPos> corners[] = {{{6, 6}, {0, 3}}, {{0, 6}, {6, 3}}, {{6, 3}, {0, 6}}};
    for (const auto& [from, to] : corners) {
        SCOPED_TRACE(testing::Message() << from.x << ", " << from.y << " to " << to.x << ", " << to.y);
        encounter->enemiesRandom = {EnemyRandom{2, goblin, 0, from, to}};
        // Gives cells (6, 3) and (0, 6), two opposite corners, so both ends of each axis are used.
        auto random = Draws({6, 3, 0, 6});
        std::vector<GridPos> cells;
        for (const EnemyFixed& enemy : encounter->GetEnemies()) cells.push_back(enemy.position);
        EXPECT_EQ(cells, (std::vector<GridPos>{{6, 3}, {0, 6}}));
        // Two goblins take two draws each, and the bounds must be sorted low to high before
        // drawing, whichever corner came first.
        EXPECT_EQ((*random)->calls, (std::vector<std::pair<int, int>>{{0, 7}, {3, 7}, {0, 7}, {3, 7}}));
    }
}

TEST_F(CombatSetupTest, ARandomGroupOfNoneOrFewerAddsNothingAndDrawsNothing) {
    encounter->enemiesFixed = {EnemyFixed({3, 5}, goblin, 0)};
    // A negative amount counts as zero; the one enemy left in the result is the fixed one.
    for (int amount : {0, -1}) {
        encounter->enemiesRandom = {EnemyRandom{amount, goblin, 0, {0, 3}, {6, 6}}};
        auto random = Draws({});
        EXPECT_EQ(encounter->GetEnemies().size(), 1u) << amount;
        EXPECT_TRUE((*random)->calls.empty());
    }
}

TEST_F(CombatSetupTest, AFullRectangleStopsTheGroupInsteadOfDrawingForever) {
    // The rectangle is x, y, width, height, so only cells (0, 0) and (1, 0) can be walked on.
    battlefield->walkable = {0, 0, 2, 1};
    encounter->enemiesRandom = {EnemyRandom{3, goblin, 0, {0, 0}, {1, 0}}};
    // Two pairs fill both cells. The third goblin must be given up before any further draw, since
    // the script has none left.
    auto random = Draws({0, 0, 1, 0});
    std::vector<std::string> logged;
    rt::Log::SetSink([&](const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(encounter->GetEnemies().size(), 2u);
    // The sink writes to a local vector, so it is removed before that vector goes away.
    rt::Log::SetSink({});
    EXPECT_TRUE((*random)->Exhausted());
    // The message starts with the encounter's scene path; 3 wanted less 2 placed leaves 1 out.
    EXPECT_EQ(logged, std::vector<std::string>{"/Fight: no free cell left for a random group; 1 left out"});
}

TEST_F(CombatSetupTest, TheVignetteIsTheFightsOwnOrTheOneOfThePartysCell) {
    auto& world = scene.Root().AddChild("World");
    auto& manager = world.AddComponent<MapManager>();
    manager.groundTilemap = &world.AddChild("Ground").AddComponent<rt::Tilemap>();
    manager.tileDataParent = &world.AddChild("TileData");
    manager.defaultVignette = Picture("plains");
    rt::Tile forest;
    forest.name = "forest";
    auto& record = manager.tileDataParent->AddChild("Forest").AddComponent<TileData>();
    record.tiles = {&forest};
    record.vignette = Picture("forest");
    // Only cell (5, 5) has a tile. The party at (5.5, 5.5) stands on it, while (8.5, 5.5) falls in
    // the empty cell (8, 5) and gets the default vignette.
    manager.groundTilemap->SetTile({5, 5, 0}, &forest);
    manager.Created();
    Party& party = MakeParty({&Hero("Ann")});
    const rt::SpriteRef own = Picture("cave");
    struct Case {
        rt::Vec3 partyAt;
        rt::SpriteRef fightsOwn;
        rt::SpriteRef expected;
    } cases[] = {{{5.5f, 5.5f, 0}, nullptr, record.vignette},
                 {{8.5f, 5.5f, 0}, nullptr, manager.defaultVignette},
                 {{5.5f, 5.5f, 0}, own, own}};
    for (const Case& c : cases) {
        party.Object().SetWorldPosition(c.partyAt);
        encounter->combatVignete = c.fightsOwn;
        Setup({});
        EXPECT_EQ(view->vignetteSprite(), c.expected) << c.expected->source;
    }
    // With no current encounter the party's cell decides again. The party still stands at (5.5,
    // 5.5) from the last case, so the forest picture is expected, not the cave.
    CombatView::combatEncounter = nullptr;
    EXPECT_EQ(view->vignetteSprite(), record.vignette);
}

TEST(CombatSceneTest, TheFightSceneLoadsAndItsCellsLieOnTheBattlefield) {
    rt::ComponentRegistry registry;
    rt::RegisterRuntimeComponents(registry);
    RegisterGameComponents(registry);
    rt::Assets assets(QUORVIK_SOURCE_DIR "/data");
    rt::Scene scene{rt::SceneServices{&assets, nullptr, nullptr, &registry, nullptr}};
    rt::AudioLibrary audio;  // the battle music
    // The clips are loaded before the scene loader runs, so that the view's music can be matched
    // to one of them.
    ASSERT_TRUE(audio.Load(QUORVIK_SOURCE_DIR "/data/audio"));
    rt::SceneLoader loader(registry, &assets, &audio);
    loader.LoadFile(scene.Root(), QUORVIK_SOURCE_DIR "/data", "scenes/combat.json");
    ASSERT_EQ(loader.Finish(), std::vector<std::string>{});
    // Activating and starting the scene runs the component hooks that set the view instance and
    // the default battlefield checked below.
    scene.Activate(scene.Root());
    scene.Start();
    ASSERT_NE(CombatView::instance, nullptr);
    auto* grass = scene.Find("/Combat/Battlefields/Grass")->GetComponent<CombatMap>();
    EXPECT_EQ(MapManager::defaultCombatMap, grass);
    const rt::SpriteRenderer& picture = *CombatView::instance->combatMapRenderer;
    ASSERT_NE(picture.sprite, nullptr);
    // Fighters are drawn at sorting order 10, so the battlefield picture must stay below that to
    // lie behind them.
    EXPECT_LT(picture.sortingOrder, 10);
    EXPECT_FALSE(CombatView::instance->projectileObject->ActiveSelf());
    ASSERT_NE(CombatView::instance->combatAction, nullptr);  // the action queue's carrier template
    EXPECT_NE(CombatView::instance->combatAction->GetComponent<CombatActionObject>(), nullptr);
    // The status line, the banner with its two numbers (hidden until a turn needs it) and the music.
    EXPECT_NE(CombatView::instance->combatText, nullptr);
    ASSERT_NE(CombatView::instance->topBanner, nullptr);
    EXPECT_FALSE(CombatView::instance->topBanner->ActiveSelf());
    EXPECT_NE(CombatView::instance->topBannerMoves, nullptr);
    EXPECT_NE(CombatView::instance->topBannerAttacks, nullptr);
    EXPECT_EQ(CombatView::instance->music, audio.Find("combat"));
    // Cell (0, 0) and (6, 6) sit in the middle of the picture's corner cells.
    const rt::Vec3 centre = picture.Object().WorldPosition();
    const float half = picture.sprite->WidthUnits() / 2;
    const rt::Vec3 low = CombatView::combatMapOrigoStatic->WorldPosition();
    // Seven units for seven cells makes each cell one unit wide, as the position arithmetic
    // assumes.
    EXPECT_EQ(picture.sprite->WidthUnits(), 7.0f);
    EXPECT_EQ(picture.sprite->HeightUnits(), 7.0f);
    // Half of 7 is 3.5, and a cell's middle is 0.5 in from its edge, so cell (0, 0) lies 3 units
    // left of the centre. This matches the -3 origin used in the fixture.
    EXPECT_EQ(low.x, centre.x - half + 0.5f);
    EXPECT_EQ(low.y, centre.y - half + 0.5f);
    // This test has no fixture to reset the statics, and the scene they point into ends with it.
    CombatView::instance = nullptr;
    CombatView::combatMapOrigoStatic = nullptr;
    MapManager::defaultCombatMap = nullptr;
}

TEST(CombatSceneTest, EncounterRecordsLoadFromSceneDataAndReportMistakes) {
    rt::ComponentRegistry registry;
    rt::RegisterRuntimeComponents(registry);
    RegisterGameComponents(registry);
    rt::Scene scene{rt::SceneServices{nullptr, nullptr, nullptr, &registry, nullptr}};
    rt::SceneLoader loader(registry, nullptr);
    loader.LoadJson(scene.Root(), nlohmann::json::parse(R"({"objects": [
        {"name": "Imp", "components": [{"type": "Creature", "creatureName": "Imp"}]},
        {"name": "Cave", "components": [{"type": "CombatMap", "walkable": [1, 1, 5, 5], "blockers": [[2, 2]],
            "playerPositions": [[1, 1]], "enemyPositions": [1, 4, 5, 2]}]},
        {"name": "Fight", "components": [{"type": "CombatEncounter", "combatMap": "/Cave",
            "enemiesFixed": [{"position": [3, 5], "creature": "/Imp", "bonus": 2}],
            "enemiesRandom": [{"amount": 2, "creature": "/Imp", "minPos": [0, 3], "maxPos": [6, 6]}],
            "playerGoesFirst": false, "gold": 40}]}]})"),
                    "fight.json");
    ASSERT_EQ(loader.Finish(), std::vector<std::string>{});
    auto* imp = scene.Find("/Imp")->GetComponent<Creature>();
    auto& fight = *scene.Find("/Fight")->GetComponent<CombatEncounter>();
    auto& cave = *scene.Find("/Cave")->GetComponent<CombatMap>();
    EXPECT_EQ(fight.combatMap, &cave);
    ASSERT_EQ(fight.enemiesFixed.size(), 1u);
    EXPECT_EQ(fight.enemiesFixed[0].position, (GridPos{3, 5}));
    // The path "/Imp" in the data has become a pointer to that object's Creature component.
    EXPECT_EQ(fight.enemiesFixed[0].creature, imp);
    EXPECT_EQ(fight.enemiesFixed[0].bonus, 2);
    ASSERT_EQ(fight.enemiesRandom.size(), 1u);
    EXPECT_EQ(fight.enemiesRandom[0].amount, 2);
    EXPECT_EQ(fight.enemiesRandom[0].creature, imp);
    EXPECT_EQ(fight.enemiesRandom[0].maxPos, (GridPos{6, 6}));
    EXPECT_FALSE(fight.playerGoesFirst);
    EXPECT_EQ(fight.gold, 40);
    EXPECT_EQ(cave.walkable, (GridRect{1, 1, 5, 5}));
    EXPECT_EQ(cave.blockers, (std::vector<GridPos>{{2, 2}}));
    EXPECT_EQ(cave.enemyPositions, (GridRect{1, 4, 5, 2}));
    // Cell (2, 2) is inside the walkable rectangle but blocked. Columns run from 1 to 1 + 5 - 1 =
    // 5, so (1, 1) is the first walkable corner and x = 6 is just outside.
    EXPECT_FALSE(cave.isWalkable({2, 2}));
    EXPECT_TRUE(cave.isWalkable({1, 1}));
    EXPECT_FALSE(cave.isWalkable({6, 1}));

    // A copy of the fight points at the same creatures.
    rt::SceneObject& copy = scene.Instantiate(fight.Object(), scene.Root());
    EXPECT_EQ(copy.GetComponent<CombatEncounter>()->enemiesFixed[0].creature, imp);

    // A separate loader keeps these errors apart from the good load above.
    rt::SceneLoader wrong(registry, nullptr);
    wrong.LoadJson(scene.Root(), nlohmann::json::parse(R"({"objects": [{"name": "Bad", "components": [
        {"type": "CombatEncounter", "enemiesFixed": [{"position": [1.5, 2], "creatur": "/Imp"}]}]}]})"),
                   "bad.json");
    const auto errors = wrong.Finish();
    // One record holds two mistakes, a fractional cell and a misspelt field, and both must be
    // reported rather than only the first.
    ASSERT_EQ(errors.size(), 2u);
    // The messages are joined so that the checks do not depend on their order.
    const std::string all = errors[0] + "\n" + errors[1];
    EXPECT_NE(all.find("bad.json: /Bad: CombatEncounter.enemiesFixed.position: expected whole cells"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("enemiesFixed: unknown field \"creatur\""), std::string::npos) << all;
}

}  // namespace
