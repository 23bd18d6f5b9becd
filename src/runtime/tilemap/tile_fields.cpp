// SPDX-License-Identifier: MIT
#include "runtime/tilemap/tile_fields.h"

#include "runtime/tilemap/tile_library.h"

namespace rt {

// Resolves a tile field through the context's library: JSON null clears the pointer, while a value
// that is not a string, an absent library or a failed lookup is reported as a load error.
void FieldTraits<const Tile*>::Load(const nlohmann::json& j, const Tile*& v, LoadContext& c) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return c.Error("expected the name of a tile, found " + JsonTypeName(j));
    if (!c.tiles) return c.Error("no tile library to find '" + j.get<std::string>() + "' in");
    std::string error;
    v = c.tiles->Find(j.get<std::string>(), &error);
    if (!v) c.Error(error);
}

}  // namespace rt
