// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_builder.h"

#include "runtime/scene/scene_loader.h"
#include "runtime/tiled/tiled_scene_objects.h"
#include "runtime/tiled/tiled_tiles.h"
#include "runtime/tilemap/tilemap.h"

namespace rt {

// Builds a map in two passes: tile layers are painted straight into tile maps, then object layers
// are turned into JSON documents that the loader reads. Build first resolves the map's tilesets
// into a list parallel to map.tilesets, and Paint looks tilesets up in it by position. Problems
// found along the way are added to one shared list of messages, so a bad tileset or layer is
// reported while the others are still built.
std::vector<const TileSet*> TiledMapBuilder::TilesetsOf(const TiledMap& map,
                                                        std::vector<std::string>& errors) {
    std::vector<const TileSet*> sets;
    for (const TiledTilesetRef& ref : map.tilesets) {
        // External tilesets are shared by every map that uses them; embedded ones belong to their map.
        const std::string key = ref.source.empty() ? map.file + "#" + ref.tileset.name : ref.source;
        const TileSet* set = tiles_.FindTilesetByFile(key);
        std::string error;
        if (!set) set = AddTiledTileset(tiles_, assets_, ref.tileset, key, &error);
        if (!set) errors.push_back(map.file + ": " + error);
        // Pushed even when null: Paint finds a set by its index in map.tilesets, so leaving out a
        // failed one would shift all later sets.
        sets.push_back(set);
    }
    return sets;
}

void TiledMapBuilder::Paint(const TiledMap& map, const TiledLayer& layer, const TiledBuildPlan& plan,
                            const TiledTileTarget& target, const std::vector<const TileSet*>& sets) {
    for (const TiledChunk& chunk : layer.chunks) {
        for (int row = 0; row < chunk.height; ++row) {
            for (int col = 0; col < chunk.width; ++col) {
                const uint32_t gid = chunk.At(col, row).gid;
                const TiledTilesetRef* ref = map.TilesetOf(gid);
                if (!ref) continue;  // empty; the reader has already refused ids of no tileset
                // ref points into map.tilesets, so the subtraction gives its index, which is also
                // the index into sets.
                const TileSet* set = sets[static_cast<size_t>(ref - map.tilesets.data())];
                // Ids inside a set count from its firstGid: with firstGid 65, gid 70 is tile 5.
                const Tile* tile = set ? set->ById(static_cast<int>(gid - ref->firstGid)) : nullptr;
                // A tile of a failed set, or one the set does not know, leaves the world's cell
                // alone. With plan.top 10, row 3 of a chunk at y 0 lands on world y 7.
                if (tile)
                    target.tilemap->SetTile({plan.left + chunk.x + col, plan.top - (chunk.y + row), target.z},
                                            tile);
            }
        }
    }
}

std::vector<std::string> TiledMapBuilder::Build(const TiledMap& map, const TiledBuildPlan& plan,
                                                SceneLoader& loader) {
    std::vector<std::string> errors;
    const std::vector<const TileSet*> sets = TilesetsOf(map, errors);
    // A layer of the wrong kind is an error even for an optional target; optional only excuses a
    // layer that is absent. Null tells the caller to skip the target, the message being already
    // added.
    auto find = [&](const std::string& name, TiledLayerKind kind, bool optional) -> const TiledLayer* {
        const TiledLayer* layer = map.FindLayer(name);
        if (layer && layer->kind != kind) {
            const char* wanted = kind == TiledLayerKind::Tiles ? "a tile layer" : "an object layer";
            errors.push_back(map.file + ": layer '" + name + "' is not " + wanted);
            return nullptr;
        }
        if (!layer && !optional) errors.push_back(map.file + ": the map has no layer '" + name + "'");
        return layer;
    };
    auto missing = [&](const std::string& layer, const char* what) {
        errors.push_back(map.file + ": layer '" + layer + "': no " + what + " to build into");
    };
    for (const TiledTileTarget& target : plan.tiles) {
        const TiledLayer* layer = find(target.layer, TiledLayerKind::Tiles, target.optional);
        if (layer && !target.tilemap) missing(target.layer, "tile map");
        if (layer && target.tilemap) Paint(map, *layer, plan, target, sets);
    }
    // Only targets with both a layer and a parent become jobs, so an index into jobs need not
    // match one into plan.objects.
    std::vector<TiledObjectJob> jobs;
    for (const TiledObjectTarget& target : plan.objects) {
        const TiledLayer* layer = find(target.layer, TiledLayerKind::Objects, target.optional);
        if (layer && !target.parent) missing(target.layer, "parent object");
        if (layer && target.parent) jobs.push_back({layer, target.parent});
    }
    const std::vector<nlohmann::json> documents =
        TiledObjectsAsScene(registry_, map, plan.left, plan.top, jobs, errors);
    // Documents are matched to jobs by position, so there must be one per job, in the same order.
    for (size_t i = 0; i < jobs.size(); ++i) loader.LoadJson(*jobs[i].parent, documents[i], map.file);
    return errors;
}

}  // namespace rt
