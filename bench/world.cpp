// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "game/encounters/encounter_portal.h"
#include "game/game_components.h"
#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/views/exploration_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/quick_start.h"
#include "game/world/tile_data.h"
#include "game_options.h"
#include "platform/headless/headless_platform.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/storage/preferences.h"
#include "runtime/tilemap/tile.h"
#include "runtime/tilemap/tilemap.h"
#include "runtime/triggers/trigger_area.h"

namespace {

// Measures one step of a party on a large generated map, and one whole frame of the real content's
// dungeon. For the step, BigWorld builds a scene in code and connects it to the static state of
// Party and MapManager, which its destructor clears again. The party then walks back and forth,
// and the result is checked after the timed loop. For the frame, the game is loaded and
// quick-started, led through the cave portal and moved one step, and then drawn repeatedly. Set-up
// stays outside both timed loops, and a failed set-up or check is reported as a skipped benchmark.
constexpr int kSide = 128;
constexpr int kWalkRow = 62;  // clear, with walls three cells away on both sides
// The party walks 48 cells one way, from column 40 to column 88, before it turns.
constexpr int kWalkFrom = 40, kWalkTo = 88;

// A 128 x 128 walled map built in code the way the world tests build theirs: grass with stone walls
// (they block sight and are outlined on the overview), and a party of three from a small roster
// walking a clear row.
class BigWorld {
public:
    // The order matters. Component types are registered first because BuildParty creates its
    // characters by name from the registry. BuildManager comes next, since the later builders use
    // its manager, ground map and tiles. The roster joins once the scene has started, and the map
    // is set before UpdateMap draws it.
    BigWorld() {
        rt::RegisterRuntimeComponents(registry_);
        RegisterGameComponents(registry_);
        auto& world = scene_.Root().AddChild("World");
        BuildManager(world);
        BuildMap(world);
        Paint();
        BuildParty(world);
        scene_.Activate(scene_.Root());
        scene_.Start();
        for (Character* member : roster_) party_->AddToParty(member);
        party_->ResetSprite();
        MapManager::Reset();
        MapManager::SetMap(map_);
        MapManager::UpdateMap(true);
    }

    // These statics outlive the world and point into its scene. The benchmark function can be
    // called several times, each call building a new world, so they are cleared here, before the
    // members they point at are destroyed.
    ~BigWorld() {
        Party::instance = nullptr;
        MapManager::instance = nullptr;
        MapManager::currentMap = nullptr;
        MapManager::groundTilemapStatic = MapManager::regionTilemapStatic = nullptr;
        MapManager::shadowTilemapStatic = nullptr;
        MapManager::mapSpriteStatic = nullptr;
        MapManager::darknessObject = nullptr;
        MapManager::occluders = nullptr;
        MapManager::ships.clear();
        MapManager::maps.clear();
        MapManager::tileData.clear();
        MapManager::regions.clear();
    }

    Party& GetParty() { return *party_; }
    Map& GetMap() { return *map_; }

private:
    // The tiles are held by pointer so that the addresses handed out stay valid when the vector
    // grows.
    const rt::Tile* MakeTile(const std::string& name) {
        auto tile = std::make_unique<rt::Tile>();
        tile->name = name;
        tiles_.push_back(std::move(tile));
        return tiles_.back().get();
    }

    // Each record is a child object of its own, tying one tile to its overview colour and to
    // whether it is land.
    static TileData& Record(rt::SceneObject& parent, const std::string& name, const rt::Tile* tile,
                            C64Color color, bool isLand) {
        auto& record = parent.AddChild(name).AddComponent<TileData>();
        record.tiles = {tile};
        record.mapColor = color;
        record.isLand = isLand;
        return record;
    }

    void BuildManager(rt::SceneObject& world) {
        ground_ = &world.AddChild("Ground").AddComponent<rt::Tilemap>();
        grass_ = MakeTile("grass");
        wall_ = MakeTile("wall");
        auto& records = world.AddChild("TileData");
        Record(records, "Grass", grass_, C64Color::green, true);
        Record(records, "Wall", wall_, C64Color::white, false);
        // The occluder list is kept outside the TileData parent, so it is not one of the ground
        // records; it names the wall alone.
        auto& occluders = world.AddChild("Occluders").AddComponent<TileData>();
        occluders.tiles = {wall_};
        auto& manager = world.AddComponent<MapManager>();
        manager.groundTilemap = ground_;
        manager.regionTilemap = &world.AddChild("Regions").AddComponent<rt::Tilemap>();
        manager.shadowTilemap = &world.AddChild("Shadows").AddComponent<rt::Tilemap>();
        manager.tileDataParent = &records;
        manager.occluderTiles = &occluders;
        manager.shadowTile = MakeTile("shadow");
        manager.darkness = &world.AddChild("Darkness");
        manager.mapSprite = &world.AddChild("Overview").AddComponent<rt::SpriteRenderer>();
        manager_ = &manager;
    }

    // Markers on the cell corners (0, 128) and (128, 0) enclose cells 0..127 both ways.
    void BuildMap(rt::SceneObject& world) {
        auto& object = world.AddChild("Big");
        map_ = &object.AddComponent<Map>();
        map_->topLeft = &object.AddChild("TopLeft");
        map_->topLeft->localPosition = {0, kSide, 0};
        map_->bottomRight = &object.AddChild("BottomRight");
        map_->bottomRight->localPosition = {kSide, 0, 0};
        map_->mapManager = manager_;
        map_->occlusion = true;
    }

    // Rooms of walls with doorways, and pillars inside them: long walls cast long shadows.
    void Paint() {
        for (int i = 0; i < kSide; ++i)
            for (int j = 0; j < kSide; ++j) {
                // Rows with j % 6 == 5 are walls with a doorway at every eighth column, and the
                // rows above them have a pillar at every fourth. Row 59 is wall except at columns
                // 4, 12, 20 and so on; row 60 has pillars at 0, 4, 8. Row 62 leaves remainder 2,
                // so it matches neither test and the party's path stays clear.
                const bool wall = (j % 6 == 5 && i % 8 != 4) || (j % 6 == 0 && i % 4 == 0);
                ground_->SetTile({i, j, 0}, wall ? wall_ : grass_);
            }
    }

    void BuildParty(rt::SceneObject& world) {
        for (const char* name : {"Ada", "Bors", "Cyra"}) {
            // The cast relies on the registry building a Character under that name. The characters
            // hang from the root, beside the world and not inside it.
            auto& character =
                static_cast<Character&>(scene_.Root().AddChild(name).Attach(registry_.Create("Character")));
            character.characterName = name;
            character.hpFull = character.hpActual = 10;
            character.spFull = character.spActual = 5;
            roster_.push_back(&character);
        }
        auto& object = world.AddChild("Party");
        // The half puts the party in the middle of its cell: (40.5, 62.5) lies in cell (40, 62).
        object.localPosition = {kWalkFrom + 0.5f, kWalkRow + 0.5f, 0};
        party_ = &object.AddComponent<Party>();
        object.AddComponent<rt::SpriteRenderer>();
        object.AddComponent<rt::TriggerArea>().size = {0.5f, 0.5f};
        object.AddComponent<rt::TriggerBody>();
        party_->mapManager = manager_;
    }

    // The registry and the preferences are declared before the scene because it is given pointers
    // to them: they are built first and destroyed after it.
    rt::ComponentRegistry registry_;
    rt::Preferences preferences_;
    rt::Scene scene_{rt::SceneServices{nullptr, &preferences_, nullptr, &registry_, nullptr}};
    std::vector<std::unique_ptr<rt::Tile>> tiles_;
    // From here on the pointers are borrowed: the tiles belong to tiles_, the components to the
    // scene.
    const rt::Tile *grass_ = nullptr, *wall_ = nullptr;
    rt::Tilemap* ground_ = nullptr;
    MapManager* manager_ = nullptr;
    Map* map_ = nullptr;
    Party* party_ = nullptr;
    std::vector<Character*> roster_;
};

// Adds up the shadow values of the 9 x 9 cells around the centre; 0 means that none of the 81
// cells is in shadow.
int ShadowsAround(rt::Cell centre) {
    int shadows = 0;
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j) shadows += MapManager::GetShadow({centre.x + i, centre.y + j, 0});
    return shadows;
}

// One step: the move, the overview and shadows it redraws, and the random-encounter roll, all inside
// Party::Move. The party paces its row so no step is refused.
void BM_PartyStep128(benchmark::State& state) {
    BigWorld world;
    Party& party = world.GetParty();
    rt::Vec2 direction{1, 0};
    for (auto _ : state) {
        const int cellX = party.GetGridPosition().x;
        // The direction changes only at the two ends and is kept in between, so every iteration
        // asks for a move along the row.
        if (cellX >= kWalkTo) direction = {-1, 0};
        if (cellX <= kWalkFrom) direction = {1, 0};
        party.Move(direction);
        benchmark::DoNotOptimize(world.GetMap().mapTexture.get());
    }
    if (party.GetGridPosition().y != kWalkRow) state.SkipWithError("the party left its row");
    // A step that cast no shadows would have left out much of the work being measured, so its time
    // is not reported as valid.
    if (ShadowsAround(party.GetGridPosition()) == 0) state.SkipWithError("no shadows were cast");
}
BENCHMARK(BM_PartyStep128)->Unit(benchmark::kMicrosecond);

// Down the cave's stairs the way a player goes: the portal's screen, its Go button, then one step on
// the dungeon floor through the exploration view's keypad.
std::string EnterDungeon(GameApp& app) {
    // Returns an empty string on success, otherwise the reason. Each stage is checked before the
    // next relies on it, so changed content gives a message and not a time for the wrong scene.
    rt::SceneObject* cave = app.GetScene().Find("/Encounters/Country/Cave");
    auto* portal = cave ? cave->GetComponent<EncounterPortal>() : nullptr;
    if (!portal) return "no cave portal";
    GameManager::PushView(portal);
    portal->OnButton(4);
    Map* current = MapManager::currentMap;
    if (!current || current->Object().Name() != "Dungeon" || !current->occlusion)
        return "the portal did not lead into an occluded dungeon";
    // Each keypad button is paired with the direction it moves: 1 up, 5 right, 3 left, 7 down.
    // They are tried in this order and the first open one is pressed.
    const struct {
        int button;
        rt::Vec2 direction;
    } keys[] = {{1, {0, 1}}, {5, {1, 0}}, {3, {-1, 0}}, {7, {0, -1}}};
    for (const auto& key : keys)
        if (Party::instance->CanMove(key.direction)) {
            ExplorationView::instance->OnButton(key.button);
            return {};
        }
    return "no way to step from the dungeon stairs";
}

// One frame of the dungeon in view: update and software render with shadows on the tile maps.
void BM_WorldFrame(benchmark::State& state) {
    GameApp app(BenchOptions());
    HeadlessPlatform platform(576, 1024);
    std::string error = app.Load().empty() ? "" : "content did not load";
    // QuickStart returns a value only when it fails. Each stage runs only if the earlier ones left
    // no error.
    if (error.empty() && QuickStart()) error = "quick start failed";
    if (error.empty()) {
        app.Frame(platform);
        error = EnterDungeon(app);
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Three frames run untimed, so the first ones after the step down stay out of the measurement.
    for (int k = 0; k < 3; ++k) app.Frame(platform);
    for (auto _ : state) benchmark::DoNotOptimize(app.Frame(platform));
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
