// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

enum class TiledPropertyType { String, Int, Float, Bool, Color, File, Object };

// One custom property as Tiled stores it. Only the member of its type is meaningful.
struct TiledProperty {
    std::string name;
    TiledPropertyType type = TiledPropertyType::String;
    std::string text;       // String; File as a path relative to the data folder
    long long integer = 0;  // Int; Object as the id of an object of the same map (0: none)
    double number = 0;      // Float
    bool boolean = false;   // Bool
    Rgba color;             // Color (an unset colour is fully transparent)
};

using TiledProperties = std::vector<TiledProperty>;

const TiledProperty* FindProperty(const TiledProperties& properties, std::string_view name);
// The text of a String (or File) property, or `fallback` when there is none.
std::string PropertyText(const TiledProperties& properties, std::string_view name, std::string fallback = {});

}  // namespace rt
