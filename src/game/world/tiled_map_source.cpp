// SPDX-License-Identifier: MIT
#include "game/world/tiled_map_source.h"

#include "game/rules/rounding.h"
#include "game/world/map.h"
#include "runtime/assets/assets.h"
#include "runtime/tiled/tiled_builder.h"
#include "runtime/tiled/tiled_reader.h"

namespace {
// Turns a Tiled map file into painted tile maps and scene objects. Build checks the markers and
// the map's size before it changes the scene, then fills a plan saying where each layer goes and
// hands it to the builder. Object layers are gathered depth first, so one nested in a group gets a
// child object just as a top-level one does.
void CollectObjectLayers(const std::vector<rt::TiledLayer>& layers,
                         std::vector<const rt::TiledLayer*>& found) {
    for (const rt::TiledLayer& layer : layers) {
        if (layer.kind == rt::TiledLayerKind::Objects) found.push_back(&layer);
        if (layer.kind == rt::TiledLayerKind::Group) CollectObjectLayers(layer.layers, found);
    }
}

std::string SizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }
}  // namespace

std::vector<std::string> TiledMapSource::Build(const rt::ComponentRegistry& registry, rt::TileLibrary& tiles,
                                               rt::Assets& assets, rt::SceneLoader& loader) {
    const std::string where = Object().Path() + ": TiledMapSource: ";
    Map* map = Object().GetComponent<Map>();
    if (!map || !map->topLeft || !map->bottomRight)
        return {where + "needs a Map with both markers beside it"};
    rt::TiledMap tiled;
    try {
        tiled = rt::ReadTiledMap(assets.DataDir(), file);
    } catch (const rt::TiledError& error) {
        return {error.what()};
    }
    const rt::Vec3 tl = map->topLeft->WorldPosition(), br = map->bottomRight->WorldPosition();
    // The markers are opposite corners and y grows upwards: a top left of (-10, 20) and a bottom
    // right of (30, -5) enclose 40 x 25 cells.
    const int width = RoundHalfEven(br.x - tl.x), height = RoundHalfEven(tl.y - br.y);
    if (tiled.width != width || tiled.height != height)
        return {file + ": the map is " + SizeText(tiled.width, tiled.height) + " cells, but the markers of " +
                Object().Path() + " enclose " + SizeText(width, height)};
    rt::TiledBuildPlan plan;
    plan.left = RoundHalfEven(tl.x);
    // The marker lies on the upper edge of the top row, while a cell counts from its lower edge: a
    // marker at y 20 gives row 19.
    plan.top = RoundHalfEven(tl.y) - 1;
    plan.tiles.push_back({"ground", groundTilemap, 0, false});
    plan.tiles.push_back({"regions", regionTilemap, 0, true});
    std::vector<const rt::TiledLayer*> objectLayers;
    CollectObjectLayers(tiled.layers, objectLayers);
    rt::SceneObject& parent = objectParent ? *objectParent : Object();
    for (const rt::TiledLayer* layer : objectLayers)
        plan.objects.push_back({layer->name, &parent.AddChild(layer->name), false});
    rt::TiledMapBuilder builder(registry, tiles, assets);
    return builder.Build(tiled, plan, loader);
}
