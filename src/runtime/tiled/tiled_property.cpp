// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_property.h"

#include <algorithm>
#include <limits>

#include "runtime/core/json_file.h"
#include "runtime/scene/field_traits.h"
#include "runtime/tiled/tiled_parse.h"

namespace rt {

// Turns the custom properties in Tiled's JSON into typed values and looks them up by name.
// ParseProperties walks the list, makes the property's name part of the error place, and hands the
// value to ParseValue, which picks the member to fill from Tiled's type name. A bad value, an
// unknown type or a repeated name ends the whole read through the context's Fail, so names in a
// parsed list are unique. Lookups compare names exactly and return a pointer into the vector, good
// until that vector changes or goes away.
const TiledProperty* FindProperty(const TiledProperties& properties, std::string_view name) {
    auto it = std::find_if(properties.begin(), properties.end(), [&](auto& p) { return p.name == name; });
    return it == properties.end() ? nullptr : &*it;
}

// A property of another type, such as an Int, counts as missing and gives the fallback. A String
// that is present but empty gives its empty text, not the fallback.
std::string PropertyText(const TiledProperties& properties, std::string_view name, std::string fallback) {
    const TiledProperty* p = FindProperty(properties, name);
    if (!p || (p->type != TiledPropertyType::String && p->type != TiledPropertyType::File)) return fallback;
    return p->text;
}

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Tiled writes colours as "#aarrggbb", or "#rrggbb" when opaque; an unset colour is "".
bool ParseColor(const std::string& text, Rgba& out) {
    if (text.empty()) {
        out = {0, 0, 0, 0};
        return true;
    }
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Kept in Tiled's order, alpha first, with alpha preset to opaque. Six digits start filling at
    // index 1 and leave alpha alone: "#ff8000" gives r 255, g 128, b 0, a 255. Eight digits start
    // at index 0, so "#80ff8000" gives the same colour with a 128.
    uint8_t bytes[4] = {255, 0, 0, 0};
    const size_t first = text.size() == 9 ? 0 : 1;
    for (size_t i = 1, k = first; i < text.size(); i += 2, ++k) {
        const int hi = Hex(text[i]), lo = Hex(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {bytes[1], bytes[2], bytes[3], bytes[0]};
    return true;
}

void ParseValue(const nlohmann::json& value, const std::string& type, TiledProperty& p,
                const TiledContext& c) {
    // Fail throws, so the conversions after a check can count on the value having the right JSON
    // type.
    auto expect = [&](bool ok, const char* what) {
        if (!ok) c.Fail(std::string("\"value\" must be ") + what + ", found " + JsonTypeName(value));
    };
    if (type == "string") {
        expect(value.is_string(), "a string");
        p.text = value.get<std::string>();
    } else if (type == "int") {
        expect(value.is_number_integer(), "an integer");
        p.type = TiledPropertyType::Int;
        const auto integer = JsonInteger(value);
        if (!integer) c.Fail(value.dump() + " is too large for any field");
        p.integer = *integer;
    } else if (type == "float") {
        // Whole numbers pass too, so 2 is stored as 2.0, while "int" refuses 2.5.
        expect(value.is_number(), "a number");
        p.type = TiledPropertyType::Float;
        p.number = value.get<double>();
    } else if (type == "bool") {
        expect(value.is_boolean(), "true or false");
        p.type = TiledPropertyType::Bool;
        p.boolean = value.get<bool>();
    } else if (type == "color") {
        expect(value.is_string(), "a colour \"#aarrggbb\"");
        p.type = TiledPropertyType::Color;
        if (!ParseColor(value.get<std::string>(), p.color))
            c.Fail("'" + value.get<std::string>() + "' is not a colour \"#aarrggbb\" or \"#rrggbb\"");
    } else if (type == "file") {
        expect(value.is_string(), "a path");
        p.type = TiledPropertyType::File;
        // An empty path stays empty and does not go through Resolve.
        p.text = value.get<std::string>().empty() ? "" : c.Resolve(value.get<std::string>());
    } else if (type == "object") {
        const auto id = JsonInteger(value);
        // The upper bound lets the id be cast to int later, when the scene writer looks the object
        // up.
        expect(id && *id >= 0 && *id <= std::numeric_limits<int>::max(), "an object id");
        p.type = TiledPropertyType::Object;
        p.integer = *id;
    } else if (type == "class") {
        c.Fail("class properties are not supported; use plain properties");
    } else {
        c.Fail("unknown property type '" + type + "'");
    }
}
}  // namespace

TiledProperties ParseProperties(const nlohmann::json& owner, const TiledContext& context) {
    TiledProperties properties;
    const nlohmann::json* list = context.OptionalArray(owner, "properties");
    if (!list) return properties;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = context.ObjectAt(*list, i, "property");
        TiledProperty p;
        p.name = context.String(item, "name");
        const TiledContext c = context.Within("property '" + p.name + "'");
        // Must come before item["value"]: on a const JSON object, operator[] with a missing key is
        // undefined behaviour.
        if (!item.contains("value")) c.Fail("\"value\" is missing");
        ParseValue(item["value"], c.String(item, "type", "string"), p, c);
        // Checked before the push, or the property would find itself.
        if (FindProperty(properties, p.name)) c.Fail("the property is listed twice");
        properties.push_back(std::move(p));
    }
    return properties;
}

}  // namespace rt
