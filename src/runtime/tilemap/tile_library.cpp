// SPDX-License-Identifier: MIT
#include "runtime/tilemap/tile_library.h"

#include <charconv>
#include <set>

namespace rt {

namespace {
// Keeps the loaded tilesets and resolves names to tiles. Add makes its checks before moving a set
// in, then enters the named tiles in byName_; Find uses that index for plain names and passes
// names with a slash to FindQualified, which searches one set. The index holds raw pointers, which
// stay valid because sets and tiles sit behind unique_ptr and none is removed here. Callers may
// pass a null error pointer, and the message is then dropped.
void Say(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

const Tile* TileSet::ById(int id) const {
    // An id within range can still give null, since unused numbers have empty slots.
    if (id < 0 || static_cast<size_t>(id) >= tiles.size()) return nullptr;
    return tiles[static_cast<size_t>(id)].get();
}

const TileSet* TileLibrary::Add(TileSet set, std::string* error) {
    // Find splits a name at its first slash, so a tileset with a slash in its own name could not
    // be reached.
    if (set.name.empty() || set.name.find('/') != std::string::npos) {
        Say(error, set.file + ": a tileset needs a name without '/'");
        return nullptr;
    }
    if (const TileSet* taken = FindTileset(set.name)) {
        Say(error, set.file + ": a tileset named '" + set.name + "' is already loaded from " + taken->file);
        return nullptr;
    }
    std::set<std::string, std::less<>> names;
    for (auto& tile : set.tiles) {
        if (!tile || tile->name.empty()) continue;
        if (!names.insert(tile->name).second) {
            Say(error, set.file + ": two tiles are named '" + tile->name + "'");
            return nullptr;
        }
    }
    sets_.push_back(std::make_unique<TileSet>(std::move(set)));
    // The index must be filled from the stored set, as the parameter has been moved from.
    for (auto& tile : sets_.back()->tiles)
        if (tile && !tile->name.empty()) byName_[tile->name].push_back(tile.get());
    return sets_.back().get();
}

const TileSet* TileLibrary::FindTileset(std::string_view name) const {
    for (auto& set : sets_)
        if (set->name == name) return set.get();
    return nullptr;
}

const TileSet* TileLibrary::FindTilesetByFile(std::string_view file) const {
    for (auto& set : sets_)
        if (set->file == file) return set.get();
    return nullptr;
}

const Tile* TileLibrary::Find(std::string_view name, std::string* error) const {
    if (const size_t slash = name.find('/'); slash != std::string_view::npos)
        return FindQualified(name.substr(0, slash), name.substr(slash + 1), error);
    auto it = byName_.find(name);
    if (it == byName_.end()) {
        Say(error, "no tile named '" + std::string(name) + "'");
        return nullptr;
    }
    // Names are unique within a set, so several entries mean several tilesets; the first one added
    // serves as the example in the message.
    if (it->second.size() > 1) {
        Say(error, "the tile name '" + std::string(name) + "' is used by several tilesets; write \"" +
                       it->second.front()->tileset + "/" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second.front();
}

const Tile* TileLibrary::FindQualified(std::string_view setName, std::string_view tileName,
                                       std::string* error) const {
    const TileSet* set = FindTileset(setName);
    if (!set) {
        Say(error, "no tileset named '" + std::string(setName) + "'");
        return nullptr;
    }
    const Tile* found = nullptr;
    // The text after '#' must be a number to its very end: "#12" finds tile 12, "#12a" finds
    // nothing. A lone "#" is looked up as an ordinary name.
    if (tileName.size() > 1 && tileName.front() == '#') {
        int id = -1;
        const auto digits = tileName.substr(1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (ec == std::errc() && end == digits.data() + digits.size()) found = set->ById(id);
    } else {
        for (auto& tile : set->tiles)
            if (tile && tile->name == tileName) found = tile.get();
    }
    if (!found) Say(error, "tileset '" + set->name + "' has no tile '" + std::string(tileName) + "'");
    return found;
}

}  // namespace rt
