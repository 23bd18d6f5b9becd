// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/views/alert_view.h"
#include "game/views/exploration_view.h"
#include "game/views/victory_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/ship.h"
#include "game/world/tile_data.h"
#include "runtime/tilemap/tile.h"
#include "runtime/triggers/trigger_area.h"
#include "runtime/triggers/trigger_world.h"

// An encounter on the map that records how it is opened.
class FakeEncounter : public rt::Component, public IEncounter {
public:
    // The tests set these two answers directly, and the overrides return them unchanged. An
    // encounter left alone is neither immediate nor labelled.
    bool immediate = false;
    std::optional<std::string> label;
    int opened = 0;
    // StartView stores the view it was opened from and EndView hands the same pointer back, so
    // before the first opening EndView returns null.
    IView* lastView = nullptr;
    bool IsImmediate() override { return immediate; }
    std::optional<std::string> ExplorationButtonText() override { return label; }
    void StartView(IView* lastview) override {
        lastView = lastview;
        // Counting, rather than setting a flag, lets a test tell one opening from two.
        ++opened;
    }
    IView* EndView() override { return lastView; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
};

// An area that writes what it hears into a shared log.
class FakeArea : public rt::Component, public IArea {
public:
    // Must point at a live vector before the first event arrives, because the callbacks write
    // through it unchecked. Several areas can share one log. The object name in front of each
    // entry then tells them apart, and the vector keeps the order of events across them.
    std::vector<std::string>* log = nullptr;
    void OnEnter() override { log->push_back(Object().Name() + " enter"); }
    void OnExit() override { log->push_back(Object().Name() + " exit"); }
    void OnMove() override { log->push_back(Object().Name() + " move"); }
};

// A world built in code on top of the console: a 10 x 10 map of land at cells (0..9, 0..9) whose
// markers sit at (0, 10) and (10, 0), tile records for land, water and walls (walls block sight),
// and a party of up to three at cell (5, 5). Tests change the ground, then call StartWorld.
class WorldTest : public ConsoleFixture {
protected:
    // Builds and wires the objects without starting the scene, so a test can still alter tiles,
    // markers or records before StartWorld. The base set-up runs first because everything below
    // hangs off the scene.
    void SetUp() override {
        ConsoleFixture::SetUp();
        auto& world = scene.Root().AddChild("World");
        ground = &world.AddChild("Ground").AddComponent<rt::Tilemap>();
        regions = &world.AddChild("Regions").AddComponent<rt::Tilemap>();
        shadows = &world.AddChild("Shadows").AddComponent<rt::Tilemap>();
        auto& records = world.AddChild("TileData");
        // The order of these calls fixes the order of the records below the parent, and a tile
        // listed by two records belongs to the earlier one. MakeTile also stores each tile, which
        // is what lets Paint find it by name later.
        land = Record(records, "Land", {MakeTile("grass"), MakeTile("road")}, C64Color::green, true, false);
        water = Record(records, "Water", {MakeTile("sea")}, C64Color::blue, false, true);
        wall = Record(records, "Wall", {MakeTile("wall")}, C64Color::white, false, false);
        // Neither land nor water. The town tile is painted on the region layer to say where a cell
        // belongs, not what it is made of.
        regionRecord = Record(records, "Town region", {MakeTile("town")}, C64Color::black, false, false);
        // Kept beside the records and not below their parent, so it does not take part in the
        // record lookup. It reuses the wall tile made above, so that tile has to exist by now.
        occluders = &world.AddChild("Occluders").AddComponent<TileData>();
        occluders->tiles = {Tile("wall")};
        manager = &world.AddComponent<MapManager>();
        manager->groundTilemap = ground;
        manager->regionTilemap = regions;
        manager->shadowTilemap = shadows;
        manager->tileDataParent = &records;
        manager->occluderTiles = occluders;
        manager->shadowTile = MakeTile("shadow");
        manager->darkness = &world.AddChild("Darkness");
        overview = &world.AddChild("Overview").AddComponent<rt::SpriteRenderer>();
        manager->mapSprite = overview;
        // MakeMap copies the manager pointer into the map, so the manager must be assigned before
        // this call.
        map = &MakeMap(world, "Town", 0, 10, 10, 0);
        Paint(0, 0, 10, 10, "grass");
        partyObject = &world.AddChild("Party");
        // The centre of cell (5, 5), half a unit from each edge. A whole number here would put the
        // party on a cell border.
        partyObject->localPosition = {5.5f, 5.5f, 0};
        party = &partyObject->AddComponent<Party>();
        partyObject->AddComponent<rt::SpriteRenderer>();
        partyObject->AddComponent<rt::TriggerArea>().size = {0.5f, 0.5f};
        partyObject->AddComponent<rt::TriggerBody>();
        party->mapManager = manager;
        shipsParent = &world.AddChild("Ships");
        alert = &scene.Root().AddChild("Alert").AddComponent<AlertView>();
        victory = &scene.Root().AddChild("Victory").AddComponent<VictoryView>();
    }

    // The game keeps its current state in static members, which outlive the fixture. Left alone,
    // they would point into this test's destroyed scene when the next test in the process starts.
    // A new static that refers to scene objects needs a line here too.
    void TearDown() override {
        GameManager::view = nullptr;
        GameManager::explorationView = nullptr;
        Party::instance = nullptr;
        MapManager::instance = nullptr;
        MapManager::currentMap = nullptr;
        MapManager::groundTilemapStatic = MapManager::regionTilemapStatic = MapManager::shadowTilemapStatic =
            nullptr;
        MapManager::ships.clear();
        MapManager::maps.clear();
        MapManager::tileData.clear();
        MapManager::regions.clear();
        ExplorationView::instance = nullptr;
        ExplorationView::encounter = nullptr;
        AlertView::instance = nullptr;
        VictoryView::instance = nullptr;
    }

    // The vector owns the tiles through unique_ptr, so the returned address stays valid when the
    // vector grows and tilemaps and records can keep the raw pointer. Names are not checked for
    // duplicates; Tile finds the first of two equal names.
    const rt::Tile* MakeTile(const std::string& name) {
        auto tile = std::make_unique<rt::Tile>();
        tile->name = name;
        tiles.push_back(std::move(tile));
        return tiles.back().get();
    }
    // Returns null for a name that was never made. Paint passes that on to SetTile, the same call
    // that empties a cell.
    const rt::Tile* Tile(const std::string& name) const {
        for (auto& tile : tiles)
            if (tile->name == name) return tile.get();
        return nullptr;
    }
    // Adds the record as the last child of its parent, so it comes after the records already
    // there. The caller gets a pointer to a component that the scene owns.
    TileData* Record(rt::SceneObject& parent, const std::string& name, std::vector<const rt::Tile*> kinds,
                     C64Color color, bool isLand, bool isWater) {
        auto& record = parent.AddChild(name).AddComponent<TileData>();
        record.tiles = std::move(kinds);
        record.mapColor = color;
        record.isLand = isLand;
        record.isWater = isWater;
        return &record;
    }
    // The markers are children of the map object, so the four edges are relative to it. For
    // example, 0, 10, 10, 0 puts the top left at (0, 10) and the bottom right at (10, 0),
    // enclosing 10 x 10 cells. The top is the larger y.
    Map& MakeMap(rt::SceneObject& parent, const std::string& name, float left, float top, float right,
                 float bottom) {
        auto& object = parent.AddChild(name);
        auto& made = object.AddComponent<Map>();
        made.topLeft = &object.AddChild("TopLeft");
        made.topLeft->localPosition = {left, top, 0};
        made.bottomRight = &object.AddChild("BottomRight");
        made.bottomRight->localPosition = {right, bottom, 0};
        made.mapManager = manager;
        return made;
    }
    // Fills columns x to x + w - 1 and rows y to y + h - 1 on layer 0: Paint(0, 0, 10, 3, "sea")
    // covers columns 0 to 9 and rows 0 to 2. Without a target it paints the ground.
    void Paint(int x, int y, int w, int h, const std::string& tile, rt::Tilemap* onto = nullptr) {
        for (int i = x; i < x + w; ++i)
            for (int j = y; j < y + h; ++j) (onto ? onto : ground)->SetTile({i, j, 0}, Tile(tile));
    }

    // The character starts with full and current points equal. It stands in the scene but belongs
    // to no party until it is passed to StartWorld or added by the test.
    Character& Member(const std::string& name, int hp = 10, int sp = 5) {
        auto& character =
            static_cast<Character&>(scene.Root().AddChild(name).Attach(registry.Create("Character")));
        character.characterName = name;
        character.hpFull = character.hpActual = hp;
        character.spFull = character.spActual = sp;
        character.sprite = Picture(name);
        return character;
    }
    // Places the ship at the middle of its cell: x = 3 becomes 3.5, which rounds down to cell 3
    // again.
    Ship& MakeShip(const std::string& name, int x, int y, bool chartered = false) {
        auto& object = shipsParent->AddChild(name);
        object.localPosition = {x + 0.5f, y + 0.5f, 0};
        object.AddComponent<rt::SpriteRenderer>().sprite = Picture(name);
        auto& ship = object.AddComponent<Ship>();
        ship.defaultChartered = chartered;
        return ship;
    }

    // Starts the scene with the given members (slot order) and the party's map current.
    void StartWorld(std::vector<Character*> members = {}) {
        // The scene starts before anyone joins the party. Members join in the order given, which
        // decides whom the party lookups meet first. The map is set last, so it is current
        // whatever the reset did.
        StartScene();
        for (Character* member : members) party->AddToParty(member);
        if (!members.empty()) party->ResetSprite();
        MapManager::Reset();
        MapManager::SetMap(map);
    }
    void Step() { scene.Triggers().Step(); }
    rt::Cell PartyCell() const { return party->GetGridPosition(); }
    // Takes an offset from the party, not a cell: with the party at (5, 5), Shadowed(1, 0) asks
    // about cell (6, 5).
    bool Shadowed(int dx, int dy) const {
        const rt::Cell p = PartyCell();
        return MapManager::GetShadow({p.x + dx, p.y + dy, 0});
    }

    // Owns every tile; the records and tilemaps hold plain pointers to them.
    std::vector<std::unique_ptr<rt::Tile>> tiles;
    rt::Tilemap *ground = nullptr, *regions = nullptr, *shadows = nullptr;
    TileData *land = nullptr, *water = nullptr, *wall = nullptr, *regionRecord = nullptr,
             *occluders = nullptr;
    MapManager* manager = nullptr;
    rt::SpriteRenderer* overview = nullptr;
    Map* map = nullptr;
    rt::SceneObject* partyObject = nullptr;
    Party* party = nullptr;
    rt::SceneObject* shipsParent = nullptr;
    AlertView* alert = nullptr;
    VictoryView* victory = nullptr;
};
