// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/tilemap/tile.h"

namespace rt {

// The tiles of one tileset, by their number inside it.
struct TileSet {
    std::string name;
    std::string file;  // where it came from (relative to the data folder), for messages
    std::vector<std::unique_ptr<Tile>> tiles;  // null where the tileset has no tile of that number

    const Tile* ById(int id) const;
};

// Every tileset the game knows, and its tiles by name: scene data names tiles as "grass" when the
// name is unique over all tilesets, otherwise as "world/grass"; "world/#12" names a tile by number.
class TileLibrary {
public:
    // Takes the tileset over. Fails, with a message, when its name is taken or when two of its tiles
    // share a name; the library is then unchanged.
    const TileSet* Add(TileSet set, std::string* error);

    const TileSet* FindTileset(std::string_view name) const;
    const TileSet* FindTilesetByFile(std::string_view file) const;
    // Null, with a message saying why, for an unknown or ambiguous name.
    const Tile* Find(std::string_view name, std::string* error = nullptr) const;
    const std::vector<std::unique_ptr<TileSet>>& Tilesets() const { return sets_; }

private:
    const Tile* FindQualified(std::string_view setName, std::string_view tileName, std::string* error) const;

    std::vector<std::unique_ptr<TileSet>> sets_;
    std::map<std::string, std::vector<const Tile*>, std::less<>> byName_;
};

}  // namespace rt
