// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class TileData;

// A stretch of the world marked by its own tile on the region layer; its table of random fights is
// what the region's random encounters read.
class Region : public rt::Component {
public:
    TileData* regionTile = nullptr;

    static void Describe(rt::FieldSet<Region>& fields) { fields.Add("regionTile", &Region::regionTile); }
};
