// SPDX-License-Identifier: MIT
#include "game/world/world_components.h"

#include "game/areas/area_damage.h"
#include "game/views/exploration_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/region.h"
#include "game/world/region_state_based.h"
#include "game/world/ship.h"
#include "game/world/tile_data.h"
#include "game/world/tiled_map_source.h"
#include "runtime/scene/component_registry.h"

// Registers the world's component types, each under its class name. The names are plain strings,
// so renaming a class leaves its registered name as it was, and data using that name depends on
// the string here. A new type needs its own line to be registered by this call.
void RegisterWorldComponents(rt::ComponentRegistry& registry) {
    registry.Register<Party>("Party");
    registry.Register<TileData>("TileData");
    registry.Register<Map>("Map");
    registry.Register<MapManager>("MapManager");
    registry.Register<Region>("Region");
    registry.Register<RegionStateBased>("RegionStateBased");
    registry.Register<Ship>("Ship");
    registry.Register<TiledMapSource>("TiledMapSource");
    registry.Register<ExplorationView>("ExplorationView");
    registry.Register<AreaDamage>("AreaDamage");
}
